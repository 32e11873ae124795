#pragma once
// Key-value preference store that keeps strings and integers across runs.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zedu {

class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual std::optional<std::int64_t> GetInt(const std::string& key) const = 0;
    // Each write is one transaction; false when it could not be stored (logged by the store).
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool SetInt(const std::string& key, std::int64_t value) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    // Several string entries in one transaction: all or nothing.
    virtual bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) = 0;
    // Every entry as key and text, sorted by key.
    virtual std::vector<std::pair<std::string, std::string>> List() const = 0;
};

// In-memory store (tests, and a fallback when no database can be opened).
class MemoryPrefStore : public PrefStore {
public:
    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    std::optional<std::int64_t> GetInt(const std::string& key) const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetInt(const std::string& key, std::int64_t value) override;
    bool DeleteKey(const std::string& key) override;
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;
    std::vector<std::pair<std::string, std::string>> List() const override;
    std::size_t writes() const { return writes_; }

private:
    struct Value { bool isInt; std::string text; std::int64_t number; };
    std::vector<std::pair<std::string, Value>> entries_;  // sorted by key
    const Value* Find(const std::string& key) const;
    Value* Find(const std::string& key);
    void Put(const std::string& key, Value v);
    std::size_t writes_ = 0;
};

// The game's view of the store in use.
class Prefs {
public:
    static void SetStore(PrefStore* store) { store_ = store; }
    static PrefStore* store() { return store_; }
    static bool HasKey(const std::string& key) { return store_ && store_->HasKey(key); }
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0);
    static bool SetString(const std::string& key, const std::string& value) { return store_ && store_->SetString(key, value); }
    static bool SetInt(const std::string& key, std::int64_t value) { return store_ && store_->SetInt(key, value); }
    static bool DeleteKey(const std::string& key) { return store_ && store_->DeleteKey(key); }
    static bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
        return store_ && store_->SetStrings(entries);
    }

private:
    static inline PrefStore* store_ = nullptr;
};

}  // namespace zedu
