// `puzzle solve` in a scripted run of the whole game, as automation plays it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/game_app.h"
#include "platform/store/sqlite_pref_store.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

// Writes the script and runs the app on it inside this process. argv points into the strings of
// args, so args must be complete before the pointers are taken and must outlive the run; the
// closing nullptr is not counted in argc.
int RunScript(const test::TempDir& dir, const std::string& data, const std::string& script) {
    const std::string path = dir / "scenario.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // RunApp reads it.
    std::ofstream(path) << script;
    std::vector<std::string> args{"zedu", "--headless", "--seed", "4", "--data-dir", data, "--script", path};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return RunApp(static_cast<int>(args.size()), argv.data());
}

// An empty result means either that the store did not open or that the key is absent; the caller's
// search then fails in both cases.
std::string Stored(const std::string& data, const std::string& key) {
    auto store = SqlitePrefStore::Open(data);
    if (!store) return {};
    for (auto& [k, v] : store->List())
        if (k == key) return v;
    return {};
}

TEST(PuzzleScenario, SolveFinishesTheBoardOnScreenAndTheResultIsKept) {
    test::TempDir dir;
    const std::string data = dir / "data";
    ASSERT_EQ(RunScript(dir, data,
                        "await Canvas/UIHome/Content 20\n"
                        "tap Canvas/UIHome/Content/Buttons/ButtonPuzzle\n"
                        "tap Canvas/UIPuzzle/Content/Levels/List/Grid/ButtonPuzzleLevel2\n"
                        "puzzle solve\n"
                        "await Canvas/UIPuzzle/Content/Levels 10\n"
                        "wait 2\n"),
              0);
    const std::string game = Stored(data, "DataGame");
    const auto at = game.find("\"listPuzzleData\":[-1,");
    ASSERT_NE(at, std::string::npos) << game;
    // The text searched for is 21 characters long and ends after level 1's -1, so the number read
    // here is the second entry.
    EXPECT_GT(std::stoi(game.substr(at + 21)), 0) << game;  // level 2 has a best result
}

TEST(PuzzleScenario, SolveWithoutABoardEndsTheRunWithStatusTwo) {
    test::TempDir dir;
    const std::string data = dir / "data";
    EXPECT_EQ(RunScript(dir, data, "await Canvas/UIHome/Content 20\npuzzle solve\n"), 2);
}

}  // namespace
}  // namespace zedu
