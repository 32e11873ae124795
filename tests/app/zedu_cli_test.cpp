// The executable's options and scripted runs, driven in-process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/store/sqlite_pref_store.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

// Builds the argument array a real main receives: the program name first and a null pointer last,
// which argc does not count. The pointers lead into the strings of args, so args must not change
// or go away until RunApp returns.
int ZeduCliRunZedu(std::vector<std::string> args) {
    args.insert(args.begin(), "zedu");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return RunApp(static_cast<int>(args.size()), argv.data());
}

// Each call overwrites the same scenario.txt in dir, so only the latest script exists. The stream
// closes at the end of its statement, which puts the text on disk before the path is returned.
std::string WriteScript(const test::TempDir& dir, const std::string& text) {
    std::string path = dir / "scenario.txt";
    std::ofstream(path) << text;
    return path;
}

// Reads the saved records straight from the store once the run is over. A store that does not open
// gives an empty list.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& dataDir) {
    auto store = SqlitePrefStore::Open(dataDir);
    return store ? store->List() : std::vector<std::pair<std::string, std::string>>{};
}

TEST(ZeduCli, BadOptionsAndScriptsEndWithStatusTwoAndWriteNothing) {
    test::TempDir dir;
    std::string data = dir / "data";
    EXPECT_EQ(ZeduCliRunZedu({"--no-such-option", "--data-dir", data}), 2);
    EXPECT_EQ(ZeduCliRunZedu({"--headless", "--dt", "-1", "--data-dir", data}), 2);
    // NaN is false in every ordered comparison, so a check such as "not above zero" would let it
    // through, and an infinite number of seconds would never run out.
    for (const char* number : {"nan", "NaN", "-nan", "inf"}) {
        EXPECT_EQ(ZeduCliRunZedu({"--headless", "--dt", number, "--data-dir", data}), 2) << number;
        EXPECT_EQ(ZeduCliRunZedu({"--headless", "--seconds", number, "--data-dir", data}), 2) << number;
    }
    EXPECT_EQ(ZeduCliRunZedu({"--headless", "--seconds", "1", "--data-dir", ""}), 2);
    EXPECT_EQ(ZeduCliRunZedu({"prefs", "list", "--data-dir", ""}), 2);
    EXPECT_EQ(ZeduCliRunZedu({"prefs", "list", "--data-dir="}), 2);
    // The first line of this script is valid and the second is not; the run still has to end with
    // status 2 and no records saved.
    EXPECT_EQ(ZeduCliRunZedu({"--headless", "--script", WriteScript(dir, "wait 1\njump 3\n"), "--data-dir", data}), 2);
    EXPECT_EQ(ZeduCliRunZedu({"--headless", "--script", WriteScript(dir, "wait x\n"), "--data-dir", data}), 2);
    EXPECT_TRUE(Entries(data).empty());
}

// Unlike a malformed script, this one reads well and fails only half a second into the run, when
// the tap finds no such path. By then the game is running, yet it must not save its progress.
TEST(ZeduCli, TapOnAMissingPathFailsAndTheRunLeavesNoTrace) {
    test::TempDir dir;
    std::string data = dir / "data";
    EXPECT_EQ(ZeduCliRunZedu({"--script", WriteScript(dir, "wait 0.5\ntap Canvas/NoSuchPanel/Button\n"), "--data-dir", data}), 2);
    EXPECT_TRUE(Entries(data).empty());
}

TEST(ZeduCli, SecondsRunQuitsAndSavesEveryRecord) {
    test::TempDir dir;
    std::string data = dir / "data";
    EXPECT_EQ(ZeduCliRunZedu({"--headless", "--seconds", "1", "--seed", "3", "--data-dir", data}), 0);
    bool hasGame = false;
    for (auto& [k, v] : Entries(data)) hasGame |= k == "DataGame";
    EXPECT_TRUE(hasGame);
}

TEST(ZeduCli, ScriptWithPauseAndResumeCommitsAtTheEnd) {
    test::TempDir dir;
    std::string data = dir / "data";
    // The script ends the run with its own quit, so no --seconds is given. The pause and resume
    // before it must not keep the final save from happening.
    EXPECT_EQ(ZeduCliRunZedu({"--script", WriteScript(dir, "# start-up, then leave and come back\nwait 3\npause\nresume\nframes 2\nquit\n"),
                   "--data-dir", data}),
              0);
    bool hasGame = false;
    for (auto& [k, v] : Entries(data)) hasGame |= k == "DataGame";
    EXPECT_TRUE(hasGame);
}

TEST(ZeduCli, HelpListsThePrefsCommand) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZeduCliRunZedu({"--help"}), 0);
    std::string help = testing::internal::GetCapturedStdout();
    EXPECT_NE(help.find("zedu prefs list"), std::string::npos) << help;
    EXPECT_NE(help.find("set KEY -"), std::string::npos) << help;
}

TEST(ZeduCli, ReadingPrefsInTheDefaultFolderCreatesNothing) {
    test::TempDir home;
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // A later setenv or unsetenv may invalidate the pointer getenv returned, so the value is
    // copied at once. After that oldXdg only tells whether the variable was set.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string xdg = oldXdg ? oldXdg : "";
    setenv("HOME", home.str().c_str(), 1);
    // With XDG_DATA_HOME out of the way the default data folder is derived from HOME, which now
    // points at an empty temporary folder, so anything created there would show.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ZeduCliRunZedu({"prefs", "list"}), 0);
    EXPECT_EQ(ZeduCliRunZedu({"prefs", "get", "DataGame"}), 1);
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
    setenv("HOME", oldHome.c_str(), 1);
    // Restored only if it was set before; otherwise it stays unset, which is not the same as being
    // empty.
    if (oldXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

}  // namespace
}  // namespace zedu

namespace zedu {
namespace {

// An author's changed copy of the content folder: the game runs on it, and a broken
// document there is reported without stopping the run.
TEST(ZeduCli, ContentDirRunsOnAChangedCopyAndRefusesAMissingFolder) {
    test::TempDir dir;
    std::string data = dir / "data", content = dir / "content";
    EXPECT_EQ(ZeduCliRunZedu({"--headless", "--seconds", "0.1", "--content-dir", dir / "nowhere", "--data-dir", data}), 2);
    EXPECT_TRUE(Entries(data).empty());

    std::filesystem::copy(Application::contentPath(), content, std::filesystem::copy_options::recursive);
    std::string doc = content + "/UI/UILoading.json";
    std::string text;
    {
        // The inner block closes this stream before the same document is opened for writing below.
        std::ifstream in(doc);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto renamed = text;
    // The 6 is the length of "Hint" with its two quotes. The document must contain that name,
    // since replace throws when find returns npos.
    renamed.replace(renamed.find("\"Hint\""), 6, "\"Notice\"");
    std::ofstream(doc) << renamed;
    // The tap goes to the new name, which exists only in the changed copy. Status 0 therefore
    // proves the copy was loaded, and status 2 on the next run that the built-in documents were
    // used again.
    std::string script = WriteScript(dir, "wait 0.5\ntap Canvas/UILoading/Content/Notice\n");
    EXPECT_EQ(ZeduCliRunZedu({"--script", script, "--content-dir", content, "--data-dir", data}), 0);
    // The built-in folder is back for whatever runs next.
    EXPECT_EQ(ZeduCliRunZedu({"--script", script, "--data-dir", data}), 2);

    // Every panel document broken: each is reported, and the game still runs.
    std::ofstream(doc) << text.substr(0, text.size() / 2);
    // Three kinds of damage are covered: text cut off halfway that no longer parses, a value of
    // the wrong type, and a root that is not an object.
    std::ofstream(content + "/Ads/UIRewardAd.json") << "{\"name\": 7}";
    std::ofstream(content + "/Ads/AdOverlay.json") << "[]";
    // Empties the log so that the messages found below can only come from the run that follows.
    Log::Clear();
    EXPECT_EQ(ZeduCliRunZedu({"--headless", "--seconds", "0.5", "--content-dir", content, "--data-dir", data}), 0);
    // Each report names the document; when the JSON itself is valid it also gives the path of the
    // offending value, with / for the root, and what was expected and found there.
    EXPECT_TRUE(Log::Contains("content/UI/UILoading.json: not valid JSON"));
    EXPECT_TRUE(Log::Contains("content/Ads/UIRewardAd.json: /name: expected a string, found 7"));
    EXPECT_TRUE(Log::Contains("content/Ads/AdOverlay.json: /: expected an object, found []"));
}

}  // namespace
}  // namespace zedu
