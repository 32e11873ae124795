#pragma once
// Persisted records as one-line JSON. A record lists its fields once, in declaration order:
//
//   template <class V> void Fields(V& v) { v("rateUs", rateUs); v("adCurrency", adCurrency); }
//
// and the writer and reader below are written against that list. The writer puts every field
// under its name, in that order, on one line without whitespace. The reader is forgiving in the
// way stored data needs: a member the document lacks keeps the record's value (its default),
// an unknown member is ignored, and a member of the wrong kind or out of its field's range
// keeps the default and is logged with the record's and the member's names.
//
// A new field kind is one more JsonField<T> specialisation with Write and Read.
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/checked_number.h"

namespace zedu {

using Json = nlohmann::ordered_json;

// A JSON number as T within [lo, hi], or none (not a number, or out of range). Never casts a
// value that does not fit: every number of a stored or fetched document is read through here.
template <class T>
std::optional<T> JsonNumber(const Json& j, T lo = std::numeric_limits<T>::lowest(),
                            T hi = std::numeric_limits<T>::max()) {
    if (j.is_number_unsigned()) {
        if constexpr (std::integral<T>) return CheckedNumber<T>(j.get<std::uint64_t>(), lo, hi);
        else return CheckedNumber<T>(static_cast<double>(j.get<std::uint64_t>()), lo, hi);
    }
    if (j.is_number_integer()) {
        if constexpr (std::integral<T>) return CheckedNumber<T>(j.get<std::int64_t>(), lo, hi);
        else return CheckedNumber<T>(static_cast<double>(j.get<std::int64_t>()), lo, hi);
    }
    if (j.is_number_float()) return CheckedNumber<T>(j.get<double>(), lo, hi);
    return std::nullopt;
}

// Short text of a JSON value for a log line.
std::string DescribeJson(const Json& value);
// One line, no whitespace outside strings; invalid UTF-8 is replaced rather than thrown on.
std::string DumpJsonLine(const Json& doc);
// Parses `text` as a JSON object; false with `error` set when it is not valid JSON or not an object.
bool ParseJsonObject(const std::string& text, Json& out, std::string& error);

template <class T>
struct JsonField;

template <>
struct JsonField<bool> {
    static Json Write(bool v) { return v; }
    static bool Read(const Json& j, bool& out, std::string& problem) {
        if (!j.is_boolean()) {
            problem = "expected true or false, found " + DescribeJson(j);
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

// Every integer width, checked against its range (an int32 field refuses 2^31, a uint8 one 300).
template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct JsonField<T> {
    static Json Write(T v) { return v; }
    static bool Read(const Json& j, T& out, std::string& problem) {
        if (!j.is_number_integer()) {  // unsigned ones included; 3.0 is not an integer here
            problem = "expected an integer, found " + DescribeJson(j);
            return false;
        }
        std::optional<T> v = JsonNumber<T>(j);
        if (v) out = *v;
        else
            problem = DescribeJson(j) + " is out of range " + std::to_string(std::numeric_limits<T>::min()) +
                      ".." + std::to_string(std::numeric_limits<T>::max());
        return v.has_value();
    }
};

template <std::floating_point T>
struct JsonField<T> {
    static Json Write(T v) { return v; }
    static bool Read(const Json& j, T& out, std::string& problem) {
        if (!j.is_number()) {
            problem = "expected a number, found " + DescribeJson(j);
            return false;
        }
        std::optional<T> v = JsonNumber<T>(j);
        if (!v) {
            problem = DescribeJson(j) + " is out of range";
            return false;
        }
        out = *v;
        return true;
    }
};

template <>
struct JsonField<std::string> {
    static Json Write(const std::string& v) { return v; }
    static bool Read(const Json& j, std::string& out, std::string& problem) {
        if (!j.is_string()) {
            problem = "expected a string, found " + DescribeJson(j);
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

// A list loads whole or not at all: one bad element keeps the default list.
template <class T>
struct JsonField<std::vector<T>> {
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(JsonField<T>::Write(e));
        return a;
    }
    static bool Read(const Json& j, std::vector<T>& out, std::string& problem) {
        if (!j.is_array()) {
            problem = "expected a list, found " + DescribeJson(j);
            return false;
        }
        std::vector<T> list;
        list.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            T e{};
            std::string p;
            if (!JsonField<T>::Read(j[i], e, p)) {
                problem = "element " + std::to_string(i) + ": " + p;
                return false;
            }
            list.push_back(std::move(e));
        }
        out = std::move(list);
        return true;
    }
};

// Visitor that writes each field under its name, in the order the record lists them.
class JsonWriter {
public:
    explicit JsonWriter(Json& out) : out_(out) {}
    template <class T>
    void operator()(const char* name, const T& value) {
        out_[name] = JsonField<T>::Write(value);
    }

private:
    Json& out_;
};

// Visitor that applies the members of a JSON object to the fields it knows.
class JsonReader {
public:
    JsonReader(const Json& doc, std::string_view record) : doc_(doc), record_(record) {}
    template <class T>
    void operator()(const char* name, T& value) {
        auto it = doc_.find(name);
        if (it == doc_.end()) return;
        T parsed{};
        std::string problem;
        if (JsonField<T>::Read(*it, parsed, problem)) {
            value = std::move(parsed);
        } else {
            ++rejected_;
            Reject(name, problem);
        }
    }
    int rejected() const { return rejected_; }

private:
    void Reject(const char* member, const std::string& problem) const;
    const Json& doc_;
    std::string_view record_;
    int rejected_ = 0;
};

template <class R>
Json RecordToJson(const R& record) {
    Json doc = Json::object();
    JsonWriter writer(doc);
    // Fields() is one template for reading and writing; the writer only reads through it.
    const_cast<R&>(record).Fields(writer);
    return doc;
}

template <class R>
std::string WriteRecordJson(const R& record) {
    return DumpJsonLine(RecordToJson(record));
}

// Applies `doc` (a JSON object) to `record`, which holds its defaults. `recordName` names the
// record in log lines. Returns the number of members that were refused.
template <class R>
int ReadRecordJson(R& record, const Json& doc, std::string_view recordName) {
    JsonReader reader(doc, recordName);
    record.Fields(reader);
    return reader.rejected();
}

}  // namespace zedu
