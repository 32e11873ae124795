/*
 * Keeps preferences in memory as entries sorted by key, each holding either text or an integer,
 * and converts between the two on reading. Lookups, inserts and deletes all find their place by
 * binary search, so they depend on that order being kept. The Prefs getters at the end read
 * through store_ and give the caller's fallback when it is null or has no usable value.
 */
#include <algorithm>
#include <charconv>

#include "platform/store/pref_store.h"

namespace zedu {

const MemoryPrefStore::Value* MemoryPrefStore::Find(const std::string& key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const auto& e, const std::string& k) { return e.first < k; });
    // lower_bound gives the first key not less than the wanted one, so equality must still be
    // checked: with "a" and "c" held, "b" lands on "c" and is not found.
    return it != entries_.end() && it->first == key ? &it->second : nullptr;
}

MemoryPrefStore::Value* MemoryPrefStore::Find(const std::string& key) {
    // Shares the const search; casting const away is allowed because this overload is called on a
    // non-const object.
    return const_cast<Value*>(static_cast<const MemoryPrefStore*>(this)->Find(key));
}

void MemoryPrefStore::Put(const std::string& key, Value v) {
    // Counts every put, even one that stores the value already held.
    ++writes_;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const auto& e, const std::string& k) { return e.first < k; });
    // When the key is new, the search position is also where it must be inserted to keep the
    // order.
    if (it != entries_.end() && it->first == key) it->second = std::move(v);
    else entries_.insert(it, {key, std::move(v)});
}

bool MemoryPrefStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

std::optional<std::string> MemoryPrefStore::GetString(const std::string& key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    return v->isInt ? std::to_string(v->number) : v->text;
}

std::optional<std::int64_t> MemoryPrefStore::GetInt(const std::string& key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    if (v->isInt) return v->number;
    std::int64_t n = 0;
    auto [p, ec] = std::from_chars(v->text.data(), v->text.data() + v->text.size(), n);
    // Text with anything after the digits, such as "7 ", is no integer, nor is one outside the
    // 64-bit range.
    if (ec != std::errc() || p != v->text.data() + v->text.size()) return std::nullopt;
    return n;
}

bool MemoryPrefStore::SetString(const std::string& key, const std::string& value) {
    Put(key, {false, value, 0});
    return true;
}

bool MemoryPrefStore::SetInt(const std::string& key, std::int64_t value) {
    Put(key, {true, {}, value});
    return true;
}

bool MemoryPrefStore::DeleteKey(const std::string& key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const auto& e, const std::string& k) { return e.first < k; });
    // An absent key returns before writes_ is raised, so only a real removal counts as a write.
    if (it == entries_.end() || it->first != key) return false;
    entries_.erase(it);
    ++writes_;
    return true;
}

bool MemoryPrefStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Each pair counts as its own write, and for a repeated key the last value stays.
    for (const auto& [k, v] : entries) Put(k, {false, v, 0});
    return true;
}

std::vector<std::pair<std::string, std::string>> MemoryPrefStore::List() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [k, v] : entries_) out.emplace_back(k, v.isInt ? std::to_string(v.number) : v.text);
    return out;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    if (!store_) return fallback;
    auto v = store_->GetString(key);
    return v ? *v : fallback;
}

std::int64_t Prefs::GetInt(const std::string& key, std::int64_t fallback) {
    if (!store_) return fallback;
    auto v = store_->GetInt(key);
    // Text that does not parse as an integer gives the fallback too, just like a missing key.
    return v ? *v : fallback;
}

}  // namespace zedu
