#include "platform/res/record_json.h"

#include <nlohmann/json.hpp>

#include "platform/base/json_pointer.h"
#include "platform/base/log.h"

namespace zedu {

std::string DescribeJson(const Json& value) {
    constexpr std::size_t kMax = 40;
    std::string text = DumpJsonLine(value);
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

std::string DumpJsonLine(const Json& doc) { return doc.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool ParseJson(const std::string& text, Json& out, std::string& error) {
    try {
        out = Json::parse(text);
    } catch (const Json::exception& e) {
        error = e.what();
        // The message quotes what it last read, which may span lines; keep the log line one line.
        for (char& c : error)
            if (c == '\n' || c == '\r') c = ' ';
        return false;
    }
    return true;
}

bool ParseJsonObject(const std::string& text, Json& out, std::string& error) {
    if (!ParseJson(text, out, error)) return false;
    if (!out.is_object()) {
        error = std::string("not a JSON object but ") + out.type_name();
        return false;
    }
    return true;
}

JsonDocument::JsonDocument() : value(std::make_unique<Json>()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

namespace json {
bool IsNull(const Json& j) { return j.is_null(); }
bool IsBool(const Json& j) { return j.is_boolean(); }
bool IsNumber(const Json& j) { return j.is_number(); }
bool IsInteger(const Json& j) { return j.is_number_integer(); }
bool IsUnsigned(const Json& j) { return j.is_number_unsigned(); }
bool IsString(const Json& j) { return j.is_string(); }
bool IsArray(const Json& j) { return j.is_array(); }
bool IsObject(const Json& j) { return j.is_object(); }
bool GetBool(const Json& j) { return j.get<bool>(); }
std::int64_t GetInt(const Json& j) { return j.get<std::int64_t>(); }
std::uint64_t GetUnsigned(const Json& j) { return j.get<std::uint64_t>(); }
double GetNumber(const Json& j) { return j.get<double>(); }
const std::string& GetString(const Json& j) { return j.get_ref<const std::string&>(); }
std::size_t Size(const Json& j) { return j.is_array() || j.is_object() ? j.size() : 0; }
const Json& At(const Json& array, std::size_t i) { return array[i]; }
const Json* Find(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}
const std::string& MemberName(const Json& object, std::size_t i) {
    auto it = object.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(i));
    return it.key();
}

void SetNull(Json& j) { j = nullptr; }
void SetBool(Json& j, bool v) { j = v; }
void SetInt(Json& j, std::int64_t v) { j = v; }
void SetUnsigned(Json& j, std::uint64_t v) { j = v; }
void SetNumber(Json& j, double v) { j = v; }
void SetString(Json& j, std::string_view v) { j = std::string(v); }
void MakeArray(Json& j) {
    if (!j.is_array()) j = Json::array();
}
void MakeObject(Json& j) {
    if (!j.is_object()) j = Json::object();
}
Json& Append(Json& array) {
    MakeArray(array);
    array.push_back(nullptr);
    return array.back();
}
Json& Member(Json& object, std::string_view name) {
    MakeObject(object);
    return object[std::string(name)];
}
}  // namespace json

JsonRead::Scope JsonRead::Enter(std::string_view member) {
    std::size_t mark = pointer.size();
    AppendPointerToken(pointer, member);
    return Scope(*this, mark);
}

JsonRead::Scope JsonRead::Enter(std::size_t index) {
    std::size_t mark = pointer.size();
    pointer += '/';
    pointer += std::to_string(index);
    return Scope(*this, mark);
}

bool CheckKnownMembers(const Json& doc, const std::vector<const char*>& names, JsonRead& r, std::string_view owner,
                       std::initializer_list<const char*> allowed) {
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (const char* n : names) known = known || key == n;
        for (const char* n : allowed) known = known || key == n;
        if (known) continue;
        auto at = r.Enter(key);
        return r.Fail(owner.empty() ? "unknown field" : "unknown field of " + std::string(owner));
    }
    return true;
}

std::string WriteRecordJsonWith(void (*write)(const void* record, Json& out), const void* record) {
    Json doc = Json::object();
    write(record, doc);
    return DumpJsonLine(doc);
}

void RecordRepairs::Note(std::string_view member, std::string_view pointer, const std::string& what) {
    ++count_;
    std::string at = pointer.empty() ? std::string() : "at " + std::string(pointer) + ": ";
    Log::Warning(record_ + "." + std::string(member) + ": " + at + what);
}

}  // namespace zedu
