// The home hub and the level list: the list's looks, picking levels, hiding the level behind
// the list, and the hub's buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "campaign/campaign_world.h"
#include "screens/ui_wardrobe.h"
#include "screens/ui_widget.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

using test::CampaignWorld;

constexpr const char* kOpenList = "Canvas/UIHome/Content/Buttons/ButtonLevel";

// Levels count from 1 in the object names, unlike the positions in listButtonLevel.
std::string ButtonPath(int level) { return "Canvas/UILevel/Content/List/Levels/ButtonLevel" + std::to_string(level); }

// Stored progress of 5 with level 3 selected keeps the tile states apart: 1 to 4 are won, 5 is
// open but not won, 6 and up are locked, and the selected level is neither the first nor the
// highest open one.
class UILevelTest : public ::testing::Test {
protected:
    UILevelTest() {
        // The progress goes into the store before the world is built on it, and the level is
        // selected last, once the world exists.
        test::StoreProgress(store, 5);
        world = std::make_unique<CampaignWorld>(&store);
        GameManager::SelectLevel(3);
    }
    // The list counts from 0, so level 1 sits at index 0; a level below 1 or above the list's size
    // would index outside it.
    UIButtonLevel* Button(int level) { return UIManager::Get<UILevel>()->listButtonLevel[level - 1].Get(); }
    bool LevelShown() { return CampaignWorld::Level()->gameObject()->activeSelf(); }

    // Declared before `world`, which holds a pointer to it: members are destroyed in reverse
    // order, so the store outlives the world.
    MemoryPrefStore store;
    std::unique_ptr<CampaignWorld> world;
};

TEST_F(UILevelTest, ButtonsShowLockedCurrentAndUnlockedLevels) {
    ASSERT_TRUE(world->Tap(kOpenList));
    UILevel* list = UIManager::Get<UILevel>();
    ASSERT_EQ(list->listButtonLevel.size(), 43u);
    for (int level = 1; level <= 43; ++level) {
        SCOPED_TRACE(level);
        UIButtonLevel* b = Button(level);
        ASSERT_NE(b, nullptr);
        // Ties the list's order to the object names, which the other tests rely on when they tap
        // by path and then read through Button.
        EXPECT_EQ(b->gameObject(), world->Find(ButtonPath(level)));
        EXPECT_EQ(b->labelLevel->text(), std::to_string(level));
        const bool locked = level > 5;
        EXPECT_EQ(b->iconLock->activeSelf(), locked);
        // Every tile shows its number, a locked one dimmed; levels won so far wear the mark.
        EXPECT_TRUE(b->labelLevel->gameObject()->activeSelf());
        EXPECT_EQ(b->labelLevel->color, locked ? b->colorNumberLocked : b->colorNumber);
        // Level 5 is the highest one reached and not yet won, so the mark stops at 4 although 5 is
        // unlocked.
        EXPECT_EQ(b->iconWon->activeSelf(), level < 5);
        if (locked) {
            // A locked tile has a background of its own, so it must match neither of the two
            // sprites used for open levels.
            EXPECT_NE(b->buttonImage->sprite(), b->buttonNormal);
            EXPECT_NE(b->buttonImage->sprite(), b->buttonSelect);
        } else {
            EXPECT_EQ(b->buttonImage->sprite(), level == 3 ? b->buttonSelect : b->buttonNormal);
        }
    }
}

TEST_F(UILevelTest, ALockedLevelIsRefusedTheCurrentOneOnlyClosesAnotherIsLoaded) {
    // Held as a Ref because the object is destroyed later in the test: the Ref then reads null,
    // where a plain pointer would dangle and could not be compared meaningfully.
    Ref<GameObject> level3 = CampaignWorld::Level()->gameObject();
    ASSERT_TRUE(world->Tap(kOpenList));
    // Level 6 is the first locked one with progress at 5. A refusal shows in two ways: the list
    // stays open on the stack and the current level is still 3.
    ASSERT_TRUE(world->Tap(ButtonPath(6)));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UILevel"}));
    EXPECT_EQ(GameManager::currentData(), 3);

    ASSERT_TRUE(world->Tap(ButtonPath(3)));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    // The frame gives a reload the chance to happen before the object is compared; without it the
    // check could pass too early.
    world->Step();
    EXPECT_EQ(CampaignWorld::Level()->gameObject(), level3.Get()) << "not reloaded";

    ASSERT_TRUE(world->Tap(kOpenList));
    ASSERT_TRUE(world->Tap(ButtonPath(2)));
    world->Step();
    EXPECT_EQ(level3.Get(), nullptr);
    EXPECT_EQ(GameManager::currentData(), 2);
    // The home panel keeps its place and shows the new number; the new level is in view.
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level 2");
    EXPECT_TRUE(LevelShown());
    // Reopening the list must move the selected look from tile 3 to tile 2, even though both tiles
    // were already drawn once with the old selection.
    ASSERT_TRUE(world->Tap(kOpenList));
    EXPECT_EQ(Button(2)->buttonImage->sprite(), Button(2)->buttonSelect);
    EXPECT_EQ(Button(3)->buttonImage->sprite(), Button(3)->buttonNormal);
}

TEST_F(UILevelTest, TheLevelHidesBehindTheListAndShowsAgainWhenItCloses) {
    ASSERT_TRUE(world->Tap(kOpenList));
    world->RunFor(0.05f);
    EXPECT_TRUE(LevelShown()) << "hidden only after 0.1 s";
    // Brings the time since the tap to about 0.15 s, past the 0.1 s after which the level is
    // hidden.
    world->RunFor(0.1f);
    EXPECT_FALSE(LevelShown());
    world->Back();
    EXPECT_TRUE(LevelShown());

    // Closed again before the hide came due: the level stays in view behind the home screen.
    ASSERT_TRUE(world->Tap(kOpenList));
    // Closing at 0.03 s leaves the hide still pending. The 0.5 s that follow run well past its due
    // time, so a hide that was not cancelled would show up.
    world->RunFor(0.03f);
    world->Back();
    world->RunFor(0.5f);
    EXPECT_TRUE(LevelShown());
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
}

TEST_F(UILevelTest, TheListReopensScrolledToItsStartAndScrollsByDragging) {
    ASSERT_TRUE(world->Tap(kOpenList));
    RectTransform* content = UIManager::Get<UILevel>()->levelContent.Get();
    // The tile counts as out of view when it is inactive or when its centre lies outside the
    // list's rectangle, so the check holds whether or not the list switches off distant rows.
    EXPECT_FALSE(world->Find(ButtonPath(43))->activeInHierarchy() &&
                 world->Find("Canvas/UILevel/Content/List")->rectTransform()->WorldRect().Contains(
                     world->Find(ButtonPath(43))->rectTransform()->WorldRect().Center()))
        << "the last row starts out of view";
    // Each pointer event gets a frame of its own so that the list sees a drag and not a jump. Ten
    // moves of 80 go from 600 to 1400, 800 in all; the check below asks for more than 500, so not
    // all of that travel has to count.
    Input::QueuePointer(PointerPhase::Down, {540, 600});
    world->Step();
    for (int i = 1; i <= 10; ++i) {
        Input::QueuePointer(PointerPhase::Move, {540, 600 + 80.0f * i});
        world->Step();
    }
    Input::QueuePointer(PointerPhase::Up, {540, 1400});
    world->RunFor(1.0f);
    EXPECT_GT(content->anchoredPosition.y, 500);
    world->Back();
    ASSERT_TRUE(world->Tap(kOpenList));
    EXPECT_EQ(content->anchoredPosition, (Vec2{0, 0}));
}

TEST_F(UILevelTest, DraggedToItsEndTheLastRowLiesWholeInView) {
    ASSERT_TRUE(world->Tap(kOpenList));
    // Three long flicks upwards, each let go and left to come to rest.
    for (int flick = 0; flick < 3; ++flick) {
        Input::QueuePointer(PointerPhase::Down, {540, 400});
        world->Step();
        for (int i = 1; i <= 12; ++i) {
            // Twelve moves of 90 end at 400 + 1080 = 1480, where the pointer is let go. Three such
            // flicks give 3240 of finger travel, plus whatever the list coasts in the 1.5 s after
            // each.
            Input::QueuePointer(PointerPhase::Move, {540, 400 + 90.0f * i});
            world->Step();
        }
        Input::QueuePointer(PointerPhase::Up, {540, 1480});
        world->RunFor(1.5f);
    }
    const Rect view = world->Find("Canvas/UILevel/Content/List")->rectTransform()->WorldRect();
    for (int level : {41, 42, 43}) {
        SCOPED_TRACE(level);
        const Rect tile = world->Find(ButtonPath(level))->rectTransform()->WorldRect();
        // Both the lower and the upper edge of each tile must lie inside the view, so content that
        // ends too short and cuts the last row fails even when the tile's centre is visible.
        EXPECT_GE(tile.y, view.y);
        EXPECT_LE(tile.y + tile.height, view.y + view.height);
    }
}

TEST_F(UILevelTest, TheHomeShowsOnlyButtonsThatLeadSomewhere) {
    UIHome* home = UIManager::Get<UIHome>();
    EXPECT_TRUE(home->buttonLevel->gameObject()->activeInHierarchy());
    EXPECT_TRUE(home->buttonSetting->gameObject()->activeInHierarchy());
    EXPECT_TRUE(home->buttonTapToStart->gameObject()->activeInHierarchy());
    EXPECT_TRUE(home->buttonPuzzle->gameObject()->activeInHierarchy());
    EXPECT_TRUE(home->buttonCloths->gameObject()->activeInHierarchy());
    ASSERT_TRUE(world->Tap("Canvas/UIHome/Content/Top/ButtonSetting"));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UISetting"}));
    world->Back();
    world->RunFor(1.0f);
    ASSERT_TRUE(world->Tap("Canvas/UIHome/Content/Buttons/ButtonCloths"));
    EXPECT_TRUE(UIManager::Get<UIWardrobe>()->isOpen());
}

// The shipped content with Level3.json cut in half, as an interrupted copy leaves it.
class BrokenLevelContent {
public:
    // Mirrors the shipped tree with links in a temporary directory and switches the content path
    // only at the end, when the mirror is complete.
    BrokenLevelContent() {
        namespace fs = std::filesystem;
        const fs::path shipped = Application::contentPath();
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "Campaign") fs::create_symlink(e.path(), dir_.path() / e.path().filename());
        // A real directory, not a link: writing Level3.json through a link to Campaign would
        // overwrite the shipped file.
        fs::create_directory(dir_.path() / "Campaign");
        for (const auto& e : fs::directory_iterator(shipped / "Campaign"))
            if (e.path().filename() != "Level3.json")
                fs::create_symlink(e.path(), dir_.path() / "Campaign" / e.path().filename());
        std::ifstream in(shipped / "Campaign" / "Level3.json", std::ios::binary);
        // The braces matter: with parentheses this line would declare a function instead of
        // reading the file.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anything can read the file.
        std::ofstream(dir_.path() / "Campaign" / "Level3.json", std::ios::binary) << text.substr(0, text.size() / 2);
        Application::SetContentPath(dir_.str());
    }
    // Runs before `dir_` is destroyed, so the content path leaves the temporary directory while
    // that still exists. The cache is cleared so that nothing loaded from the mirror serves a
    // later test.
    ~BrokenLevelContent() {
        Application::SetContentPath("");
        Resources::ClearCache();
    }

private:
    test::TempDir dir_;
};

TEST(UILevelBroken, ALevelThatCannotBeLoadedSaysSoAndOffersTheListAndTheStoreIsUntouched) {
    // Must come before the world, which then starts on the damaged content; being declared first,
    // it is also destroyed last, after the world has gone.
    BrokenLevelContent content;
    MemoryPrefStore store;
    test::StoreProgress(store, 3);
    CampaignWorld w(&store);
    // The document, not the built level of the tests, as the shipped game reads it.
    Templates::Unregister("Campaign/Level3");
    GameManager::LoadLevel();
    ASSERT_EQ(CampaignWorld::Level(), nullptr);
    ASSERT_TRUE(CampaignWorld::IsOpen<UIHome>());
    // Taken after the failed load, as the baseline for the taps that follow. The count is kept
    // beside the text because writing the same text again would not change the text.
    const std::size_t writes = store.writes();
    const auto stored = store.GetString("DataGame");

    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/TapToStart"));
    w.Step();
    EXPECT_TRUE(CampaignWorld::IsOpen<UIWidget>());
    EXPECT_EQ(UIManager::Get<UIWidget>()->cacheMessage, "This level could not be loaded");
    EXPECT_TRUE(CampaignWorld::IsOpen<UILevel>());

    // Picking it again says so again and keeps the list; another level plays.
    w.RunFor(5);
    // The first message has to be gone, or the check after the next tap could pass on the old
    // toast.
    ASSERT_FALSE(CampaignWorld::IsOpen<UIWidget>());
    ASSERT_TRUE(w.Tap(ButtonPath(3)));
    w.Step();
    EXPECT_TRUE(CampaignWorld::IsOpen<UIWidget>());
    EXPECT_TRUE(CampaignWorld::IsOpen<UILevel>());
    ASSERT_TRUE(w.Tap(ButtonPath(2)));
    w.RunFor(1);
    EXPECT_FALSE(CampaignWorld::IsOpen<UILevel>());
    ASSERT_NE(CampaignWorld::Level(), nullptr);
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/TapToStart"));
    // Waiting for choices shows that level 2 really runs, not merely that an object for it exists.
    EXPECT_TRUE(w.RunUntil(&CampaignWorld::ChoicesOffered, 10));

    // Level 2 is started but not finished, so neither that nor the two failed attempts at level 3
    // may write anything or lower the highest level.
    EXPECT_EQ(store.writes(), writes);
    EXPECT_EQ(store.GetString("DataGame"), stored);
    EXPECT_EQ(CampaignWorld::Progress()->levelHighest, 3);
}

}  // namespace
}  // namespace zedu
