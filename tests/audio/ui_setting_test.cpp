// The settings switches: placed without animation while closed, a tenth of a second slide
// when tapped, one flip per slide, and what is stored and applied across runs.
#include <gtest/gtest.h>

#include "screens/ui_setting.h"
#include "campaign/campaign_world.h"
#include "platform/audio/audio_listener.h"

namespace zedu {
namespace {

using test::CampaignWorld;

constexpr const char* kOpen = "Canvas/UIHome/Content/Top/ButtonSetting";
constexpr const char* kSound = "Canvas/UISetting/Content/Card/Sound/Switch";
constexpr const char* kVibrate = "Canvas/UISetting/Content/Card/Vibration/Switch";

UISetting* Setting() { return UIManager::Get<UISetting>(); }

// A phone: the vibration row is there to tap (the world's end takes the motor away again).
struct Phone {
    Phone() { Application::SetCanVibrate(true); }
};

TEST(UISetting, OpenedTheKnobsAreAlreadyAtTheirSides) {
    MemoryPrefStore store;
    test::StoreProgress(store, 1, ",\"audioEnable\":false");
    CampaignWorld w(&store);
    EXPECT_EQ(AudioListener::volume(), 0) << "the stored sound setting holds from the start";
    const float soundY = Setting()->toggleSound->anchoredPosition.y;
    ASSERT_TRUE(w.Tap(kOpen));
    EXPECT_FALSE(Setting()->animating);
    EXPECT_EQ(Setting()->toggleSound->anchoredPosition, (Vec2{-42, soundY}));
    EXPECT_EQ(Setting()->toggleVibrate->anchoredPosition.x, 42);
    EXPECT_EQ(Setting()->panelSoundImage->sprite(), Setting()->panelDisable);
    EXPECT_EQ(Setting()->panelVibrateImage->sprite(), Setting()->panelEnabled);
}

TEST(UISetting, ATapSlidesTheKnobInATenthOfASecondAndFlipsTheSettingOnce) {
    MemoryPrefStore store;
    CampaignWorld w(&store);
    ASSERT_TRUE(w.Tap(kOpen));
    RectTransform* knob = Setting()->toggleSound.Get();
    const float y = knob->anchoredPosition.y;
    ASSERT_EQ(knob->anchoredPosition.x, 42);

    ASSERT_TRUE(w.Tap(kSound));
    EXPECT_FALSE(CampaignWorld::Progress()->audioEnable);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_NE(store.GetString("DataGame").value_or("").find("\"audioEnable\":false"), std::string::npos);
    EXPECT_TRUE(Setting()->animating);
    EXPECT_EQ(Setting()->panelSoundImage->sprite(), Setting()->panelDisable);
    ASSERT_TRUE(w.Tap(kSound));  // within the slide: ignored
    EXPECT_FALSE(CampaignWorld::Progress()->audioEnable);
    const float mid = knob->anchoredPosition.x;
    EXPECT_LT(mid, 42);
    EXPECT_GT(mid, -42);
    w.RunFor(0.1f);
    EXPECT_FALSE(Setting()->animating);
    EXPECT_EQ(knob->anchoredPosition, (Vec2{-42, y}));

    // Once the slide is over, the next tap flips it back.
    ASSERT_TRUE(w.Tap(kSound));
    w.RunFor(0.15f);
    EXPECT_TRUE(CampaignWorld::Progress()->audioEnable);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(knob->anchoredPosition, (Vec2{42, y}));
}

TEST(UISetting, ASlideRunningWhenThePanelClosesStillEnds) {
    Phone phone;
    CampaignWorld w;
    ASSERT_TRUE(w.Tap(kOpen));
    ASSERT_TRUE(w.Tap(kVibrate));
    w.Back();
    EXPECT_FALSE(CampaignWorld::IsOpen<UISetting>());
    w.RunFor(0.2f);
    EXPECT_FALSE(Setting()->animating);
    EXPECT_EQ(Setting()->toggleVibrate->anchoredPosition.x, -42);
}

// A desktop has no motor: no vibration row, and the card closes up where it was.
TEST(UISetting, TheVibrationRowShowsOnlyWhereTheDeviceCanVibrate) {
    float desktopHeight = 0;
    {
        CampaignWorld w;
        ASSERT_TRUE(w.Tap(kOpen));
        EXPECT_FALSE(w.Find(kVibrate)->activeInHierarchy());
        desktopHeight = Setting()->card->rect().height;
    }
    Phone phone;
    CampaignWorld w;
    ASSERT_TRUE(w.Tap(kOpen));
    EXPECT_TRUE(w.Find(kVibrate)->activeInHierarchy());
    EXPECT_EQ(Setting()->card->rect().height, desktopHeight + 160);
    // Rows above it and the version line below stay clear of it.
    const Rect row = w.Find("Canvas/UISetting/Content/Card/Vibration")->rectTransform()->WorldRect();
    const Rect above = w.Find("Canvas/UISetting/Content/Card/Effects")->rectTransform()->WorldRect();
    const Rect version = w.Find("Canvas/UISetting/Content/Card/Version")->rectTransform()->WorldRect();
    EXPECT_LE(row.y + row.height, above.y);
    EXPECT_GE(row.y, version.y + version.height);
}

// The vibration setting is only stored and shown: it comes back as it was left.
TEST(UISetting, BothSettingsAreStoredAndShownOnTheNextRun) {
    MemoryPrefStore store;
    {
        Phone phone;
        CampaignWorld w(&store);
        ASSERT_TRUE(w.Tap(kOpen));
        ASSERT_TRUE(w.Tap(kVibrate));
        w.RunFor(0.2f);
        ASSERT_TRUE(w.Tap(kSound));
        w.RunFor(0.2f);
        EXPECT_FALSE(CampaignWorld::Progress()->vibrateEnable);
    }
    EXPECT_NE(store.GetString("DataGame").value_or("").find("\"audioEnable\":false,\"vibrateEnable\":false"),
              std::string::npos);
    Phone phone;
    CampaignWorld w(&store);
    EXPECT_EQ(AudioListener::volume(), 0);
    ASSERT_TRUE(w.Tap(kOpen));
    EXPECT_EQ(Setting()->toggleVibrate->anchoredPosition.x, -42);
    EXPECT_EQ(Setting()->toggleSound->anchoredPosition.x, -42);
    EXPECT_EQ(Setting()->panelVibrateImage->sprite(), Setting()->panelDisable);
}

}  // namespace
}  // namespace zedu
