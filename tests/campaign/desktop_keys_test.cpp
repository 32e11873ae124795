// A desktop's keys on the game's own screens: Escape on the home screen asks before quitting,
// Tab and Enter reach and press the menus' buttons, F11 and Alt+Enter switch the window to
// fullscreen and back, remembered for the next start.
#include <gtest/gtest.h>

#include "campaign/campaign_world.h"
#include "platform/base/application.h"
#include "screens/ui_level.h"
#include "screens/ui_quit.h"

namespace zedu {
namespace {

using test::CampaignWorld;

void Press(CampaignWorld& w, KeyCode key) {
    Input::QueueKeyDown(key);
    w.Step();
}

std::string Focused(CampaignWorld& w) {
    Button* b = w.engine.engine().eventSystem().ShownFocus(w.scene());
    return b ? Scene::PathOf(b->gameObject()) : "-";
}

TEST(DesktopKeys, EscapeOnTheHomeScreenAsksAndTheAnswerIsKept) {
    MemoryPrefStore store;
    CampaignWorld w(&store);
    w.Back();
    ASSERT_TRUE(CampaignWorld::IsOpen<UIQuit>());
    // Keep playing comes first, so Enter on the first focus never quits by accident.
    Press(w, KeyCode::Tab);
    EXPECT_EQ(Focused(w), "Canvas/UIQuit/Content/Card/ButtonStay");
    Press(w, KeyCode::Enter);
    EXPECT_FALSE(CampaignWorld::IsOpen<UIQuit>());
    EXPECT_FALSE(w.engine.engine().quitting());

    // Quit: the run ends as the platform's quit ends it, with every record saved.
    CampaignWorld::Progress()->adCurrency = 77;
    w.Back();
    ASSERT_TRUE(w.Tap("Canvas/UIQuit/Content/Card/ButtonQuit"));
    EXPECT_TRUE(w.engine.engine().quitting());
    EXPECT_NE(store.GetString("DataGame").value_or("").find("\"adCurrency\":77"), std::string::npos);
}

TEST(DesktopKeys, EscapeElsewhereStillClosesTheTopPanelOnly) {
    CampaignWorld w;
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Buttons/ButtonLevel"));
    w.Back();
    EXPECT_FALSE(CampaignWorld::IsOpen<UILevel>());
    EXPECT_FALSE(CampaignWorld::IsOpen<UIQuit>());
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/TapToStart"));
    w.Back();
    EXPECT_FALSE(CampaignWorld::IsOpen<UIQuit>()) << "in a level the back key is not a way out of the game";
}

TEST(DesktopKeys, TabReachesTheHomeButtonsInReadingOrderAndEnterPressesThem) {
    CampaignWorld w;
    const char* order[] = {"Canvas/UIHome/Content/Top/ButtonSetting", "Canvas/UIHome/Content/TapToStart",
                           "Canvas/UIHome/Content/Buttons/ButtonLevel", "Canvas/UIHome/Content/Buttons/ButtonPuzzle",
                           "Canvas/UIHome/Content/Buttons/ButtonCloths", "Canvas/UIHome/Content/Top/ButtonSetting"};
    for (const char* path : order) {
        Press(w, KeyCode::Tab);
        EXPECT_EQ(Focused(w), path);
    }
    Press(w, KeyCode::TabBack);
    Press(w, KeyCode::TabBack);
    Press(w, KeyCode::Left);
    ASSERT_EQ(Focused(w), "Canvas/UIHome/Content/Buttons/ButtonLevel");
    Press(w, KeyCode::Enter);
    EXPECT_TRUE(CampaignWorld::IsOpen<UILevel>());
}

// The keys reach the rows the list hides, scrolling them in as a finger would.
TEST(DesktopKeys, TheArrowsScrollTheLevelListToTheLastLevel) {
    MemoryPrefStore store;
    test::StoreProgress(store, 43);
    CampaignWorld w(&store);
    GameManager::SelectLevel(1);
    w.Step();
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Buttons/ButtonLevel"));
    w.RunFor(0.5f);
    const std::string last = "Canvas/UILevel/Content/List/Levels/ButtonLevel43";
    Button* button43 = w.Find(last)->GetComponent<Button>();
    ASSERT_FALSE(w.engine.engine().eventSystem().CanPress(w.scene(), button43)) << "out of view at first";
    for (int i = 0; i < 30 && Focused(w) != last; ++i) Press(w, KeyCode::Down);
    ASSERT_EQ(Focused(w), last);
    EXPECT_TRUE(w.engine.engine().eventSystem().CanPress(w.scene(), button43));
    Press(w, KeyCode::Enter);
    EXPECT_EQ(GameManager::currentData(), 43);
    EXPECT_FALSE(CampaignWorld::IsOpen<UILevel>());
}

TEST(DesktopKeys, FullscreenTogglesFromAnyScreenAndHoldsOnTheNextStart) {
    MemoryPrefStore store;
    std::vector<bool> window;  // what the window's backend was asked
    {
        CampaignWorld w(&store);
        Application::SetFullscreenHandler([&](bool on) { window.push_back(on); });
        ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Top/ButtonSetting"));
        Press(w, KeyCode::Fullscreen);  // F11 or Alt+Enter
        EXPECT_TRUE(Application::fullscreen());
        EXPECT_TRUE(CampaignWorld::Progress()->fullscreen);
        EXPECT_NE(store.GetString("DataGame").value_or("").find("\"fullscreen\":true"), std::string::npos);
        Press(w, KeyCode::Fullscreen);
        Press(w, KeyCode::Fullscreen);
        EXPECT_EQ(window, (std::vector<bool>{true, false, true}));
        Application::SetFullscreenHandler(nullptr);
    }
    // The next start asks for it before the window exists; the window takes it when made.
    CampaignWorld w(&store);
    EXPECT_TRUE(Application::fullscreen());
    window.clear();
    Application::SetFullscreenHandler([&](bool on) { window.push_back(on); });
    EXPECT_EQ(window, (std::vector<bool>{true}));
    Application::SetFullscreenHandler(nullptr);
}

}  // namespace
}  // namespace zedu
