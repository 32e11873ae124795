#pragma once
// Reads through to a base store, keeps every write aside until Commit: a scripted run that
// fails part-way writes nothing to the player's store.
#include <map>
#include <optional>

#include "platform/store/pref_store.h"

namespace zedu {

class BufferedPrefStore : public PrefStore {
public:
    explicit BufferedPrefStore(PrefStore& base) : base_(base) {}

    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    std::optional<std::int64_t> GetInt(const std::string& key) const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetInt(const std::string& key, std::int64_t value) override;
    bool DeleteKey(const std::string& key) override;
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;
    std::vector<std::pair<std::string, std::string>> List() const override;

    // Writes what was kept aside to the base store; false if the base refused any of it.
    bool Commit();
    void Discard() { pending_.clear(); }

private:
    struct Pending {
        enum class Kind { String, Int, Deleted } kind;
        std::string text;
        std::int64_t number = 0;
    };
    PrefStore& base_;
    std::map<std::string, Pending> pending_;
};

}  // namespace zedu
