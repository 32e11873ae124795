// The 43 level documents against the campaign script they are built from
// (content/Campaign/story.json, by tools/build_levels.py): a level that is out of date with
// the script, or a campaign that drifts from its shape, fails here.
#include <gtest/gtest.h>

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

std::vector<std::string> Markers(const ordered_json& clip) {
    std::vector<std::string> out;
    for (const auto& m : clip["markers"])
        if (m["name"] != "SignalCamShake") out.push_back(m["name"]);
    return out;
}

TEST(CampaignContent, EveryLevelTellsItsPartOfTheScript) {
    ordered_json story = ReadJson("content/Campaign/story.json");
    ASSERT_FALSE(story.is_discarded());
    ASSERT_EQ(story["levels"].size(), 43u);
    std::set<std::string> places, mains;
    for (const auto& level : story["levels"]) {
        const int n = level["level"];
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
                // A wrong pick shows its consequence first: the result comes after its last caption starts.
                const auto& markers = made["choiceAsset"]["markers"];
                double result = markers[markers.size() - 1]["time"];
                EXPECT_GT(result, (said.size() - 1) * 2.5 + 1.5);
            }
        }
    }
    EXPECT_GE(places.size(), 8u);
    EXPECT_EQ(mains, (std::set<std::string>{"Duzozi", "Zedu"}));
}

}  // namespace
}  // namespace zedu
