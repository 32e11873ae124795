// Documents are assembled from the JSON library's reader events by our own code: what it makes
// must be what the library's own parse makes, member order, repeated names and messages alike.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/res/record_json.h"

namespace zedu {
namespace {

// The library's answer: the document as one line, or its message as ParseJson words it.
std::string Library(const std::string& text, bool& ok) {
    try {
        Json doc = Json::parse(text);
        ok = true;
        return doc.dump();
    } catch (const Json::exception& e) {
        ok = false;
        std::string m = e.what();
        for (char& c : m)
            if (c == '\n' || c == '\r') c = ' ';
        return m;
    }
}

std::string LongObject(int members, bool repeat) {
    std::string t = "{";
    for (int i = 0; i < members; ++i) t += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":" + std::to_string(i);
    if (repeat) t += ",\"k3\":\"again\",\"k40\":[1],\"k3\":{\"last\":true}";
    return t + "}";
}

TEST(JsonParse, MakesWhatTheLibraryMakes) {
    const std::string cases[] = {
        "{}", "[]", "null", "true", "-0", "12", "18446744073709551615", "-9223372036854775808", "1.5e300", "\"a\\u00e9\\n\"",
        R"({"b": 1, "a": 2, "c": {"z": [1, 2, {"y": null}], "x": "long enough to leave the small buffer"}})",
        R"([[], {}, [[[]]], {"a": {"b": {"c": {}}}}, 0.1, false])",
        // A repeated name keeps its first place and its last value.
        R"({"a": 1, "b": 2, "a": 3})", R"({"a": {"x": 1}, "a": [2], "c": 0, "a": "last"})",
        LongObject(100, false), LongObject(100, true),
        // Blanks: between tokens they go, inside strings they stay; no two tokens run into one.
        "{\n  \"a b\" :\t[ 1 ,\r\n 2.5e-3 , true ,null ] ,\n \"c\": \"  x \\\" y  \"\n}\n",
        " \t\n[ \"\\\\\" , \"\\\\\\\"\" ]  ", "\xEF\xBB\xBF {\"bom\": 1}", "  \xEF\xBB\xBF{}",
        "[1 2]", "[true false]", "[- 1]", "[1 .5]", "[tr ue]", "[1 \"a\"]", "{\"a\" \"b\"}", "[null\n\nnull]",
        "[1,\n\n  2,\n  oops]", "{\n  \"a\": 1,\n  \"b\": [1,\n  2\n}",
        // Deep nesting is read without recursion.
        std::string(5000, '[') + std::string(5000, ']'),
        // Broken documents: the library's message, to the character.
        "", "   ", "{", "[1, 2", R"({"a": })", R"({"a" 1})", "[1,]", "{} {}", "tru", "1e999", "\"\\x\"", "\"a\nb\"",
        R"({"a": [1, {"b": 2}, )", std::string(3000, '[') + "1,}",
    };
    for (const std::string& text : cases) {
        bool libraryOk = false;
        const std::string want = Library(text, libraryOk);
        Json doc = "untouched";
        std::string error;
        const bool ok = ParseJson(text, doc, error);
        const std::string shown = text.substr(0, 60);
        ASSERT_EQ(ok, libraryOk) << shown;
        if (ok) {
            EXPECT_EQ(doc.dump(), want) << shown;
            EXPECT_TRUE(error.empty()) << shown;
        } else {
            EXPECT_EQ(error, want) << shown;
            EXPECT_EQ(doc, Json("untouched")) << "a broken document leaves the value as it was: " << shown;
        }
    }
}

}  // namespace
}  // namespace zedu
