/*
 * Keeps preferences in one SQLite table with a row per key. Opening goes through OpenChecked(),
 * which tests the file, and Prepare(), which compiles the four statements that reads and writes
 * then share; a damaged file is renamed and the opening tried once more. Each call binds a shared
 * statement, steps it and lets StmtUse reset it on the way out. Successful changes end with
 * DataFolderWritten(), and failures are logged with SQLite's own message, which has to be read
 * before another call on the connection replaces it.
 */
#include "platform/store/sqlite_pref_store.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/base/data_folder_sync.h"
#include "platform/base/log.h"

namespace zedu {
namespace fs = std::filesystem;

namespace {

// A database that is busy in another process may wait this long before a call gives up.
constexpr int kBusyTimeoutMs = 2000;

// Damaged lets Open() move an existing file aside and retry; Failed ends the attempt with the file
// left in place.
enum class OpenOutcome { Ok, Damaged, Failed };

// The file is not a database we can trust: move it aside and start afresh. Every other
// failure (locked, no permission, disk full) leaves the file alone.
bool IsDamage(int rc) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Resets a statement and drops its bindings when a call is done with it.
struct StmtUse {
    sqlite3_stmt* stmt;
    // The statements outlive each call. One left on a row would keep its read transaction open and
    // refuse the next bind, so this must run on every return path.
    ~StmtUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

bool BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // The explicit size keeps NUL bytes inside the text, and SQLITE_TRANSIENT makes SQLite copy
    // it, so the caller's string need not outlive the bind.
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    if (sqlite3_column_type(stmt, col) == SQLITE_INTEGER)
        return std::to_string(sqlite3_column_int64(stmt, col));
    // Text is fetched before its size, because this call may convert the value and the byte count
    // then refers to the converted form. A NULL value yields a null pointer, returned as empty
    // text.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    int n = sqlite3_column_bytes(stmt, col);
    return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
}

// A database file starts with this; an empty file is a new database.
bool HasDatabaseHeader(const std::string& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating NUL: 16 bytes
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return true;  // cannot tell; let SQLite say what is wrong
    char head[sizeof kMagic] = {};
    std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // Zero bytes pass as a new database, while a file of 1 to 15 bytes is too short for the header
    // and is refused.
    return n == 0 || (n == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0);
}

// Opens `path` and checks that it is a sound database; `problem` says what is wrong if not.
OpenOutcome OpenChecked(const std::string& path, sqlite3*& db, std::string& problem) {
    db = nullptr;
    // Caught before SQLite opens it: closing a connection may rewrite the files that go with it.
    if (!HasDatabaseHeader(path)) {
        problem = "not a database file";
        return OpenOutcome::Damaged;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still hands back a connection, which holds the message and has to
        // be closed; without one, the text comes from the code alone.
        problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        db = nullptr;
        return OpenOutcome::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // `what` is a string of its own, so SQLite's message is copied before closing the connection
    // frees it.
    auto fail = [&](int code, std::string what) {
        problem = std::move(what);
        sqlite3_close_v2(db);
        db = nullptr;
        return IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    };

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    std::string verdict;
    // A sound database gives the single row "ok"; otherwise each row describes a problem. The
    // first one is kept for the log, but stepping goes on to the end so that `rc` shows whether
    // the check itself completed.
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        std::string row = ColumnText(check, 0);
        if (row != "ok" && verdict.empty()) verdict = row;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db));
    if (!verdict.empty()) {
        for (char& c : verdict)
            if (c == '\n' || c == '\r') c = ' ';
        // The check ran without an SQLite error, so the code is supplied here to have IsDamage()
        // answer true.
        return fail(SQLITE_CORRUPT, "integrity check failed: " + verdict);
    }

    // A crash between writes then leaves the last complete transaction, never half of one.
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    // No declared type on `value`: integers stay integers and text stays text.
    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    return OpenOutcome::Ok;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Renames the database and its companion files to `path`.corrupt-STAMP[-N]; returns the new name.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    // The stamp has one-second resolution, so a second move within the same second finds the name
    // taken and gets "-2", the next "-3".
    std::string base = path + ".corrupt-" + Timestamp();
    aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    // The main file goes first: if it cannot be renamed, its companions are still in place beside
    // it.
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The log and index of a damaged database belong with it, not with the fresh one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string companion = path + suffix;
        if (fs::exists(fs::symlink_status(companion, ec))) fs::rename(companion, aside + suffix, ec);
    }
    return true;
}

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Error("prefs: data folder " + dir + " does not exist or is not a folder");
        return nullptr;
    }
    std::string path = (fs::path(dir) / kFileName).string();
    // Must be asked before OpenChecked(), which creates a missing file.
    bool existed = fs::exists(fs::symlink_status(path, ec));

    // The second round is reached only after a damaged file was moved aside, and it never moves
    // anything itself.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        std::string problem;
        OpenOutcome outcome = OpenChecked(path, db, problem);
        if (outcome == OpenOutcome::Ok) {
            // From here the store owns `db`, and destroying the store closes it.
            std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(db, path));
            // CREATE TABLE IF NOT EXISTS accepts a `prefs` table of another layout, for instance
            // one without `value`; compiling the statements is what exposes it.
            if (store->Prepare()) return store;
            // Copied before reset() closes the connection that holds the message.
            problem = std::string("not a preference database: ") + sqlite3_errmsg(db);
            store.reset();
            outcome = OpenOutcome::Damaged;
        }
        if (outcome == OpenOutcome::Failed || !existed || attempt > 0) {
            Log::Error("prefs: cannot open " + path + ": " + problem);
            return nullptr;
        }
        std::string aside, error;
        if (!MoveAside(path, aside, error)) {
            Log::Error("prefs: " + path + " is damaged (" + problem + ") and cannot be moved aside: " + error);
            return nullptr;
        }
        Log::Error("prefs: " + path + " is damaged (" + problem + "); moved it aside to " + aside +
                   " and started a fresh database");
        existed = false;
    }
    return nullptr;
}

SqlitePrefStore::~SqlitePrefStore() {
    // Statements are finalized before their connection closes. Those that Prepare() never reached
    // are still null, which SQLite ignores.
    for (sqlite3_stmt* s : {select_, upsert_, delete_, list_}) sqlite3_finalize(s);
    sqlite3_close_v2(db_);
}

bool SqlitePrefStore::Prepare() {
    auto prep = [&](const char* sql, sqlite3_stmt*& out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) == SQLITE_OK;
    };
    // Stops at the first statement that does not compile. The upsert replaces the value of an
    // existing key, so a key has one row whether it was last written as text or as an integer.
    return prep("SELECT value FROM prefs WHERE key = ?1", select_) &&
           prep("INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                upsert_) &&
           prep("DELETE FROM prefs WHERE key = ?1", delete_) &&
           prep("SELECT key, value FROM prefs ORDER BY key", list_);
}

bool SqlitePrefStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SqlitePrefStore::LogFailure(const char* what, const std::string& key) const {
    Log::Error(std::string("prefs: cannot ") + what + " '" + key + "' in " + path_ + ": " + sqlite3_errmsg(db_));
}

bool SqlitePrefStore::HasKey(const std::string& key) const {
    StmtUse use{select_};
    if (!BindText(select_, 1, key)) return false;
    int rc = sqlite3_step(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key);
    // A failed read also gives false, so false alone does not prove that the key is absent.
    return rc == SQLITE_ROW;
}

std::optional<std::string> SqlitePrefStore::GetString(const std::string& key) const {
    StmtUse use{select_};
    if (!BindText(select_, 1, key)) return std::nullopt;
    int rc = sqlite3_step(select_);
    // A value stored by SetInt() comes back as decimal text, 42 as "42".
    if (rc == SQLITE_ROW) return ColumnText(select_, 0);
    if (rc != SQLITE_DONE) LogFailure("read", key);
    return std::nullopt;
}

std::optional<std::int64_t> SqlitePrefStore::GetInt(const std::string& key) const {
    StmtUse use{select_};
    if (!BindText(select_, 1, key)) return std::nullopt;
    int rc = sqlite3_step(select_);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) LogFailure("read", key);
        return std::nullopt;
    }
    // The type is asked before ColumnText(), whose conversion could change the answer.
    if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) return sqlite3_column_int64(select_, 0);
    std::string text = ColumnText(select_, 0);
    std::int64_t n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number that fits: "42" gives 42, while "42x", " 42", empty text and
    // 9223372036854775808 give none.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return n;
}

bool SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
    StmtUse use{upsert_};
    // Outside an explicit transaction the step commits by itself, so SQLITE_DONE means the row is
    // stored.
    if (!BindText(upsert_, 1, key) || !BindText(upsert_, 2, value) || sqlite3_step(upsert_) != SQLITE_DONE) {
        LogFailure("write", key);
        return false;
    }
    DataFolderWritten();
    return true;
}

bool SqlitePrefStore::SetInt(const std::string& key, std::int64_t value) {
    StmtUse use{upsert_};
    if (!BindText(upsert_, 1, key) || sqlite3_bind_int64(upsert_, 2, value) != SQLITE_OK ||
        sqlite3_step(upsert_) != SQLITE_DONE) {
        LogFailure("write", key);
        return false;
    }
    DataFolderWritten();
    return true;
}

bool SqlitePrefStore::DeleteKey(const std::string& key) {
    StmtUse use{delete_};
    if (!BindText(delete_, 1, key) || sqlite3_step(delete_) != SQLITE_DONE) {
        LogFailure("delete", key);
        return false;
    }
    // Deleting an absent key is no error, but it returns false, unlogged, and reports no write.
    if (sqlite3_changes(db_) == 0) return false;
    DataFolderWritten();
    return true;
}

bool SqlitePrefStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (entries.empty()) return true;
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not
    // halfway through the entries.
    if (!Exec("BEGIN IMMEDIATE")) {
        LogFailure("write", entries.front().first);
        return false;
    }
    for (const auto& [key, value] : entries) {
        // Scoped to one entry, so the statement is reset before the next bind and before COMMIT. A
        // key listed twice ends with its last value.
        StmtUse use{upsert_};
        if (!BindText(upsert_, 1, key) || !BindText(upsert_, 2, value) || sqlite3_step(upsert_) != SQLITE_DONE) {
            // Logged before ROLLBACK, which would replace the error message.
            LogFailure("write", key);
            Exec("ROLLBACK");
            return false;
        }
    }
    if (!Exec("COMMIT")) {
        LogFailure("write", entries.front().first);
        // A COMMIT refused as busy leaves the transaction open, and the next BEGIN would then
        // fail.
        Exec("ROLLBACK");
        return false;
    }
    DataFolderWritten();
    return true;
}

std::vector<std::pair<std::string, std::string>> SqlitePrefStore::List() const {
    std::vector<std::pair<std::string, std::string>> out;
    StmtUse use{list_};
    int rc;
    while ((rc = sqlite3_step(list_)) == SQLITE_ROW) out.emplace_back(ColumnText(list_, 0), ColumnText(list_, 1));
    // After an error the rows read so far are still returned.
    if (rc != SQLITE_DONE) Log::Error("prefs: cannot list " + path_ + ": " + sqlite3_errmsg(db_));
    return out;
}

std::unique_ptr<PrefStore> OpenPrefStore(const std::string& dir) {
    std::error_code ec, ignored;
    fs::create_directories(dir, ec);
    // An error is overlooked if the folder is there anyway. The second error code keeps the first
    // one's message intact for the log.
    if (ec && !fs::is_directory(dir, ignored)) Log::Error("prefs: cannot create data folder " + dir + ": " + ec.message());
    else if (auto store = SqlitePrefStore::Open(dir)) return store;
    Log::Error("prefs: using an in-memory store instead; nothing will be kept after this run");
    return std::make_unique<MemoryPrefStore>();
}

}  // namespace zedu
