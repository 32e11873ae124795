#pragma once
// The preference store on the device: one SQLite database file in the data folder.
#include <memory>
#include <string>

#include "platform/store/pref_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zedu {

class SqlitePrefStore : public PrefStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens or creates `dir`/prefs.sqlite3 (the folder must exist). A file that is not a
    // database, or fails its integrity check, is moved aside and a fresh database started.
    // nullptr, logged, when no database can be used at all.
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& dir);

    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    std::optional<std::int64_t> GetInt(const std::string& key) const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetInt(const std::string& key, std::int64_t value) override;
    bool DeleteKey(const std::string& key) override;
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;
    std::vector<std::pair<std::string, std::string>> List() const override;

    const std::string& path() const { return path_; }

private:
    SqlitePrefStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    // false when the file is not one of our databases (layout or statements do not fit).
    bool Prepare();
    bool Exec(const char* sql);
    void LogFailure(const char* what, const std::string& key) const;

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* list_ = nullptr;
};

// Creates `dir` if needed and opens the database there; when that cannot be done the game
// still runs, on an in-memory store that keeps nothing after the run (logged).
std::unique_ptr<PrefStore> OpenPrefStore(const std::string& dir);

}  // namespace zedu
