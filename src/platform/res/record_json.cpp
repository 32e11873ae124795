#include "platform/res/record_json.h"

#include <array>
#include <string_view>
#include <unordered_map>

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

namespace {

// Assembles the document from the library's reader events. The library's own assembler grows
// each object member by member, and its members hold their names as constants, so every growth
// copies the members already read, whole subtrees included: a level document spent more time
// there than in reading its text. Here the open objects' members and the open arrays' elements
// wait on two flat stacks and each container is made once, at its size, when it closes. The
// result is the library's to the byte: a repeated member name keeps its first place and its
// last value, as the library's assembler does.
class DocumentAssembler {
public:
    explicit DocumentAssembler(Json& out) : out_(out) {}

    bool null() { return Value(Json(nullptr)); }
    bool boolean(bool v) { return Value(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Value(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Value(Json(v)); }
    bool string(Json::string_t& v) { return Value(Json(v)); }
    bool binary(Json::binary_t& v) { return Value(Json::binary(std::move(v))); }
    bool start_object(std::size_t) {
        open_.push_back({true, members_.size()});
        return true;
    }
    bool key(Json::string_t& name) {
        members_.emplace_back(name, Json());
        return true;
    }
    bool end_object() {
        const std::size_t from = open_.back().from;
        open_.pop_back();
        Json object(Json::value_t::object);
        auto& map = object.get_ref<Json::object_t&>();
        map.reserve(members_.size() - from);  // reserved whole: the index's names stay put
        indexed_ = nullptr;
        for (std::size_t i = from; i < members_.size(); ++i) {
            auto& [name, value] = members_[i];
            if (Json* same = Repeated(map, name)) {
                *same = std::move(value);
                continue;
            }
            map.emplace_back(std::move(name), std::move(value));
            if (indexed_ == &map) index_.emplace(map.back().first, map.size() - 1);
        }
        members_.resize(from);
        return Value(std::move(object));
    }
    bool start_array(std::size_t) {
        open_.push_back({false, items_.size()});
        return true;
    }
    bool end_array() {
        const std::size_t from = open_.back().from;
        open_.pop_back();
        Json array(Json::value_t::array);
        auto& list = array.get_ref<Json::array_t&>();
        list.reserve(items_.size() - from);
        for (std::size_t i = from; i < items_.size(); ++i) list.push_back(std::move(items_[i]));
        items_.resize(from);
        return Value(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    bool Value(Json&& v) {
        if (open_.empty()) out_ = std::move(v);
        else if (open_.back().object) members_.back().second = std::move(v);
        else items_.push_back(std::move(v));
        return true;
    }
    // The member of that name made already, if any. Names repeat only in broken documents;
    // a long object is indexed rather than searched from the start for every member.
    Json* Repeated(Json::object_t& map, const std::string& name) {
        constexpr std::size_t kSearched = 32;
        if (map.size() < kSearched) {
            for (auto& [k, v] : map)
                if (k == name) return &v;
            return nullptr;
        }
        if (indexed_ != &map) {
            index_.clear();
            for (std::size_t i = 0; i < map.size(); ++i) index_.emplace((map.begin() + static_cast<std::ptrdiff_t>(i))->first, i);
            indexed_ = &map;
        }
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &(map.begin() + static_cast<std::ptrdiff_t>(it->second))->second;
    }

    struct Open {
        bool object;
        std::size_t from;  // where its members or elements begin on their stack
    };
    Json& out_;
    std::vector<Open> open_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
    std::unordered_map<std::string_view, std::size_t> index_;  // names of the object being made
    const Json::object_t* indexed_ = nullptr;
    std::string error_;
};

// What each byte is to WithoutBlanks: a blank, a quote, one that ends a token of its own (no
// other token can run into it), or any other.
enum : unsigned char { kOther = 0, kBlank = 1, kQuote = 2, kStop = 4 };
constexpr std::array<unsigned char, 256> kByteKinds = [] {
    std::array<unsigned char, 256> k{};
    for (unsigned char c : {' ', '\n', '\r', '\t'}) k[c] = kBlank;
    for (unsigned char c : {'{', '}', '[', ']', ',', ':'}) k[c] = kStop;
    k['"'] = kQuote | kStop;
    return k;
}();
unsigned char KindOf(char c) { return kByteKinds[static_cast<unsigned char>(c)]; }

// The text with the blanks between its tokens taken out: the reader then goes through half the
// characters of an authored document, which is indented. A blank between two bare tokens (a
// number, true, false, null) stays, so that no two tokens run into one, and those at the very
// start stay, where the reader looks for a byte order mark. Strings are copied as they are.
// Whatever the text is, the reader finds the same tokens in the same order, or fails on both.
std::string WithoutBlanks(const std::string& text) {
    std::string out(text.size(), '\0');
    const char* in = text.data();
    const char* const end = in + text.size();
    char* to = out.data();
    while (in < end && KindOf(*in) == kBlank) *to++ = *in++;
    while (in < end) {
        const unsigned char kind = KindOf(*in);
        if (kind == kOther || kind == kStop) {
            *to++ = *in++;
            continue;
        }
        if (kind == kBlank) {
            const char* next = in + 1;
            while (next < end && KindOf(*next) == kBlank) ++next;
            if (to != out.data() && next < end && !(KindOf(to[-1]) & kStop) && !(KindOf(*next) & kStop)) *to++ = ' ';
            in = next;
            continue;
        }
        *to++ = *in++;  // a string, escapes and all, to its closing quote
        while (in < end) {
            const char c = *in++;
            *to++ = c;
            if (c == '"') break;
            if (c == '\\' && in < end) *to++ = *in++;
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

}  // namespace

bool ParseJson(const std::string& text, Json& out, std::string& error) {
    Json doc;
    DocumentAssembler assembler(doc);
    if (!Json::sax_parse(WithoutBlanks(text), &assembler)) {
        // Told as the reader tells it of the text itself: the line and column are the author's.
        DocumentAssembler again(doc);
        Json::sax_parse(text, &again);
        error = again.error();
        // The message quotes what it last read, which may span lines; keep the log line one line.
        for (char& c : error)
            if (c == '\n' || c == '\r') c = ' ';
        return false;
    }
    out = std::move(doc);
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
