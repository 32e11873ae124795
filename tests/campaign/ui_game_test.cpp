/*
 * Drives the level HUD through a test world: it offers choices, taps buttons or calls them
 * directly, and compares the sprites, clips, sounds and stage colours that result. The options'
 * actions count into `picks`, so a test can tell whether a tap reached its option. An offered
 * choice becomes visible one frame after the call, so the world has to step before a button is
 * tapped. Sounds pile up until TakeSounds drains them, so a test drains what its set-up caused
 * before it compares. The last test leaves the HUD aside and checks the HTML colour parser alone.
 */
#include <gtest/gtest.h>

#include "campaign/level_world.h"
#include <set>

#include "platform/gfx/texture.h"

namespace zedu {
namespace {

SpritePtr Icon(int w, int h, const std::string& name) {
    auto tex = std::make_shared<Texture>(w, h, Color32{200, 100, 50, 255});
    return Sprite::FromTexture(tex, name);
}

class UIGameTest : public ::testing::Test {
protected:
    test::LevelWorld world;
    UIGame& hud = *world.hud();
    // One count per option index. The actions made by Options write to `picks[i]`, so n must stay
    // at 3 or below; a longer list needs extra options with actions of their own.
    int picks[3] = {0, 0, 0};
    ChoiceOptionList Options(int n) {
        ChoiceOptionList list;
        // Name and width both carry the index, so a check can tell which icon a button received:
        // option 1 is "icon1" and 110 wide.
        for (int i = 0; i < n; ++i) list.push_back({Icon(100 + 10 * i, 90, "icon" + std::to_string(i)), [this, i] { ++picks[i]; }});
        return list;
    }
    GameObject* ButtonObject(int i) { return hud.listButton[static_cast<std::size_t>(i)]->gameObject(); }
    // An empty result means that the button's player has no current clip, which is how the tests
    // recognise a button that was not animated.
    std::string StateOf(int i) {
        const AnimationClip* c = ButtonObject(i)->GetComponent<ClipPlayer>()->current();
        return c ? c->name : "";
    }
    // Starts a level of `stages` stages and offers `options` choices, shown on the next frame.
    void Offer(int options, int stages = 5) {
        // The order matters: the step brings the bar into view, and its appearance sound is
        // drained only after that, so the caller's first TakeSounds starts from an empty record.
        hud.Init(stages, 3, 4);
        hud.UpdateButtonChoice(Options(options));
        world.Step();
        world.TakeSounds();
    }
};

TEST_F(UIGameTest, InitShowsOneClearNodePerStageAndTheLevelNumbers) {
    struct Case {
        int stages, current, next;
        const char *currentText, *nextText;
    } cases[] = {{5, 43, 44, "43", "End"}, {3, 7, 8, "7", "8"}, {10, 42, 43, "42", "43"}};
    // The rows fix where numbering stops: a next level of 44 reads "End", while 43 in the last row
    // is still a number. The stage counts 5, 3 and 10 cover a partly and a fully used row of
    // nodes; with 5, nodes 0 to 4 are active and the rest are not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        hud.SetStageProcess(0, true);  // left over from an earlier level
        hud.Init(c.stages, c.current, c.next);
        for (std::size_t i = 0; i < hud.nodeStageArray.size(); ++i) {
            EXPECT_EQ(hud.nodeStageArray[i]->gameObject()->activeSelf(), static_cast<int>(i) < c.stages) << i;
            EXPECT_EQ(hud.nodeStageArray[i]->color, (Color{0, 0, 0, 0})) << i;
        }
        EXPECT_EQ(hud.labelCurrentStage->text(), c.currentText);
        EXPECT_EQ(hud.labelNextStage->text(), c.nextText);
        EXPECT_FALSE(hud.chooseBar->activeSelf());
        EXPECT_TRUE(hud.isOpen());
        EXPECT_TRUE(hud.content->activeSelf());
    }
}

TEST_F(UIGameTest, FewerOptionsThanButtonsHideTheRestAndTheBarShowsOneFrameLater) {
    hud.Init(5, 1, 2);
    world.TakeSounds();
    hud.UpdateButtonChoice(Options(2));
    EXPECT_TRUE(ButtonObject(0)->activeSelf());
    EXPECT_TRUE(ButtonObject(1)->activeSelf());
    EXPECT_FALSE(ButtonObject(2)->activeSelf());
    EXPECT_FALSE(hud.chooseBar->activeSelf()) << "not in the frame of the call";
    EXPECT_FALSE(hud.blockPanel->activeSelf());
    EXPECT_EQ(hud.listButton[1]->iconChoice->sprite()->name, "icon1");
    // Icon 1 is 100 + 10 * 1 = 110 wide, so an image that kept the size of another icon would fail
    // here.
    EXPECT_EQ(hud.listButton[1]->iconChoice->rectTransform()->size(), (Vec2{110, 90}));  // native size

    world.Step();
    EXPECT_TRUE(hud.chooseBar->activeInHierarchy());
    auto sounds = world.TakeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    // Either of two variants may play, so the check accepts both but insists on a single sound.
    EXPECT_TRUE(sounds[0] == "Audio/ChoiceAppear1" || sounds[0] == "Audio/ChoiceAppear2") << sounds[0];
}

TEST_F(UIGameTest, MoreOptionsThanButtonsShowTheFirstInListOrder) {
    hud.Init(5, 1, 2);
    ChoiceOptionList list = Options(3);
    // The fourth option carries an empty action because `picks` has no slot for it.
    list.push_back({Icon(50, 50, "extra"), Action([] {})});
    hud.UpdateButtonChoice(list);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hud.listButton[static_cast<std::size_t>(i)]->iconChoice->sprite()->name, "icon" + std::to_string(i));
}

TEST_F(UIGameTest, APickAnimatesOnlyTheShownButtonsAndBlocksFurtherTaps) {
    Offer(2);
    ASSERT_EQ(StateOf(2), "");  // hidden: never played
    world.Tap(ButtonObject(1));
    EXPECT_EQ(picks[1], 1);
    EXPECT_EQ(hud.buttonChoiced.Get(), hud.listButton[1].Get());
    EXPECT_EQ(StateOf(1), "Selected");
    EXPECT_EQ(StateOf(0), "Unselect");
    EXPECT_EQ(StateOf(2), "");
    EXPECT_TRUE(hud.blockPanel->activeInHierarchy());
    EXPECT_EQ(world.TakeSounds(), (std::vector<std::string>{"Audio/Choice"}));

    world.Tap(ButtonObject(0));  // the block panel takes it
    EXPECT_EQ(picks[0], 0);
    EXPECT_EQ(StateOf(0), "Unselect");
    EXPECT_TRUE(world.TakeSounds().empty());
}

TEST_F(UIGameTest, AButtonFiresItsOptionOnceAndRepeatsOnlyTheSelection) {
    Offer(2);
    // Calling the button directly goes round the block panel, which would swallow a second tap, so
    // this tests the button's own guard: its callback is empty after the first call, while clip
    // and sound repeat.
    hud.listButton[0]->ButtonCallback();
    hud.listButton[0]->ButtonCallback();
    EXPECT_EQ(picks[0], 1);
    EXPECT_EQ(StateOf(0), "Selected");
    EXPECT_EQ(world.TakeSounds(), (std::vector<std::string>{"Audio/Choice", "Audio/Choice"}));
    EXPECT_FALSE(hud.listButton[0]->callback);
}

TEST_F(UIGameTest, TheResultShowsItsSpritesAnimationAndSound) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        Offer(3);
        world.Tap(ButtonObject(2));
        world.TakeSounds();
        hud.UpdateChoiceResult(right);
        UIButtonChoice& b = *hud.listButton[2];
        // Index 1 of the result arrays is the right answer and index 0 the wrong one. The two
        // icons are also compared with each other below, since equal ones would let a mixed-up
        // index pass.
        EXPECT_EQ(b.iconState->sprite(), b.iconResult[right ? 1 : 0]);
        EXPECT_EQ(b.borderState->sprite(), b.borderResult[right ? 1 : 0]);
        EXPECT_NE(b.iconResult[0], b.iconResult[1]);
        EXPECT_EQ(StateOf(2), "Result");
        auto sounds = world.TakeSounds();
        ASSERT_EQ(sounds.size(), 1u);
        std::string stem = right ? "Audio/ChoiceTrue" : "Audio/ChoiceFalse";
        EXPECT_TRUE(sounds[0] == stem + "1" || sounds[0] == stem + "2") << sounds[0];
        hud.SetChooseBarEnable(false);
    }
}

TEST_F(UIGameTest, BothSoundVariantsComeUp) {
    std::set<std::string> seen;
    // If both variants are equally likely, 40 draws miss one of them with a chance of 2 * 0.5^40,
    // about two in a trillion. No button has been picked here, and the sound plays all the same.
    for (int i = 0; i < 40; ++i) {
        hud.UpdateChoiceResult(true);
        for (auto& s : world.TakeSounds()) seen.insert(s);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Audio/ChoiceTrue1", "Audio/ChoiceTrue2"}));
}

TEST_F(UIGameTest, ShownAgainTheButtonsStartFresh) {
    Offer(2);
    world.Tap(ButtonObject(0));
    hud.UpdateChoiceResult(true);
    hud.SetChooseBarEnable(false);
    hud.UpdateButtonChoice(Options(2));
    world.Step();
    UIButtonChoice& b = *hud.listButton[0];  // back at rest: no pop, no border, no badge
    EXPECT_EQ(b.transform()->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(b.borderState->color.a, 0);
    EXPECT_EQ(b.iconState->color.a, 0);
    EXPECT_FALSE(hud.blockPanel->activeSelf());
    EXPECT_EQ(hud.buttonChoiced.Get(), nullptr);
    world.Tap(ButtonObject(0));
    // The count runs on over both rounds, so 2 means one pick from each; the second also shows
    // that the button received a new callback.
    EXPECT_EQ(picks[0], 2);
}

TEST_F(UIGameTest, StageIndicesAreClampedToTheNodes) {
    ASSERT_EQ(hud.nodeStageArray.size(), 10u);
    const Color green = Color::RGBA8(123, 207, 49), red = Color::RGBA8(216, 62, 48);
    // `node` is where the index must land among ten nodes: 12 goes to node 9 and -1 to node 0,
    // while 3 and 9 stay as they are. A true state paints green, a false one red.
    struct Case {
        int index;
        bool state;
        std::size_t node;
        Color color;
    } cases[] = {{12, true, 9, green}, {-1, false, 0, red}, {3, true, 3, green}, {9, false, 9, red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Init clears the colours of the previous row; without it the loop below would find a
        // second painted node.
        hud.Init(10, 1, 2);
        hud.SetStageProcess(c.index, c.state);
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(hud.nodeStageArray[i]->color, i == c.node ? c.color : (Color{0, 0, 0, 0})) << i;
        // Clearing gets the raw index as well, so it has to clamp in the same way: 12 must clear
        // node 9.
        hud.SetStageProcessColorClear(c.index);
        EXPECT_EQ(hud.nodeStageArray[c.node]->color, (Color{0, 0, 0, 0}));
    }
}

TEST(HtmlColor, ParsesOnlyTheSixDigitForm) {
    // The starting values differ from the parsed ones in all four channels, alpha included, so the
    // check shows that a six-digit form also sets alpha to 255.
    Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_TRUE(TryParseHtmlColor("#7BCF31", c));
    EXPECT_EQ(c, Color::RGBA8(123, 207, 49, 255));
    // A missing hash, five digits, seven digits, letters beyond F and an empty text are all
    // refused, and a refusal must leave the caller's colour as it was.
    for (const char* bad : {"7BCF31", "#7BCF3", "#7BCF311", "#GGCF31", ""}) {
        Color d{0.1f, 0.2f, 0.3f, 0.4f};
        EXPECT_FALSE(TryParseHtmlColor(bad, d)) << bad;
        EXPECT_EQ(d, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    }
}

}  // namespace
}  // namespace zedu
