#include <cmath>

#include <gtest/gtest.h>

#include "screens/ui_reward_ad.h"
#include "screens/ui_reward_item.h"
#include "core/data_game.h"
#include "platform/base/random.h"
#include "platform/res/resources.h"
#include "platform/time/time.h"
#include "app/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/ads_scene.h"

namespace zedu {
namespace {

constexpr float kUiRewardAdDt = 0.05f;

class UIRewardAdTest : public ::testing::Test {
protected:
    UIRewardAdTest() { data->adCurrency = 20; }
    ~UIRewardAdTest() override { Time::SetTimeScale(1); }

    // Steps frame by frame, writing down every new counter value, until the panel closes.
    std::vector<int> CounterUntilClosed(float limit = 6) {
        std::vector<int> seen{std::stoi(label().text())};
        for (float t = 0; t < limit && panel.isOpen(); t += kUiRewardAdDt) {
            world.engine.Step(kUiRewardAdDt);
            int v = std::stoi(label().text());
            if (v != seen.back()) seen.push_back(v);
        }
        return seen;
    }
    Label& label() { return *panel.labelAdCurrency; }
    std::size_t Icons() { return panel.tweenContent->childCount(); }
    int Stored() {
        std::string doc = Prefs::GetString("DataGame");
        auto at = doc.find("\"adCurrency\":");
        return std::stoi(doc.substr(at + 13));
    }

    test::AdsScene world;
    UIRewardAd& panel = *world.rewardPanel();
    DataGame* data = GameData::Load<DataGame>();
};

TEST_F(UIRewardAdTest, CreditsAtOnceThenCountsUpAsTheCoinsArrive) {
    panel.Tween(150);
    EXPECT_EQ(data->adCurrency, 170);
    EXPECT_EQ(Stored(), 170);  // saved before any animation
    EXPECT_EQ(label().text(), "20");
    EXPECT_TRUE(panel.isOpen());
    EXPECT_TRUE(panel.panelAnim->IsPlaying("UIPanelAdFadeIn"));
    EXPECT_EQ(Icons(), 1u);
    world.engine.Step(kUiRewardAdDt);
    world.engine.Step(kUiRewardAdDt);  // 0.1 s later, the second
    EXPECT_EQ(Icons(), 2u);

    std::vector<int> expected{20};
    for (int v = 35; v <= 170; v += 15) expected.push_back(v);
    std::vector<int> seen = CounterUntilClosed();
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(panel.isTweening);
    EXPECT_EQ(Icons(), 0u);
}

TEST_F(UIRewardAdTest, FadesOutWithTheLastCoinAndClosesASecondLater) {
    panel.Tween(50);
    float t = 0;
    while (label().text() != "70" && t < 5) { world.engine.Step(kUiRewardAdDt); t += kUiRewardAdDt; }
    ASSERT_EQ(label().text(), "70");
    EXPECT_TRUE(panel.panelAnim->IsPlaying("UIPanelAdFadeOut"));
    // Ten coins 0.1 s apart, each 1.25 s in flight: the last lands after about 2.15 s.
    EXPECT_NEAR(t, 0.9f + 1.25f, 0.11f);
    world.engine.RunFor(0.9f, kUiRewardAdDt);
    EXPECT_TRUE(panel.isOpen());
    world.engine.RunFor(0.2f, kUiRewardAdDt);
    EXPECT_FALSE(panel.isOpen());
}

TEST_F(UIRewardAdTest, TheCoinsCarryTheWholeAmount) {
    struct Case { int quantity; std::vector<int> steps; };
    const Case cases[] = {
        {150, std::vector<int>(10, 15)},
        {155, [] { std::vector<int> v(9, 15); v.push_back(20); return v; }()},
        {50, std::vector<int>(10, 5)},
        {7, std::vector<int>(7, 1)},
    };
    for (const Case& c : cases) {
        data->adCurrency = 1000;
        panel.Tween(c.quantity);
        std::vector<int> seen = CounterUntilClosed();
        std::vector<int> steps;
        for (std::size_t i = 1; i < seen.size(); ++i) steps.push_back(seen[i] - seen[i - 1]);
        EXPECT_EQ(steps, c.steps) << c.quantity;
        EXPECT_EQ(data->adCurrency, 1000 + c.quantity);
    }
}

TEST_F(UIRewardAdTest, ZeroOpensFadesAndClosesWithoutCoins) {
    panel.Tween(0);
    EXPECT_EQ(data->adCurrency, 20);
    EXPECT_TRUE(panel.isOpen());
    EXPECT_TRUE(panel.panelAnim->IsPlaying("UIPanelAdFadeIn"));  // played after the fade-out
    world.engine.Step(kUiRewardAdDt);
    EXPECT_EQ(Icons(), 0u);
    world.engine.RunFor(1.1f, kUiRewardAdDt);
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(panel.isTweening);
}

TEST_F(UIRewardAdTest, AGrantDuringTheAnimationIsCreditedNotLost) {
    panel.Tween(150);
    world.engine.RunFor(0.5f, kUiRewardAdDt);
    panel.Tween(50);
    EXPECT_EQ(data->adCurrency, 220);
    EXPECT_EQ(Stored(), 220);
    std::vector<int> seen = CounterUntilClosed();
    EXPECT_EQ(seen.back(), 220);  // the counter ends on the new total
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(panel.isTweening);
}

TEST_F(UIRewardAdTest, ClosedFromOutsideMidwayTheNextGrantStartsClean) {
    panel.Tween(150);
    world.engine.RunFor(0.5f, kUiRewardAdDt);
    UIManager::CloseAll();
    EXPECT_FALSE(panel.isTweening);
    world.engine.RunFor(3, kUiRewardAdDt);  // nothing of the old grant may close the next one
    panel.Tween(50);
    EXPECT_EQ(data->adCurrency, 220);
    std::vector<int> seen = CounterUntilClosed();
    EXPECT_EQ(seen.front(), 170);
    EXPECT_EQ(seen.back(), 220);
    EXPECT_FALSE(panel.isOpen());
}

TEST_F(UIRewardAdTest, RefusesNegativeAmountsAndStandsStillWhileTheGameIsFrozen) {
    panel.Tween(-5);
    EXPECT_EQ(data->adCurrency, 20);
    EXPECT_FALSE(panel.isOpen());

    panel.Tween(150);
    Time::SetTimeScale(0);
    world.engine.RunFor(5, kUiRewardAdDt);
    EXPECT_EQ(Icons(), 1u);
    EXPECT_EQ(label().text(), "20");
    Time::SetTimeScale(1);
    EXPECT_EQ(CounterUntilClosed().back(), 170);
}

TEST(UIRewardItemTest, FlightEndsOnceAtItsTargetEvenWhenTheLastFrameOvershoots) {
    test::AdsScene world;
    GameObject* go = Instantiate("Ads/RewardItem", world.scene().FindPath("Canvas")->transform());
    ASSERT_NE(go, nullptr);
    auto* item = go->GetComponent<UIRewardItem>();
    go->transform()->SetPosition({100, 100, 0});
    int finished = 0;
    Vec3 at{}, scale{}, iconAt{1, 1, 1};
    item->Init({500, 900, 0}, [&] {
        ++finished;  // the final position and scale are in place when it arrives
        at = item->transform()->position();
        scale = item->transform()->localScale();
        iconAt = item->icon->transform()->localPosition();
    });
    Ref<GameObject> ref(go);
    world.engine.Steps(3, 0.325f);
    EXPECT_EQ(finished, 0);
    world.engine.Step(0.325f);  // 1.3 s: past the end of the flight
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(at, (Vec3{500, 900, 0}));
    EXPECT_FLOAT_EQ(scale.x, 0.85f);  // the scale curve's end
    EXPECT_EQ(iconAt, Vec3{});
    EXPECT_FALSE(ref);  // gone with that frame
    world.engine.Step(0.1f);
    EXPECT_EQ(finished, 1);
}

TEST(UIRewardItemTest, DiscSamplerStaysInsideAndIsEvenOverTheArea) {
    Random::InitState(7);
    double sumR = 0;
    int inner = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        Vec2 p = UIRewardItem::RandomInsideCircleUniform(150);
        float r = p.Magnitude();
        ASSERT_LE(r, 150.0f);
        sumR += r;
        if (r < 75) ++inner;
    }
    // Even over the area: mean radius 2R/3, and a quarter of the points inside half the radius
    // (a sampler without the square root would put half of them there).
    EXPECT_NEAR(sumR / n, 100.0, 1.5);
    EXPECT_NEAR(inner / double(n), 0.25, 0.015);
}

// The counter and the coins' flight keep clear of what a player may tap or read: a button
// where the first place's flight would pass sends them to the next place, text over that one
// to the one after.
TEST_F(UIRewardAdTest, TheCounterAndTheCoinsKeepClearOfButtonsAndText) {
    Transform* canvas = world.scene().FindPath("Canvas")->transform();
    auto center = [&](int spot) { return panel.listSpot[static_cast<std::size_t>(spot)]->WorldRect().Center(); };
    const Vec2 right = center(0), left = center(1), top = center(2);
    ASSERT_GT(right.x, 540);
    ASSERT_LT(left.x, 540);
    Button* next = theme::MakeButton(world.scene(), canvas, "Next", "Next", {{0, 0}, {right.x, right.y - 200}, {220, 120}});
    Label* caption = theme::MakeLabel(world.scene(), canvas, "Caption", "Up she climbs.", {{0, 0}, {left.x, left.y - 150}, {300, 80}});
    world.engine.Step(kUiRewardAdDt);

    panel.Tween(150);
    auto placed = [&] { return panel.counter->WorldRect().Center(); };
    EXPECT_NEAR(placed().x, top.x, 1);
    EXPECT_NEAR(placed().y, top.y, 1);
    EXPECT_GT(panel.burstPosition().y, 960) << "the coins start beside the counter, not over the button or the text";
    CounterUntilClosed();

    // With the caption gone the left place is clear again.
    caption->gameObject()->SetActive(false);
    panel.Tween(50);
    EXPECT_NEAR(placed().x, left.x, 1);
    EXPECT_LT(panel.burstPosition().x, 540);
    CounterUntilClosed();
    EXPECT_TRUE(next->gameObject()->activeSelf());
}

// A grant comes just before its caller changes the screen: the counter is placed again for
// the screen of the next frame, and the coin already on its way goes from and to the new places.
TEST_F(UIRewardAdTest, TheCounterIsPlacedForTheScreenThatFollowsTheGrant) {
    Transform* canvas = world.scene().FindPath("Canvas")->transform();
    const Vec2 right = panel.listSpot[0]->WorldRect().Center(), left = panel.listSpot[1]->WorldRect().Center();
    panel.Tween(150);
    EXPECT_NEAR(panel.counter->WorldRect().Center().x, right.x, 1);
    ASSERT_EQ(Icons(), 1u);
    theme::MakeButton(world.scene(), canvas, "Tile", "", {{0, 0}, {right.x, right.y - 200}, {220, 120}});
    world.engine.Step(kUiRewardAdDt);
    EXPECT_NEAR(panel.counter->WorldRect().Center().x, left.x, 1);
    auto* coin = panel.tweenContent->GetChild(0)->gameObject()->GetComponent<UIRewardItem>();
    EXPECT_LT(coin->startPos.x, 540);
    // To the counter's coin (which the counter's pop-in scales a little meanwhile).
    EXPECT_NEAR(coin->endPos.x, panel.targetPoint->position().x, 12);
    EXPECT_NEAR(coin->endPos.y, panel.targetPoint->position().y, 12);
}

// A screen that shows the balance itself lends its pill: the counter stands in its place
// while the coins fly, and the screen's own pill is back once the panel closes.
TEST_F(UIRewardAdTest, AScreenWithItsOwnBalanceLendsItsPill) {
    Transform* canvas = world.scene().FindPath("Canvas")->transform();
    Button* balance = theme::MakeButton(world.scene(), canvas, "Balance", "20", {{1, 1}, {-194, -140}, {260, 100}});
    RectTransform* pill = balance->gameObject()->rectTransform();
    const Rect at = pill->WorldRect();
    panel.SetBalanceSpot(pill);
    world.engine.Step(kUiRewardAdDt);

    panel.Tween(150);
    EXPECT_FALSE(balance->gameObject()->activeSelf());
    world.engine.RunFor(0.4f, kUiRewardAdDt);  // popped in to its full size
    const Rect counter = panel.counter->WorldRect();
    EXPECT_NEAR(counter.x, at.x, 1);
    EXPECT_NEAR(counter.y, at.y, 1);
    EXPECT_NEAR(counter.width, at.width, 1);
    EXPECT_NEAR(counter.height, at.height, 1);
    CounterUntilClosed();
    EXPECT_FALSE(panel.isOpen());
    EXPECT_TRUE(balance->gameObject()->activeSelf());

    // Gone with its screen: the counter finds a place of its own again.
    panel.SetBalanceSpot(nullptr);
    panel.Tween(50);
    EXPECT_NEAR(panel.counter->WorldRect().Center().x, panel.listSpot[0]->WorldRect().Center().x, 1);
}

}  // namespace
}  // namespace zedu
