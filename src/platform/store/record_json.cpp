/*
 * Holds the untemplated half of the JSON records: single-line text output, parsing that accepts
 * only objects, and the log line for refused members.
 */
#include "platform/store/record_json.h"

#include "platform/base/log.h"

namespace zedu {

std::string DescribeJson(const Json& value) {
    constexpr std::size_t kMax = 40;
    std::string text = DumpJsonLine(value);
    // A 100-byte text becomes its first 40 bytes plus the dots, 43 in all.
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

std::string DumpJsonLine(const Json& doc) { return doc.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool ParseJsonObject(const std::string& text, Json& out, std::string& error) {
    try {
        out = Json::parse(text);
    } catch (const Json::exception& e) {
        error = e.what();
        // The message quotes what it last read, which may span lines; keep the log line one line.
        for (char& c : error)
            if (c == '\n' || c == '\r') c = ' ';
        return false;
    }
    // Valid JSON such as [1] gets this far, so `out` already holds it when false is returned.
    if (!out.is_object()) {
        error = std::string("not a JSON object but ") + out.type_name();
        return false;
    }
    return true;
}

void JsonReader::Reject(const char* member, const std::string& problem) const {
    Log::Warning(std::string(record_) + "." + member + ": " + problem + "; kept its default");
}

}  // namespace zedu
