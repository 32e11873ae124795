// While a full-screen ad is on screen it has the input to itself: taps and the back key reach
// nothing behind it, even a panel that came to the front after the ad opened.
#include <gtest/gtest.h>

#include "platform/services/ad_overlay.h"
#include "platform/app/input.h"
#include "platform/object/rect_transform.h"
#include "platform/services/local_ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "support/ads_scene.h"

namespace zedu {
namespace {

// Stands for the game reading the back key every frame.
struct BackReader : Component {
    int* backs = nullptr;
    unsigned Ticks() const override { return kTickUpdate; }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Back)) ++*backs;
    }
};

class AdInputTest : public ::testing::Test {
protected:
    bool Configure() {
        std::string error;
        return ParseAdSettings("latency=0,interstitial_seconds=3,rewarded_seconds=3", Services::settings().ads, error);
    }
    LocalAdService& network() { return *dynamic_cast<LocalAdService*>(&Services::Ads()); }
    void Tap(GameObject* go) {
        Input::QueueTap(go->rectTransform()->WorldRect().Center());
        world.engine.Step();
    }
    void Back() {
        Input::QueueKeyDown(KeyCode::Back);
        world.engine.Step();
    }
    // A panel opened over everything (after the overlay in the hierarchy) with a button.
    GameObject* FrontButton() {
        Scene& s = world.scene();
        GameObject* go = s.CreateUIObject("Front", s.FindPath("Canvas")->transform());
        go->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
        go->AddComponent<Image>()->raycastTarget = true;
        go->AddComponent<Button>()->onClick.Add([this] { ++clicks; });
        go->transform()->SetAsLastSibling();
        return go;
    }

    bool configured = Configure();
    test::AdsScene world{nullptr, {.scriptedAds = false}};
    int clicks = 0, backs = 0;
};

TEST_F(AdInputTest, TapsAndTheBackKeyReachOnlyTheAd) {
    ASSERT_TRUE(configured);
    world.scene().CreateGameObject("Game")->AddComponent<BackReader>()->backs = &backs;
    world.engine.Steps(2);
    ASSERT_TRUE(network().IsRewardedVideoAvailable());
    AdManager::Instance()->ShowRewardedVideo(Action([] {}));
    world.engine.Step();
    ASSERT_TRUE(network().isShowingFullScreen());
    GameObject* front = FrontButton();

    Tap(front);
    Back();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backs, 0);
    // The back key is the ad's: for a video it is the close button.
    EXPECT_FALSE(network().isShowingFullScreen());

    world.engine.Steps(2);
    Tap(front);
    Back();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backs, 1);
}

// The scenario's `buttons` list names what a tap could reach: only the ad's own buttons
// while it shows, the panel's again once it has closed.
TEST_F(AdInputTest, TheTappableButtonsAreTheAdsWhileItShows) {
    ASSERT_TRUE(configured);
    world.engine.Steps(2);
    GameObject* front = FrontButton();
    EventSystem& events = world.engine.engine().eventSystem();
    auto paths = [&] {
        std::vector<std::string> out;
        for (Button* b : events.TappableButtons(world.scene())) out.push_back(Scene::PathOf(b->gameObject()));
        return out;
    };
    const std::string frontPath = Scene::PathOf(front);
    EXPECT_EQ(paths(), std::vector<std::string>{frontPath});

    ASSERT_TRUE(network().IsRewardedVideoAvailable());
    AdManager::Instance()->ShowRewardedVideo(Action([] {}));
    world.engine.Step();
    ASSERT_TRUE(network().isShowingFullScreen());
    front->transform()->SetAsLastSibling();  // even drawn in front of the ad
    std::vector<std::string> during = paths();
    ASSERT_FALSE(during.empty()) << "the ad's close button can be tapped";
    for (const std::string& p : during) EXPECT_NE(p, frontPath);

    Back();
    world.engine.Steps(2);
    EXPECT_EQ(paths(), std::vector<std::string>{frontPath});
}

TEST_F(AdInputTest, AnInterstitialTakesTheBackKeyBeforeItMayClose) {
    ASSERT_TRUE(configured);
    world.scene().CreateGameObject("Game")->AddComponent<BackReader>()->backs = &backs;
    world.engine.Steps(2);
    ASSERT_TRUE(network().IsInterstitialReady());
    AdManager::Instance()->ShowInterstitial(Action([] {}));
    world.engine.Step();
    ASSERT_TRUE(network().isShowingFullScreen());
    Back();
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(network().isShowingFullScreen());  // its countdown has not run out
}

}  // namespace
}  // namespace zedu
