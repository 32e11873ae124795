// The coins after an ad, over the screens a player sees then: on the home hub and in a level
// (its HUD with the caption strip, the level badges and the cards) the counter and the stretch
// its coins fly along cover no button a player could press and no text; a screen opened over
// them (the level list) ends the flight.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/campaign_world.h"
#include "platform/app/engine.h"
#include "platform/ui/event_system.h"
#include "screens/ui_reward_ad.h"

namespace zedu {
namespace {

using test::CampaignWorld;

bool Under(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

// What the reward, just granted, covers on the screen as it is now.
std::vector<std::string> Covered(CampaignWorld& w) {
    UIRewardAd* reward = UIManager::Get<UIRewardAd>();
    std::vector<std::pair<std::string, Rect>> shown;
    for (Button* b : w.engine.engine().eventSystem().TappableButtons(w.scene())) {
        const Rect r = b->gameObject()->rectTransform()->WorldRect();
        if (!Under(b->transform(), reward->transform()) && r.width * r.height < 0.9f * 1080 * 1920)
            shown.emplace_back(Scene::PathOf(b->gameObject()), r);
    }
    for (Label* l : w.scene().FindObjectsOfType<Label>())
        if (!l->text().empty() && !Under(l->transform(), reward->transform()))
            shown.emplace_back(Scene::PathOf(l->gameObject()), l->rectTransform()->WorldRect());
    const Vec3 b = reward->burstPosition();
    const Rect counter = reward->counter->WorldRect();
    const float reach = 200;  // the coins' scatter and half a coin
    const Rect start{b.x - reach, b.y - reach, 2 * reach, 2 * reach};
    const float x0 = std::min(counter.x, start.x), y0 = std::min(counter.y, start.y);
    const Rect flight{x0, y0, std::max(counter.x + counter.width, start.x + start.width) - x0,
                      std::max(counter.y + counter.height, start.y + start.height) - y0};
    std::vector<std::string> covered;
    for (const auto& [path, r] : shown)
        if (Overlaps(flight, r)) covered.push_back(path);
    return covered;
}

TEST(RewardPlacement, TheCoinsKeepClearOnTheHomeAndInALevel) {
    MemoryPrefStore store;
    test::StoreProgress(store, 12);
    CampaignWorld w(&store);
    w.RunFor(0.5f);
    UIRewardAd* reward = UIManager::Get<UIRewardAd>();

    reward->Tween(50);
    EXPECT_EQ(Covered(w), std::vector<std::string>{}) << "home";
    reward->Close();

    // A screen opened while the coins fly ends the flight; the coins are in the record.
    const int before = CampaignWorld::Progress()->adCurrency;
    reward->Tween(50);
    w.RunFor(0.3f);
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Buttons/ButtonLevel"));
    w.Step();
    EXPECT_FALSE(reward->isOpen()) << "nothing flies over the level list";
    EXPECT_EQ(CampaignWorld::Progress()->adCurrency, before + 50);
    ASSERT_TRUE(w.Tap("Canvas/UILevel/Content/ButtonClose"));
    w.RunFor(0.5f);

    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/TapToStart"));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::ChoicesOffered));
    UIManager::Get<UIGame>()->captionLabel->SetText("Up she climbs, one rung at a time.");
    UIManager::Get<UIGame>()->captionStrip->SetActive(true);
    w.Step();
    reward->Tween(150);
    EXPECT_EQ(Covered(w), std::vector<std::string>{}) << "a level with its caption and its cards";

    // The hub opening under them as the level is loaded again leaves the coins flying.
    GameManager::GameOver();
    w.Step();
    ASSERT_TRUE(CampaignWorld::IsOpen<UIHome>());
    EXPECT_TRUE(reward->isOpen());
    EXPECT_EQ(Covered(w), std::vector<std::string>{}) << "the hub under the coins";
}

}  // namespace
}  // namespace zedu
