/*
 * Tests an analytics client that queues entries and writes them to a file as one JSON object per
 * line. Logging returns nothing to check, so the tests flush or destroy the client first and then
 * read the file back, or ask how many entries were dropped. The check of the sink answers through
 * a continuation, which needs a flush and then an engine frame. A fixed clock makes the time in
 * each line predictable.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "platform/services/file_analytics_service.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// A file that does not exist gives an empty list, the same as an empty file.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class FileAnalyticsTest : public ::testing::Test {
protected:
    FileAnalyticsTest() {
        WallClock::SetSource([this] { return now; });
    }
    ~FileAnalyticsTest() override { WallClock::SetSource(nullptr); }

    // Flushing first lets the check finish, and the frame then delivers its answer. If none came,
    // the empty optional equals no status and the caller's comparison fails.
    std::optional<DependencyStatus> Check(FileAnalyticsService& s) {
        std::optional<DependencyStatus> status;
        s.CheckAndFixDependenciesAsync([&](DependencyStatus st) { status = st; });
        s.Flush();
        engine.Step();
        return status;
    }

    test::TestEngine engine;
    test::TempDir dir;
    WallTime now = WallClock::MakeLocal(2026, 12, 23, 15, 4, 5);
};

TEST_F(FileAnalyticsTest, WritesOneLinePerEntryInWireOrder) {
    AnalyticsSettings settings;
    settings.logFile = dir / "a.jsonl";
    FileAnalyticsService s(settings);
    EXPECT_EQ(Check(s), DependencyStatus::Available);
    s.LogEvent("ad_status", {{"action_name", "_force_ads"}, {"status_Ad_position", "NextStage"},
                             {"status_result", "_fail"}, {"status_internet", "_yes"}});
    s.LogEvent("fs_level_up_8_d0");
    s.SetUserProperty("unlock_level", "7");
    // "z" stands before "bad" on purpose: the line must keep the order given and not sort the
    // names. The explicit length of 1 makes a string of the single byte 0xFF.
    s.LogEvent("game_outfits", {{"outfit_name", ""}, {"z", "\"quoted\"\n"}, {"bad", std::string("\xff", 1)}});
    s.Flush();

    // Built with the service's own format because the zone offset at its end depends on the
    // machine.
    const std::string t = WallClock::FormatIso8601(now);
    auto lines = ReadLines(settings.logFile);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"time":")" + t +
                            R"(","kind":"event","name":"ad_status","params":{"action_name":"_force_ads",)"
                            R"("status_Ad_position":"NextStage","status_result":"_fail","status_internet":"_yes"}})");
    EXPECT_EQ(lines[1], R"({"time":")" + t + R"(","kind":"event","name":"fs_level_up_8_d0","params":{}})");
    // A user property shares the shape of an event, with its value as the single parameter
    // "value".
    EXPECT_EQ(lines[2], R"({"time":")" + t + R"(","kind":"user_property","name":"unlock_level","params":{"value":"7"}})");
    // Escaped, and a byte that is not UTF-8 replaced rather than losing the line.
    EXPECT_EQ(lines[3], R"({"time":")" + t +
                            R"(","kind":"event","name":"game_outfits","params":{"outfit_name":"","z":"\"quoted\"\n",)"
                            "\"bad\":\"\xEF\xBF\xBD\"}}");
    // The first 19 characters are the local date and time and end before the offset, so they are
    // the same in any zone.
    EXPECT_EQ(t.substr(0, 19), "2026-12-23T15:04:05");
}

TEST_F(FileAnalyticsTest, AppendsAcrossInstancesAndWritesEverythingOnDestruction) {
    AnalyticsSettings settings;
    settings.logFile = dir / "sub/dir/a.jsonl";  // folders are made as needed
    {
        FileAnalyticsService s(settings);
        s.LogEvent("one");
    }
    {
        FileAnalyticsService s(settings);
        // No flush follows: the destructor alone has to write the whole queue before it returns.
        for (int i = 0; i < 1000; ++i) s.LogEvent("two");
    }
    // 1 + 1000 lines: the second client added to the file of the first and did not start it over.
    EXPECT_EQ(ReadLines(settings.logFile).size(), 1001u);
}

TEST_F(FileAnalyticsTest, UnwritableSinkFailsTheCheck) {
    std::filesystem::create_directories(dir / "folder");
    // The temporary stream closes at once, leaving a plain file where the second case needs a
    // folder.
    std::ofstream(dir / "plain") << "x";
    struct Case { std::string path; DependencyStatus expected; };
    const Case cases[] = {
        {dir / "folder", DependencyStatus::UnavailableOther},                     // a folder, not a file
        {dir / "plain/a.jsonl", DependencyStatus::UnavailableOther},  // below a file
    };
    for (const Case& c : cases) {
        AnalyticsSettings settings;
        settings.logFile = c.path;
        FileAnalyticsService s(settings);
        EXPECT_EQ(Check(s), c.expected) << c.path;
        // A failed check does not stop the caller from logging; the entry is accepted, cannot be
        // written and is counted as dropped once flushed.
        s.LogEvent("lost");
        s.Flush();
        EXPECT_EQ(s.dropped(), 1u);
    }
    // No data folder and no file named: there is nowhere to write.
    Application::SetPersistentDataPath("");
    FileAnalyticsService none;
    // Having no place at all is told apart from a place that refuses to be written.
    EXPECT_EQ(Check(none), DependencyStatus::UnavailableMissing);
}

TEST_F(FileAnalyticsTest, DefaultSinkIsInTheDataFolder) {
    Application::SetPersistentDataPath(dir.str());
    FileAnalyticsService s;
    EXPECT_EQ(s.path(), dir / "analytics.jsonl");
    // The data path belongs to the whole process, so it is cleared for the tests that follow.
    Application::SetPersistentDataPath("");
}

TEST_F(FileAnalyticsTest, QueueIsBounded) {
    AnalyticsSettings settings;
    settings.logFile = dir / "a.jsonl";
    // With room for nothing, the very first entry is over the bound: it is counted and never
    // reaches the file.
    settings.maxPending = 0;
    FileAnalyticsService s(settings);
    s.LogEvent("x");
    s.Flush();
    EXPECT_EQ(s.dropped(), 1u);
    EXPECT_TRUE(ReadLines(settings.logFile).empty());
}

}  // namespace
}  // namespace zedu
