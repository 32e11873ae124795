/*
 * Runs the preference store against real SQLite files: single values, batches, reopening, damaged
 * files and a folder that cannot be used. Every test has its own temporary folder, so the log is
 * the one thing they share, and tests that read it clear it first. Much depends on when a store is
 * closed, because its entries must be complete in the main file before a test damages or reopens
 * it. Recovery is judged from outside, by the files left in the folder and the lines logged, as
 * well as through the new store.
 */
#include "platform/store/sqlite_pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/base/log.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Binary mode keeps the bytes as they are, which the comparison of damaged files relies on. A file
// that cannot be opened reads as empty.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller opens a store on it.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Files in `dir` named like a database moved aside: prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS.
std::vector<std::string> MovedAside(const TempDir& dir) {
    // The whole name has to match, so a log file moved along with its database, which ends in
    // -wal, is not counted. The optional last number allows for a name that carries a counter
    // after the time.
    static const std::regex kName(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (std::regex_match(e.path().filename().string(), kName)) out.push_back(e.path().string());
    return out;
}

TEST(SqlitePrefStore, RoundTripsStringsAndIntegers) {
    TempDir dir;
    auto store = SqlitePrefStore::Open(dir.str());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->GetString("a"));

    EXPECT_TRUE(store->SetString("b", "hello"));
    // Too large for 32 bits, so a store that narrowed its integers would fail here.
    EXPECT_TRUE(store->SetInt("a", -9000000000LL));
    EXPECT_TRUE(store->SetString("c", "42"));
    EXPECT_TRUE(store->SetString("b", "again"));  // replaces

    EXPECT_EQ(store->GetString("b"), "again");
    EXPECT_EQ(store->GetInt("a"), -9000000000LL);
    EXPECT_EQ(store->GetString("a"), "-9000000000");
    // Numbers and text convert both ways: an integer reads back as its decimal text, and text made
    // of digits reads as an integer.
    EXPECT_EQ(store->GetInt("c"), 42);
    EXPECT_FALSE(store->GetInt("b"));  // text that is not a number
    // The keys were written as b, a, c and are listed in key order, with b present once although
    // it was set twice.
    EXPECT_EQ(store->List(), (std::vector<std::pair<std::string, std::string>>{
                                 {"a", "-9000000000"}, {"b", "again"}, {"c", "42"}}));

    EXPECT_TRUE(store->DeleteKey("b"));
    // The result tells whether an entry was removed, so a second deletion of the same key returns
    // false.
    EXPECT_FALSE(store->DeleteKey("b"));
    EXPECT_FALSE(store->HasKey("b"));
}

TEST(SqlitePrefStore, StoresKeysAndValuesLiterally) {
    TempDir dir;
    auto store = SqlitePrefStore::Open(dir.str());
    ASSERT_TRUE(store);
    // Each text serves as key and as part of its value. The one with a zero byte gives its length,
    // 3 + 1 + 6 = 10, because a plain literal would end at the zero; the empty string must work as
    // a key too.
    const std::vector<std::string> texts = {
        "'; DROP TABLE prefs; --",
        "\" OR 1=1 --",
        "O'Brien",
        "?1 ?2 :name @x $y",
        "%_*",
        "{\"a\":[1,\"b\\\"c\"]}",
        "Zedu \xC3\xA9 \xE2\x9C\x93",
        std::string("nul\0inside", 10),
        "",
    };
    for (const auto& t : texts) ASSERT_TRUE(store->SetString(t, t + "|v"));
    for (const auto& t : texts) EXPECT_EQ(store->GetString(t), t + "|v") << t;
    // Equal sizes show that no two keys were merged, for example by cutting one short at its zero
    // byte.
    EXPECT_EQ(store->List().size(), texts.size());

    // A key that looks like a pattern or SQL touches only itself.
    EXPECT_TRUE(store->DeleteKey("%_*"));
    EXPECT_EQ(store->List().size(), texts.size() - 1);
    EXPECT_TRUE(store->HasKey("'; DROP TABLE prefs; --"));
}

TEST(SqlitePrefStore, ReopenKeepsEntries) {
    TempDir dir;
    {
        // The inner scope destroys this store before the next one opens, so what is read below
        // comes from the disk.
        auto store = SqlitePrefStore::Open(dir.str());
        ASSERT_TRUE(store);
        store->SetString("DataGame", "{\"levelHighest\":7}");
        store->SetInt("remote_ad_spacing", 45);
        ASSERT_TRUE(store->SetStrings({{"x", "1"}, {"y", "2"}}));
        // Writes go through the write-ahead log.
        EXPECT_TRUE(fs::exists(dir / "prefs.sqlite3-wal"));
    }
    auto store = SqlitePrefStore::Open(dir.str());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("DataGame"), "{\"levelHighest\":7}");
    EXPECT_EQ(store->GetInt("remote_ad_spacing"), 45);
    EXPECT_EQ(store->GetString("y"), "2");
    EXPECT_TRUE(MovedAside(dir).empty());
}

// A batch that fails midway must leave no trace, neither the entries before the refused one nor
// those after it.
TEST(SqlitePrefStore, SetStringsIsAllOrNothing) {
    TempDir dir;
    auto store = SqlitePrefStore::Open(dir.str());
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetString("a", "old-a"));

    // Make the database itself refuse one key, as a full disk or a constraint would mid-way.
    sqlite3* raw = nullptr;
    // A second connection to the same file. The trigger it creates is kept in the database, so it
    // also acts on the inserts made by the store that is already open.
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &raw), SQLITE_OK);
    // ABORT undoes only the failing statement and leaves earlier ones in the transaction standing,
    // so the store has to roll the batch back itself.
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'bad' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    // The refused key stands third: a and b are written before it and must be undone, and c must
    // not be written after it.
    EXPECT_FALSE(store->SetStrings({{"a", "new-a"}, {"b", "new-b"}, {"bad", "x"}, {"c", "new-c"}}));
    EXPECT_EQ(store->GetString("a"), "old-a");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));

    // The store is still usable afterwards, and a batch without the refused key goes through.
    EXPECT_TRUE(store->SetStrings({{"a", "new-a"}, {"b", "new-b"}}));
    EXPECT_EQ(store->GetString("a"), "new-a");
    EXPECT_EQ(store->GetString("b"), "new-b");
}

// Damage done to a closed database file before the next open.
struct Damage {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*apply)(const std::string& path);
};

// Returns nothing because ASSERT_TRUE needs a void function. The store closes on return, which
// leaves the file ready to be damaged.
void FillDatabase(const std::string& dir) {
    auto store = SqlitePrefStore::Open(dir);
    ASSERT_TRUE(store);
    std::vector<std::pair<std::string, std::string>> entries;
    // 300 values of 400 bytes make 120000 bytes, so the file is long enough for the truncation and
    // the overwritten range below to strike stored entries.
    for (int i = 0; i < 300; ++i) entries.emplace_back("key" + std::to_string(i), std::string(400, 'a' + i % 26));
    ASSERT_TRUE(store->SetStrings(entries));
}

class SqlitePrefStoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SqlitePrefStoreDamage, MovesTheFileAsideAndStartsFresh) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    FillDatabase(dir.str());
    ASSERT_FALSE(fs::exists(path + "-wal"));  // checkpointed on close: the damage hits real data
    GetParam().apply(path);
    // Taken after the damage and before the open, to prove that the file is moved aside byte for
    // byte and not repaired or rewritten.
    const std::string damaged = ReadFile(path);

    Log::Clear();
    auto store = SqlitePrefStore::Open(dir.str());
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->List().empty());

    auto aside = MovedAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    auto lines = Log::Lines();
    int mentions = 0;
    // One line has to name both the damaged file and its new place, and it may be logged only
    // once.
    for (const auto& l : lines)
        if (l.find(path + " is damaged") != std::string::npos && l.find(aside[0]) != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1);

    // The fresh database works and lasts.
    ASSERT_TRUE(store->SetString("k", "v"));
    // Closes the store before the next open; assigning directly would open the second while the
    // first still held the file.
    store.reset();
    store = SqlitePrefStore::Open(dir.str());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("k"), "v");
    // Still one: the second open accepted the fresh database and moved nothing.
    EXPECT_EQ(MovedAside(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefStoreDamage,
    ::testing::Values(
        Damage{"Garbage", [](const std::string& p) { WriteFile(p, std::string(5000, 'z') + " not a database"); }},
        Damage{"Truncated",
               [](const std::string& p) { fs::resize_file(p, fs::file_size(p) * 2 / 5); }},
        Damage{"OverwrittenPages",
               [](const std::string& p) {
                   // Opening for both reading and writing keeps the existing contents; an output
                   // stream alone would empty the file.
                   std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
                   // Overwrites 16384 bytes from offset 12288 and leaves the header in front of
                   // them intact, so the file still looks like a database at first.
                   f.seekp(4096 * 3);
                   std::string junk(4096 * 4, '\xA5');
                   f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
               }},
        // Readable, but its own bookkeeping does not add up: only the integrity check sees it.
        Damage{"FreelistCount",
               [](const std::string& p) {
                   std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
                   // In SQLite's file format the four bytes at offset 36 hold the number of free
                   // pages, high byte first, so this claims five.
                   f.seekp(36);
                   f.write("\0\0\0\5", 4);
               }},
        Damage{"Header", [](const std::string& p) {
                   std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
                   // Replaces just the 16 bytes of SQLite's signature; the last letter of the text
                   // is not written.
                   f.write("NOT SQLITE AT ALL", 16);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefStore, DamagedLogFilesGoAsideWithTheirDatabase) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    WriteFile(path, std::string(3000, 'q'));
    WriteFile(path + "-wal", std::string(3000, 'w'));
    auto store = SqlitePrefStore::Open(dir.str());
    ASSERT_TRUE(store);
    auto aside = MovedAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    // The log keeps its suffix behind the new name, so it still pairs with the database it belongs
    // to.
    EXPECT_EQ(ReadFile(aside[0] + "-wal"), std::string(3000, 'w'));
}

TEST(SqlitePrefStore, UnusableFolderFallsBackToMemory) {
    TempDir dir;
    // A folder cannot be made under a plain file, whatever the permissions.
    WriteFile(dir / "file", "x");
    const std::string bad = (dir.path() / "file" / "data").string();

    Log::Clear();
    // Open reports failure with a null store; falling back to memory is the work of OpenPrefStore.
    EXPECT_FALSE(SqlitePrefStore::Open(bad));
    auto store = OpenPrefStore(bad);
    ASSERT_TRUE(store);
    EXPECT_NE(dynamic_cast<MemoryPrefStore*>(store.get()), nullptr);
    EXPECT_TRUE(Log::Contains(bad));
    EXPECT_TRUE(Log::Contains("in-memory store"));
    EXPECT_TRUE(store->SetString("k", "v"));
    EXPECT_EQ(store->GetString("k"), "v");
}

TEST(SqlitePrefStore, FactoryCreatesTheFolder) {
    TempDir dir;
    const std::string nested = (dir.path() / "a" / "b").string();
    {
        auto store = OpenPrefStore(nested);
        ASSERT_TRUE(store);
        EXPECT_EQ(dynamic_cast<MemoryPrefStore*>(store.get()), nullptr);
        store->SetString("k", "v");
    }
    EXPECT_TRUE(fs::exists(fs::path(nested) / "prefs.sqlite3"));
    // The first store is gone by now, so the value can only come from the file.
    EXPECT_EQ(OpenPrefStore(nested)->GetString("k"), "v");
}

}  // namespace
}  // namespace zedu
