/*
 * Layers uncommitted writes over a base store. Setters and deletes touch only pending_, where the
 * latest change to a key replaces the earlier one, and reads look there first and go to base_ only
 * for a key with no pending entry. Commit replays the buffer into the base and empties it.
 */
#include "platform/store/buffered_pref_store.h"

#include <charconv>

namespace zedu {

bool BufferedPrefStore::HasKey(const std::string& key) const {
    auto it = pending_.find(key);
    if (it != pending_.end()) return it->second.kind != Pending::Kind::Deleted;
    return base_.HasKey(key);
}

std::optional<std::string> BufferedPrefStore::GetString(const std::string& key) const {
    auto it = pending_.find(key);
    if (it == pending_.end()) return base_.GetString(key);
    switch (it->second.kind) {
        case Pending::Kind::String: return it->second.text;
        case Pending::Kind::Int: return std::to_string(it->second.number);
        case Pending::Kind::Deleted: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::int64_t> BufferedPrefStore::GetInt(const std::string& key) const {
    auto it = pending_.find(key);
    if (it == pending_.end()) return base_.GetInt(key);
    if (it->second.kind == Pending::Kind::Int) return it->second.number;
    // A pending delete has to hide the base's value, so it answers nothing instead of falling
    // through.
    if (it->second.kind == Pending::Kind::Deleted) return std::nullopt;
    const std::string& t = it->second.text;
    std::int64_t n = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be a number: "42" gives 42, while "42x" stops at the x and gives
    // nothing, as do empty and out-of-range text.
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return n;
}

bool BufferedPrefStore::SetString(const std::string& key, const std::string& value) {
    pending_[key] = {Pending::Kind::String, value, 0};
    return true;
}

bool BufferedPrefStore::SetInt(const std::string& key, std::int64_t value) {
    pending_[key] = {Pending::Kind::Int, {}, value};
    return true;
}

bool BufferedPrefStore::DeleteKey(const std::string& key) {
    // Asked before the marker is stored, since afterwards HasKey would answer false for this key.
    bool had = HasKey(key);
    pending_[key] = {Pending::Kind::Deleted, {}, 0};
    return had;
}

bool BufferedPrefStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
    for (const auto& [k, v] : entries) pending_[k] = {Pending::Kind::String, v, 0};
    return true;
}

std::vector<std::pair<std::string, std::string>> BufferedPrefStore::List() const {
    std::map<std::string, std::string> all;
    for (auto& [k, v] : base_.List()) all[k] = v;
    // Pending entries go on top of the base's: deletes remove, the rest add or replace. The map
    // keeps the result sorted by key.
    for (auto& [k, p] : pending_) {
        if (p.kind == Pending::Kind::Deleted) all.erase(k);
        else all[k] = p.kind == Pending::Kind::Int ? std::to_string(p.number) : p.text;
    }
    return {all.begin(), all.end()};
}

bool BufferedPrefStore::Commit() {
    bool ok = true;
    std::vector<std::pair<std::string, std::string>> strings;
    for (auto& [k, p] : pending_)
        if (p.kind == Pending::Kind::String) strings.emplace_back(k, p.text);
    // Strings go down as one batch, before the integers and deletes. The base call stands left of
    // && so that it still runs after an earlier failure.
    if (!strings.empty()) ok = base_.SetStrings(strings) && ok;
    for (auto& [k, p] : pending_) {
        if (p.kind == Pending::Kind::Int) ok = base_.SetInt(k, p.number) && ok;
        else if (p.kind == Pending::Kind::Deleted && base_.HasKey(k)) ok = base_.DeleteKey(k) && ok;
    }
    // Emptied whatever the result, so a second Commit does not retry what the base refused.
    pending_.clear();
    return ok;
}

}  // namespace zedu
