/*
 * Runs the prefs command in-process on string streams and checks its exit status, both outputs and
 * what it leaves on disk. RunPrefs gathers those results for one call, and each test gives it a
 * temporary folder as the data folder. Where the command alone would not prove enough, a test
 * opens SqlitePrefStore on the same folder to plant or read back a value. Status 0 is success, 1 a
 * missing key or a database that cannot be opened, 2 wrong use.
 */
#include "app/prefs_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/store/sqlite_pref_store.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

struct PrefsCommandOutcome {
    int status;
    std::string out, err;
};

PrefsCommandOutcome RunPrefs(const std::string& dir, std::vector<std::string> args, const std::string& input = {}) {
    std::ostringstream out, err;
    std::istringstream in(input);
    int status = RunPrefsCommand(args, dir, out, err, in);
    return {status, out.str(), err.str()};
}

TEST(PrefsCommand, SetsGetsListsAndDeletes) {
    test::TempDir dir;
    EXPECT_EQ(RunPrefs(dir.str(), {"set", "b", "two words"}).status, 0);
    EXPECT_EQ(RunPrefs(dir.str(), {"set", "a", R"({"x":"y"})"}).status, 0);
    // The temporary store is gone at the end of this statement, before the next command opens the
    // same database.
    SqlitePrefStore::Open(dir.str())->SetInt("c", 45);

    EXPECT_EQ(RunPrefs(dir.str(), {"get", "b"}).out, "two words\n");
    PrefsCommandOutcome list = RunPrefs(dir.str(), {"list"});
    EXPECT_EQ(list.status, 0);
    // Entries come in key order, not in the order they were set (b went in before a), and the
    // integer prints as plain decimal text.
    EXPECT_EQ(list.out, "a\t{\"x\":\"y\"}\nb\ttwo words\nc\t45\n");

    EXPECT_EQ(RunPrefs(dir.str(), {"delete", "b"}).status, 0);
    PrefsCommandOutcome missing = RunPrefs(dir.str(), {"get", "b"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);
    EXPECT_EQ(RunPrefs(dir.str(), {"delete", "b"}).status, 1);
    EXPECT_EQ(RunPrefs(dir.str(), {"list"}).out, "a\t{\"x\":\"y\"}\nc\t45\n");
}

TEST(PrefsCommand, WrongUseSaysSoAndTouchesNothing) {
    test::TempDir dir;
    const std::string data = dir / "data";
    const std::vector<std::vector<std::string>> uses = {
        {}, {"frobnicate"}, {"get"}, {"get", "a", "b"}, {"set", "k"}, {"list", "x"}, {"delete"}, {"LIST"},
        {"get", ""}, {"set", "", "v"}, {"delete", ""}};
    for (const auto& args : uses) {
        PrefsCommandOutcome r = RunPrefs(data, args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
    // The folder did not exist beforehand, so its absence shows that wrong use is turned down
    // before a store is created.
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(PrefsCommand, FailsWhenNoDatabaseCanBeOpened) {
    test::TempDir dir;
    // A regular file sits where a parent folder is needed, so file/data cannot be created whatever
    // the user's permissions.
    std::ofstream(dir / "file") << "x";
    PrefsCommandOutcome r = RunPrefs((dir.path() / "file" / "data").string(), {"set", "k", "v"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot open"), std::string::npos);
}

TEST(PrefsCommand, ListShowsEveryEntryOnOneLine) {
    test::TempDir dir;
    auto store = SqlitePrefStore::Open(dir.str());
    // The explicit length of 17 keeps the bytes after the embedded NUL, where a plain literal
    // would be cut off.
    store->SetString("k\tey", std::string("line\none\ttab\0nul\r", 17));
    store.reset();
    PrefsCommandOutcome list = RunPrefs(dir.str(), {"list"});
    // The only raw tab left is the one between key and value; the key's own tab is written as a
    // backslash and a t.
    EXPECT_EQ(list.out, "k\\tey\tline\\none\\ttab\\0nul\\r\n");
}

TEST(PrefsCommand, SetWithADashReadsTheValueFromStandardInput) {
    test::TempDir dir;
    const std::string big(300 * 1024, 'v');  // past what one argument may hold
    EXPECT_EQ(RunPrefs(dir.str(), {"set", "big", "-"}, big + "\n").status, 0);
    EXPECT_EQ(SqlitePrefStore::Open(dir.str())->GetString("big"), big);  // the final newline is dropped
    // Just one newline is dropped: of the three at the ends of these lines, two are stored.
    EXPECT_EQ(RunPrefs(dir.str(), {"set", "two", "-"}, "a\nb\n\n").status, 0);
    EXPECT_EQ(SqlitePrefStore::Open(dir.str())->GetString("two"), "a\nb\n");
}

TEST(PrefsCommand, ReadingAFolderWithoutAStoreCreatesNothing) {
    test::TempDir dir;
    const std::string data = dir / "data";
    EXPECT_EQ(RunPrefs(data, {"list"}).status, 0);
    EXPECT_EQ(RunPrefs(data, {"get", "DataGame"}).status, 1);
    EXPECT_EQ(RunPrefs(data, {"delete", "DataGame"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(data));
    // The second case is a folder that exists but holds no store: listing it must not leave a new
    // database file behind.
    std::filesystem::create_directories(data);
    EXPECT_EQ(RunPrefs(data, {"list"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(data));
}

}  // namespace
}  // namespace zedu
