#pragma once
// Typed JSON fields, for persisted records and for content. A type lists its fields once,
// in declaration order:
//
//   template <class V> void Fields(V& v) { v("rateUs", rateUs); v("adCurrency", adCurrency); }
//
// and the writer and readers below are written against that list. The writer puts every field
// under its name, in that order, on one line without whitespace.
//
// Records are read forgivingly, as stored data needs, and keep as much of the player's data as
// they can: a member the document lacks keeps the record's value (its default), an unknown
// member is ignored, a stored integer outside its field's range is clamped into it, a list
// keeps its good elements and drops the bad ones, and only a member of the wrong kind keeps
// the default. A field may name its meaningful range where it is listed:
//
//   v("levelHighest", levelHighest, StoredRange{.lo = 1, .hi = 43});
//
// Every such repair is one log line with the record's and the member's names, and is counted,
// so the store can keep the text it read aside. Content is read strictly (JsonRead::strict):
// an unknown member or a value of the wrong kind is an error that names its JSON pointer.
//
// A new field kind is one more JsonField<T> specialisation with Write and Read. Only the JSON
// library's forward header is included here: field kinds reach values through the plain
// functions of namespace json, so the library's templates are compiled in a few files only.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/checked_number.h"

namespace zedu {

using Json = nlohmann::ordered_json;

// Short text of a JSON value for a log line.
std::string DescribeJson(const Json& value);
// One line, no whitespace outside strings; invalid UTF-8 is replaced rather than thrown on.
std::string DumpJsonLine(const Json& doc);
// Parses `text` as a JSON object; false with `error` set when it is not valid JSON or not an object.
bool ParseJsonObject(const std::string& text, Json& out, std::string& error);
// Parses any JSON value; false with `error` set (one line) when the text is not valid JSON.
bool ParseJson(const std::string& text, Json& out, std::string& error);

// A JSON value owned through the forward header (Json itself is incomplete here).
struct JsonDocument {
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    Json& get() { return *value; }
    const Json& get() const { return *value; }
    std::unique_ptr<Json> value;
};

// Plain access to JSON values, for field kinds.
namespace json {
bool IsNull(const Json& j);
bool IsBool(const Json& j);
bool IsNumber(const Json& j);
bool IsInteger(const Json& j);   // signed or unsigned
bool IsUnsigned(const Json& j);
bool IsString(const Json& j);
bool IsArray(const Json& j);
bool IsObject(const Json& j);
bool GetBool(const Json& j);
std::int64_t GetInt(const Json& j);
std::uint64_t GetUnsigned(const Json& j);
double GetNumber(const Json& j);
const std::string& GetString(const Json& j);
std::size_t Size(const Json& j);  // elements of an array, members of an object
const Json& At(const Json& array, std::size_t i);
const Json* Find(const Json& object, std::string_view name);
// The i-th member's name of an object, in document order.
const std::string& MemberName(const Json& object, std::size_t i);

void SetNull(Json& j);
void SetBool(Json& j, bool v);
void SetInt(Json& j, std::int64_t v);
void SetUnsigned(Json& j, std::uint64_t v);
void SetNumber(Json& j, double v);
void SetString(Json& j, std::string_view v);
void MakeArray(Json& j);
void MakeObject(Json& j);
Json& Append(Json& array);                    // a new null element at the end
Json& Member(Json& object, std::string_view name);  // the member, made null if new
}  // namespace json

class GameObject;
class Transform;

// State of one read: where in the document it is (a JSON pointer), what went wrong, and for
// content the references that wait until the object tree exists.
class JsonRead {
public:
    bool strict = false;
    GameObject* linkRoot = nullptr;  // set while references are resolved, after the tree is built
    std::string file;        // the document's name, for kinds that word their own messages
    std::string pointer;     // of the value being read
    std::string problem;     // set by Fail
    std::string problemAt;   // the pointer where it failed
    std::string message;     // set by Problems: a whole line, file and pointer included
    // A checker's collector: when set, kinds that can go on past their own problems note
    // every one here instead of stopping at the first.
    std::vector<std::string>* collected = nullptr;

    bool Fail(std::string what) {
        problem = std::move(what);
        problemAt = pointer;
        message.clear();
        return false;
    }
    // Whole `file: /pointer: problem` lines from a kind that checks a value through and
    // through (a timeline). Collected, reading goes on (true); otherwise it stops at the first.
    bool Problems(std::vector<std::string> lines) {
        if (lines.empty()) return true;
        if (collected) {
            for (std::string& l : lines) collected->push_back(std::move(l));
            return true;
        }
        problem = lines.front();
        problemAt = pointer;
        message = std::move(lines.front());
        return false;
    }
    // Extends the pointer for as long as the scope lives.
    class Scope {
    public:
        Scope(JsonRead& r, std::size_t mark) : r_(r), mark_(mark) {}
        ~Scope() { r_.pointer.resize(mark_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonRead& r_;
        std::size_t mark_;
    };
    [[nodiscard]] Scope Enter(std::string_view member);
    [[nodiscard]] Scope Enter(std::size_t index);
};

// State of one write: references are written as paths below `root`.
struct JsonWrite {
    const Transform* root = nullptr;
};

template <class T>
struct JsonField;

// A kind that holds references to objects, resolved by a second pass once a tree exists.
template <class T>
concept LinkedField = requires(const Json& j, T& v, JsonRead& r) { JsonField<T>::Link(j, v, r); };

// The meaningful range of a stored integer field, or of every integer of a stored list; only
// the record reader looks at it.
struct StoredRange {
    std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    // For a list whose places mean something: an element that cannot be read becomes this
    // value instead of being dropped, so the elements after it keep their places.
    std::optional<std::int64_t> standIn;
};

// Collects the names a type lists, for the strict reader's unknown-member check.
struct FieldNames {
    std::vector<const char*> names;
    template <class T>
    void operator()(const char* name, T&) { names.push_back(name); }
    template <class T>
    void operator()(const char* name, T& value, const StoredRange&) { (*this)(name, value); }
};

template <class T>
concept HasFields = requires(T& t, FieldNames& v) { t.Fields(v); };

template <>
struct JsonField<bool> {
    static void Write(bool v, Json& out, JsonWrite&) { json::SetBool(out, v); }
    static bool Read(const Json& j, bool& out, JsonRead& r) {
        if (!json::IsBool(j)) return r.Fail("expected true or false, found " + DescribeJson(j));
        out = json::GetBool(j);
        return true;
    }
};

// Every integer width, checked against its range (an int32 field refuses 2^31, a uint8 one 300).
template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct JsonField<T> {
    static void Write(T v, Json& out, JsonWrite&) {
        if constexpr (std::is_signed_v<T>) json::SetInt(out, v);
        else json::SetUnsigned(out, v);
    }
    static bool Read(const Json& j, T& out, JsonRead& r) {
        std::optional<T> v;
        if (json::IsUnsigned(j)) v = CheckedNumber<T>(json::GetUnsigned(j));
        else if (json::IsInteger(j)) v = CheckedNumber<T>(json::GetInt(j));
        else return r.Fail("expected an integer, found " + DescribeJson(j));
        if (!v)
            return r.Fail(DescribeJson(j) + " is out of range " + std::to_string(std::numeric_limits<T>::min()) +
                          ".." + std::to_string(std::numeric_limits<T>::max()));
        out = *v;
        return true;
    }
};

template <std::floating_point T>
struct JsonField<T> {
    static void Write(T v, Json& out, JsonWrite&) { json::SetNumber(out, v); }
    static bool Read(const Json& j, T& out, JsonRead& r) {
        if (!json::IsNumber(j)) return r.Fail("expected a number, found " + DescribeJson(j));
        std::optional<T> v = CheckedNumber<T>(json::GetNumber(j));
        if (!v) return r.Fail(DescribeJson(j) + " is out of range");
        out = *v;
        return true;
    }
};

template <>
struct JsonField<std::string> {
    static void Write(const std::string& v, Json& out, JsonWrite&) { json::SetString(out, v); }
    static bool Read(const Json& j, std::string& out, JsonRead& r) {
        if (!json::IsString(j)) return r.Fail("expected a string, found " + DescribeJson(j));
        out = json::GetString(j);
        return true;
    }
};

// Content reads a list whole or not at all; a stored record's list is repaired element by
// element instead (ReadStored below).
template <class T>
struct JsonField<std::vector<T>> {
    static void Write(const std::vector<T>& v, Json& out, JsonWrite& w) {
        json::MakeArray(out);
        for (const T& e : v) JsonField<T>::Write(e, json::Append(out), w);
    }
    static bool Read(const Json& j, std::vector<T>& out, JsonRead& r) {
        if (!json::IsArray(j)) return r.Fail("expected a list, found " + DescribeJson(j));
        std::vector<T> list;
        list.reserve(json::Size(j));
        for (std::size_t i = 0; i < json::Size(j); ++i) {
            auto at = r.Enter(i);
            T e{};
            if (!JsonField<T>::Read(json::At(j, i), e, r)) return false;
            list.push_back(std::move(e));
        }
        out = std::move(list);
        return true;
    }
    static bool Link(const Json& j, std::vector<T>& out, JsonRead& r)
        requires LinkedField<T>
    {
        for (std::size_t i = 0; i < out.size() && i < json::Size(j); ++i) {
            auto at = r.Enter(i);
            if (!JsonField<T>::Link(json::At(j, i), out[i], r)) return false;
        }
        return true;
    }
};

// Visitor that writes each field under its name, in the order the type lists them.
class JsonWriter {
public:
    JsonWriter(Json& out, JsonWrite& w) : out_(out), w_(w) {}
    template <class T>
    void operator()(const char* name, const T& value) {
        JsonField<T>::Write(value, json::Member(out_, name), w_);
    }
    template <class T>
    void operator()(const char* name, const T& value, const StoredRange&) { (*this)(name, value); }

private:
    Json& out_;
    JsonWrite& w_;
};

// Visitor that reads every member an object has into the fields; stops at the first problem.
class JsonObjectReader {
public:
    JsonObjectReader(const Json& doc, JsonRead& r) : doc_(doc), r_(r) {}
    template <class T>
    void operator()(const char* name, T& value) {
        if (!ok_) return;
        const Json* member = json::Find(doc_, name);
        if (!member) return;
        auto at = r_.Enter(name);
        T parsed{};
        if (JsonField<T>::Read(*member, parsed, r_)) value = std::move(parsed);
        else ok_ = false;
    }
    template <class T>
    void operator()(const char* name, T& value, const StoredRange&) { (*this)(name, value); }
    bool ok() const { return ok_; }

private:
    const Json& doc_;
    JsonRead& r_;
    bool ok_ = true;
};

// In strict reading, a member that names no field (other than the `allowed` ones) is an error.
bool CheckKnownMembers(const Json& doc, const std::vector<const char*>& names, JsonRead& r,
                       std::string_view owner, std::initializer_list<const char*> allowed = {});

// Reads the fields of `value` from a JSON object; whole or not at all when a member fails.
template <class T>
bool ReadObjectFields(const Json& doc, T& value, JsonRead& r, std::string_view owner,
                      std::initializer_list<const char*> allowed = {}) {
    if (!json::IsObject(doc)) return r.Fail("expected an object, found " + DescribeJson(doc));
    if (r.strict) {
        FieldNames names;
        value.Fields(names);
        if (!CheckKnownMembers(doc, names.names, r, owner, allowed)) return false;
    }
    JsonObjectReader reader(doc, r);
    value.Fields(reader);
    return reader.ok();
}

// Visitor run once the tree exists: resolves every reference among the fields.
class JsonObjectLinker {
public:
    JsonObjectLinker(const Json& doc, JsonRead& r) : doc_(doc), r_(r) {}
    template <class T>
    void operator()(const char* name, T& value) {
        if constexpr (LinkedField<T>) {
            if (!ok_) return;
            const Json* member = json::Find(doc_, name);
            if (!member) return;
            auto at = r_.Enter(name);
            ok_ = JsonField<T>::Link(*member, value, r_);
        }
    }
    template <class T>
    void operator()(const char* name, T& value, const StoredRange&) { (*this)(name, value); }
    bool ok() const { return ok_; }

private:
    const Json& doc_;
    JsonRead& r_;
    bool ok_ = true;
};

template <class T>
bool LinkObjectFields(const Json& doc, T& value, JsonRead& r) {
    JsonObjectLinker linker(doc, r);
    value.Fields(linker);
    return linker.ok();
}

template <class T>
void WriteObjectFields(const T& value, Json& out, JsonWrite& w) {
    json::MakeObject(out);
    JsonWriter writer(out, w);
    // Fields() is one template for reading and writing; the writer only reads through it.
    const_cast<T&>(value).Fields(writer);
}

// A nested plain struct with its own Fields, such as one stage of a level.
template <HasFields T>
struct JsonField<T> {
    static void Write(const T& v, Json& out, JsonWrite& w) { WriteObjectFields(v, out, w); }
    static bool Read(const Json& j, T& out, JsonRead& r) {
        T value{};
        if (!ReadObjectFields(j, value, r, "")) return false;
        out = std::move(value);
        return true;
    }
    static bool Link(const Json& j, T& out, JsonRead& r) { return LinkObjectFields(j, out, r); }
};

// A shared object with its own Fields (an animation clip), or null.
template <HasFields T>
struct JsonField<std::shared_ptr<T>> {
    static void Write(const std::shared_ptr<T>& v, Json& out, JsonWrite& w) {
        if (v) WriteObjectFields(*v, out, w);
        else json::SetNull(out);
    }
    static bool Read(const Json& j, std::shared_ptr<T>& out, JsonRead& r) {
        if (json::IsNull(j)) {
            out = nullptr;
            return true;
        }
        auto value = std::make_shared<T>();
        if (!ReadObjectFields(j, *value, r, "")) return false;
        out = std::move(value);
        return true;
    }
    static bool Link(const Json& j, std::shared_ptr<T>& out, JsonRead& r) {
        return !out || LinkObjectFields(j, *out, r);
    }
};

// The repairs made while one stored record was read, each logged as one warning line
// `Record.member: [at /pointer: ]what`. Any repair at all means the record no longer says what
// the stored text said.
class RecordRepairs {
public:
    explicit RecordRepairs(std::string_view record) : record_(record) {}
    void Note(std::string_view member, std::string_view pointer, const std::string& what);
    int count() const { return count_; }

private:
    std::string record_;
    int count_ = 0;
};

// A range as bounds of T: [lo, hi] within T's own range.
template <std::integral T>
std::pair<T, T> StoredBounds(const StoredRange& range) {
    constexpr T tmin = std::numeric_limits<T>::lowest();
    constexpr T tmax = std::numeric_limits<T>::max();
    const T low = std::cmp_less(range.lo, tmin)      ? tmin
                  : std::cmp_greater(range.lo, tmax) ? tmax
                                                     : static_cast<T>(range.lo);
    const T high = std::cmp_greater(range.hi, tmax) ? tmax
                   : std::cmp_less(range.hi, low)   ? low
                                                    : static_cast<T>(range.hi);
    return {low, high};
}

// A stored integer of type T clamped into [low, high]. None when the value is not a whole
// number; `clamped` tells whether it had to move.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::optional<T> ClampStored(const Json& j, T low, T high, bool& clamped) {
    clamped = false;
    auto keep = [&](auto v) -> T {
        if (std::cmp_less(v, low)) {
            clamped = true;
            return low;
        }
        if (std::cmp_greater(v, high)) {
            clamped = true;
            return high;
        }
        return static_cast<T>(v);
    };
    if (json::IsUnsigned(j)) return keep(json::GetUnsigned(j));
    if (json::IsInteger(j)) return keep(json::GetInt(j));
    if (!json::IsNumber(j)) return std::nullopt;
    // A whole number written with a fraction or an exponent (2.0, 1e30) is still that number.
    const double d = json::GetNumber(j);
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    if (std::optional<T> v = CheckedNumber<T>(d, low, high)) return v;
    clamped = true;
    return d < 0 ? low : high;
}

namespace detail {
template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {};
}  // namespace detail

// Reads one stored value the way records are repaired. False when it is refused as a whole,
// with the reason in `r`; every repair short of that is noted in `repairs` under `member`.
template <class T>
bool ReadStored(const Json& j, T& out, const StoredRange& range, JsonRead& r, RecordRepairs& repairs,
                std::string_view member) {
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const auto [low, high] = StoredBounds<T>(range);
        bool clamped = false;
        std::optional<T> v = ClampStored<T>(j, low, high, clamped);
        if (!v) return r.Fail("expected an integer, found " + DescribeJson(j));
        if (clamped)
            repairs.Note(member, r.pointer,
                         DescribeJson(j) + " is outside " + std::to_string(low) + ".." + std::to_string(high) +
                             "; kept " + std::to_string(*v));
        out = *v;
        return true;
    } else if constexpr (detail::IsList<T>::value) {
        using E = typename T::value_type;
        if (!json::IsArray(j)) return r.Fail("expected a list, found " + DescribeJson(j));
        T list;
        list.reserve(json::Size(j));
        for (std::size_t i = 0; i < json::Size(j); ++i) {
            auto at = r.Enter(i);
            E e{};
            if (ReadStored(json::At(j, i), e, range, r, repairs, member)) {
                list.push_back(std::move(e));
                continue;
            }
            const std::string where = r.problemAt.empty() ? r.pointer : r.problemAt;
            if constexpr (std::integral<E> && !std::same_as<E, bool>) {
                if (range.standIn) {
                    const auto [low, high] = StoredBounds<E>(range);
                    e = std::cmp_less(*range.standIn, low)      ? low
                        : std::cmp_greater(*range.standIn, high) ? high
                                                                 : static_cast<E>(*range.standIn);
                    repairs.Note(member, where, r.problem + "; kept " + std::to_string(e) + " in its place");
                    list.push_back(e);
                    continue;
                }
            }
            repairs.Note(member, where, r.problem + "; dropped the element");
        }
        out = std::move(list);
        return true;
    } else {
        return JsonField<T>::Read(j, out, r);
    }
}

// Visitor that applies the members of a stored record to the fields it knows, repairing what
// it can (see the top of this file).
class JsonReader {
public:
    JsonReader(const Json& doc, RecordRepairs& repairs) : doc_(doc), repairs_(repairs) {}
    template <class T>
    void operator()(const char* name, T& value) {
        (*this)(name, value, StoredRange{});
    }
    template <class T>
    void operator()(const char* name, T& value, const StoredRange& range) {
        const Json* member = json::Find(doc_, name);
        if (!member) return;
        JsonRead r;
        T parsed{};
        if (ReadStored(*member, parsed, range, r, repairs_, name)) {
            value = std::move(parsed);
        } else {
            std::string at = r.problemAt.empty() ? std::string() : r.problemAt;
            repairs_.Note(name, at, r.problem + "; kept its default");
        }
    }

private:
    const Json& doc_;
    RecordRepairs& repairs_;
};

// A record that checks itself once its fields are read (what no single field can say, such as
// one field naming an element of another), noting each repair it makes.
template <class R>
concept RepairsItself = requires(R& record, RecordRepairs& repairs) { record.Repair(repairs); };

// The record as a JSON object (the document type is a template parameter so that this header
// needs only the forward declaration; callers include the library to use the result).
template <class R, class J = Json>
J RecordToJson(const R& record) {
    J doc;
    JsonWrite w;
    WriteObjectFields(record, doc, w);
    return doc;
}

std::string WriteRecordJsonWith(void (*write)(const void* record, Json& out), const void* record);

template <class R>
std::string WriteRecordJson(const R& record) {
    return WriteRecordJsonWith(
        [](const void* r, Json& out) {
            JsonWrite w;
            WriteObjectFields(*static_cast<const R*>(r), out, w);
        },
        &record);
}

// Applies `doc` (a JSON object) to `record`, which holds its defaults. `recordName` names the
// record in log lines. Returns the number of repairs: members refused, numbers clamped, list
// elements dropped or stood in for, and what the record's own Repair changed.
template <class R>
int ReadRecordJson(R& record, const Json& doc, std::string_view recordName) {
    RecordRepairs repairs(recordName);
    JsonReader reader(doc, repairs);
    record.Fields(reader);
    if constexpr (RepairsItself<R>) record.Repair(repairs);
    return repairs.count();
}

}  // namespace zedu
