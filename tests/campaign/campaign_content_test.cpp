// The 43 level documents against the campaign script they are built from
// (content/Campaign/Story/Level{n}.json, by tools/build_levels.py): a level that is out of date with
// the script, or a campaign that drifts from its shape, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace zedu {
namespace {

using nlohmann::ordered_json;

ordered_json ReadJson(const std::string& file) {
    std::ifstream in(file);
    return ordered_json::parse(in, nullptr, false);
}

std::vector<std::string> Captions(const ordered_json& clip) {
    std::vector<std::string> out;
    for (const auto& t : clip["tracks"])
        if (t["type"] == "caption")
            for (const auto& c : t["clips"]) out.push_back(c["text"]);
    return out;
}

double LastCaptionStart(const ordered_json& clip) {
    double last = -1;
    for (const auto& t : clip["tracks"])
        if (t["type"] == "caption")
            for (const auto& c : t["clips"]) last = std::max(last, c["start"].get<double>());
    return last;
}

std::vector<std::string> Markers(const ordered_json& clip) {
    std::vector<std::string> out;
    for (const auto& m : clip["markers"])
        if (m["name"] != "SignalCamShake") out.push_back(m["name"]);
    return out;
}

// Where a clip leaves `who`, or starts them: the last or the first key of their movement.
std::vector<double> Stand(const ordered_json& clip, const std::string& who, bool atEnd) {
    for (const auto& t : clip["tracks"])
        if (t["type"] == "movement" && t["target"] == who) {
            // The keys that place them (others turn them round); the first and the last by time.
            const ordered_json* first = nullptr;
            const ordered_json* last = nullptr;
            for (const auto& k : t["keys"]) {
                if (!k.contains("position")) continue;
                if (!first || k["time"].get<double>() < (*first)["time"].get<double>()) first = &k;
                if (!last || k["time"].get<double>() >= (*last)["time"].get<double>()) last = &k;
            }
            if (!first) return {};
            const auto& k = atEnd ? *last : *first;
            return {k["position"][0].get<double>(), k["position"][1].get<double>()};
        }
    return {};
}

// The props a clip leaves out: its activation tracks that run to the end.
std::set<std::string> PropsOut(const ordered_json& clip, bool atEnd) {
    std::set<std::string> out;
    double end = clip["duration"];
    for (const auto& t : clip["tracks"])
        if (t["type"] == "activation")
            for (const auto& c : t["clips"])
                if (atEnd ? c["end"].get<double>() >= end : c["start"].get<double>() <= 0) out.insert(t["target"]);
    return out;
}

// A stage's lead-in starts where the right choice before it left everyone, so a level plays
// as one scene; a choice clip starts where its lead-in ended (a revive jumps there).
TEST(CampaignContent, EveryClipStartsWhereTheStoryLeftOff) {
    for (int n = 1; n <= 43; ++n) {
        const std::string file = "content/Campaign/Level" + std::to_string(n) + ".json";
        SCOPED_TRACE(file);
        ordered_json doc = ReadJson(file);
        ASSERT_FALSE(doc.is_discarded());
        const auto& stages = doc["components"][1]["listStageData"];
        const ordered_json* before = nullptr;
        for (const auto& stage : stages) {
            const auto& lead = stage["prepareAsset"];
            for (const char* who : {"Zedu", "Duzozi"}) {
                if (before) {
                    EXPECT_EQ(Stand(lead, who, false), Stand(*before, who, true)) << who;
                }
                for (const auto& c : stage["listChoiceData"])
                    EXPECT_EQ(Stand(c["choiceAsset"], who, false), Stand(lead, who, true)) << who;
            }
            if (before) {
                EXPECT_EQ(PropsOut(lead, false), PropsOut(*before, true));
            }
            for (const auto& c : stage["listChoiceData"]) EXPECT_EQ(PropsOut(c["choiceAsset"], false), PropsOut(lead, true));
            before = nullptr;
            for (const auto& c : stage["listChoiceData"])
                for (const auto& m : c["choiceAsset"]["markers"])
                    if (!before && m["name"] == "SignalNextStage") before = &c["choiceAsset"];
        }
    }
}

TEST(CampaignContent, EveryLevelTellsItsPartOfTheScript) {
    std::set<std::string> places, mains;
    for (int n = 1; n <= 43; ++n) {
        const ordered_json level = ReadJson("content/Campaign/Story/Level" + std::to_string(n) + ".json");
        ASSERT_FALSE(level.is_discarded()) << n;
        ASSERT_EQ(level["level"], n);
        const std::string file = "content/Campaign/Level" + std::to_string(n) + ".json";
        SCOPED_TRACE(file);
        ordered_json doc = ReadJson(file);
        ASSERT_FALSE(doc.is_discarded());
        const ordered_json& lm = doc["components"][1];
        ASSERT_EQ(lm["type"], "LevelManager");
        EXPECT_EQ(lm["mainCharacter"], level["mainCharacter"]);
        mains.insert(level["mainCharacter"]);
        places.insert(level["place"]);
        const auto& stages = level["stages"];
        ASSERT_EQ(lm["listStageData"].size(), stages.size());
        for (std::size_t s = 0; s < stages.size(); ++s) {
            const auto& built = lm["listStageData"][s];
            std::vector<std::string> lead;
            for (const auto& b : stages[s]["leadIn"]["beats"]) lead.push_back(b["caption"]);
            EXPECT_EQ(Captions(built["prepareAsset"]), lead);
            EXPECT_EQ(Markers(built["prepareAsset"]), std::vector<std::string>{"SignalEnableUI"});
            ASSERT_EQ(built["listChoiceData"].size(), stages[s]["choices"].size());
            for (std::size_t c = 0; c < stages[s]["choices"].size(); ++c) {
                const auto& choice = stages[s]["choices"][c];
                const auto& made = built["listChoiceData"][c];
                EXPECT_EQ(made["iconChoice"], "Campaign/Icons/" + choice["icon"].get<std::string>());
                std::vector<std::string> said;
                for (const auto& b : choice["clip"]["beats"]) said.push_back(b["caption"]);
                EXPECT_EQ(Captions(made["choiceAsset"]), said);
                EXPECT_EQ(Markers(made["choiceAsset"]),
                          std::vector<std::string>{choice["right"] ? "SignalNextStage" : "SignalGameOver"});
                // A pick shows its consequence first: the result comes well after its last caption starts.
                const auto& markers = made["choiceAsset"]["markers"];
                double result = markers[markers.size() - 1]["time"];
                EXPECT_GT(result, LastCaptionStart(made["choiceAsset"]) + 1.3);
            }
        }
    }
    EXPECT_GE(places.size(), 8u);
    EXPECT_EQ(mains, (std::set<std::string>{"Duzozi", "Zedu"}));
}

}  // namespace
}  // namespace zedu
