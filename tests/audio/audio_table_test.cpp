/*
 * Checks how the audio table is read, from three sources: the shipped content, small JSON
 * documents passed straight to Parse, and a temporary content folder with damaged sounds. Load
 * finds its files through the global content path and reports to the global Log, so tests clear
 * the log before loading, and the fixture swaps the path beforehand and puts the old one back.
 * Parse returns the entries it kept and adds its complaints to a list given by the caller, so its
 * cases need no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "audio/audio_table.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/audio/wav_file.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Every id the game plays, and what it must be.
TEST(AudioTable, TheShippedTableHasEveryIdWithARealSound) {
    test::TestEngine t;
    Log::Clear();
    auto table = AudioTable::Load();
    // The streamed message is evaluated only when the expectation fails, so front() is reached
    // only if there is a line to show.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
    const char* ids[] = {"Music", "Choice.Appear.1", "Choice.Appear.2", "Choice", "Choice.True.1",
                         "Choice.True.2", "Choice.False.1", "Choice.False.2", "Save"};
    for (const char* id : ids) {
        auto it = std::find_if(table.begin(), table.end(), [&](const AudioData& d) { return d.id == id; });
        ASSERT_NE(it, table.end()) << id;
        ASSERT_TRUE(it->clip) << id;
        EXPECT_GT(it->volume, 0.0f) << id;
        if (std::string(id) == "Music") EXPECT_GE(it->clip->length, 20.0f);
        else EXPECT_LE(it->clip->length, 2.0f) << id << " is a short sound";
        EXPECT_GT(it->clip->length, 0.05f) << id;
    }
}

TEST(AudioTable, ProblemsNameTheFileTheFieldAndWhatIsWrong) {
    struct Case {
        const char* json;
        // Entries left after parsing. A bad value costs its entry, but an unknown field or a
        // repeated id is reported and the entry stays.
        std::size_t kept;
        const char* problem;  // expected in the one reported line
    };
    // Each document holds exactly one fault, because the loop below expects exactly one problem.
    // In the fourth, the 7 is dropped and the entry after it survives, so one is kept.
    const Case cases[] = {
        {R"([1, 2])", 0, "t.json: (document): must be an object"},
        {R"({"list": []})", 0, "t.json: entries: missing"},
        {R"({"entries": {}})", 0, "t.json: entries: must be an array"},
        {R"({"entries": [7, {"id": "A"}]})", 1, "t.json: entries[0]: must be an object"},
        {R"({"entries": [{"volume": 1}]})", 0, "entries[0].id: missing"},
        {R"({"entries": [{"id": ""}]})", 0, "entries[0].id: must be a non-empty text"},
        {R"({"entries": [{"id": "A", "volume": 1.5}]})", 0, "entries[0].volume: must be a number from 0 to 1"},
        {R"({"entries": [{"id": "A", "volume": "loud"}]})", 0, "entries[0].volume: must be a number from 0 to 1"},
        {R"({"entries": [{"id": "A", "clip": 3}]})", 0, "entries[0].clip: must be a sound's resource path or null"},
        {R"({"entries": [{"id": "A", "clip": null, "volumne": 1}]})", 1, "entries[0].volumne: unknown field"},
        {R"({"entries": [{"id": "A"}, {"id": "A", "volume": 0.2}]})", 2, "entries[1].id: \"A\" is already taken"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        auto table = AudioTable::Parse(nlohmann::ordered_json::parse(c.json), "t.json", problems);
        EXPECT_EQ(table.size(), c.kept) << c.json;
        // This must be an assertion that stops the test, as the next line reads problems[0].
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    std::vector<std::string> none;
    auto table = AudioTable::Parse(nlohmann::ordered_json::parse(R"({"entries": [{"id": "Save", "clip": null}]})"),
                                   "t.json", none);
    EXPECT_TRUE(none.empty());
    ASSERT_EQ(table.size(), 1u);
    EXPECT_FLOAT_EQ(table[0].volume, 1.0f);  // the default
    EXPECT_FALSE(table[0].clip);
}

// A content folder of its own, with one good, one broken and one missing sound.
class BrokenContent : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tmp_.path();
        std::filesystem::create_directories(dir_ / "Audio");
        std::string error;
        // 2205 samples at 22050 per second on one channel last 0.1 seconds, the length the test
        // expects back.
        ASSERT_TRUE(WavFile::Write((dir_ / "Audio/Good.wav").string(), std::vector<std::int16_t>(2205, 100), 22050, 1, error));
        // The RIFF and WAVE marks are in place but only junk follows. The temporary stream closes
        // the file at the end of the statement.
        std::ofstream(dir_ / "Audio/Broken.wav") << "RIFF....WAVEjunk";
        std::ofstream(dir_ / "Audio/audio_table.json")
            << R"({"entries": [{"id": "Good", "clip": "Audio/Good"}, {"id": "Broken", "clip": "Audio/Broken"},
                               {"id": "Missing", "clip": "Audio/Missing"}]})";
        old_ = Application::contentPath();
        Application::SetContentPath(dir_.string());
    }
    void TearDown() override { Application::SetContentPath(old_); }
    test::TempDir tmp_;
    std::filesystem::path dir_;
    std::string old_;
};

TEST_F(BrokenContent, ABrokenOrMissingSoundIsReportedOnceWithItsPathAndStaysSilent) {
    test::TestEngine t;
    // Drops whatever the engine's start logged, so the counts below cover the loads alone.
    Log::Clear();
    auto table = AudioTable::Load();
    ASSERT_EQ(table.size(), 3u);  // the ids stay; only their sounds are gone
    ASSERT_TRUE(table[0].clip);
    EXPECT_NEAR(table[0].clip->length, 0.1f, 1e-4);
    EXPECT_FALSE(table[1].clip);
    EXPECT_FALSE(table[2].clip);
    auto lines = Log::Lines();
    // One line for each bad sound, in table order: Broken first, then Missing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find((dir_ / "Audio/Broken.wav").string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find((dir_ / "Audio/Missing.wav").string()), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("missing"), std::string::npos) << lines[1];
    AudioTable::Load();  // loading again reports nothing new
    EXPECT_EQ(Log::Lines().size(), 2u);
}

}  // namespace
}  // namespace zedu
