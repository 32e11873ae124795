// The scenario actions that look at the UI: `buttons` (what a player could press now),
// `await PATH [SECONDS]`, `tap` and `scroll` on buttons in and out of reach; and how their lines parse.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/time/time.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// An await path may hold spaces, so only a last word that reads as a number is the time-out: "Main
// Camera 3" waits 3 seconds for "Main Camera", while "Main Camera" alone gets the default. Actions
// without a number parse to 0.
TEST(ScenarioScript, ParsesTheUiActions) {
    struct Case {
        const char* line;
        ScriptAction::Kind kind;
        const char* text;
        double number;
    } cases[] = {
        {"choose right", ScriptAction::Kind::Choose, "right", 0},
        {"choose wrong", ScriptAction::Kind::Choose, "wrong", 0},
        {"await Canvas/UIWin/Content", ScriptAction::Kind::Await, "Canvas/UIWin/Content", kDefaultAwaitSeconds},
        {"await Canvas/UIWin/Content 12.5", ScriptAction::Kind::Await, "Canvas/UIWin/Content", 12.5},
        {"await Main Camera 3", ScriptAction::Kind::Await, "Main Camera", 3},
        {"await Main Camera", ScriptAction::Kind::Await, "Main Camera", kDefaultAwaitSeconds},
        {"buttons", ScriptAction::Kind::Buttons, "", 0},
        {"puzzle solve", ScriptAction::Kind::Steps, "solve", 0},
        {"shown", ScriptAction::Kind::Shown, "", 0},
        {"shown Level/Props", ScriptAction::Kind::Shown, "Level/Props", 0},
        {"scroll Canvas/List/Content/Row9", ScriptAction::Kind::Scroll, "Canvas/List/Content/Row9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptParseResult r = ParseScript(c.line, "s.txt");
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_EQ(r.actions.size(), 1u);
        EXPECT_EQ(r.actions[0].kind, c.kind);
        EXPECT_EQ(r.actions[0].text, c.text);
        EXPECT_DOUBLE_EQ(r.actions[0].number, c.number);
    }
}

// One script line makes one action, in script order. Shift+tab and alt+enter are each a single key
// code, not a modifier and a key.
TEST(ScenarioScript, KeysAreNamedAsOnTheKeyboard) {
    ScriptParseResult r = ParseScript("key back\nkey shift+tab\nkey alt+enter\n", "s.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.actions.size(), 3u);
    EXPECT_EQ(r.actions[0].key, KeyCode::Back);
    EXPECT_EQ(r.actions[1].key, KeyCode::TabBack);
    EXPECT_EQ(r.actions[2].key, KeyCode::Fullscreen);
    for (const auto& a : r.actions) EXPECT_EQ(a.kind, ScriptAction::Kind::Key);
}

// A message carries the script's name, the number of the failing line counted from 1, and that
// line's text.
TEST(ScenarioScript, RefusesBadUiActionsWithTheLine) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"choose", "s.txt:1: \"choose\": expected \"right\" or \"wrong\""},
        {"wait 1\nchoose left", "s.txt:2: \"choose left\": expected \"right\" or \"wrong\""},
        {"await", "s.txt:1: \"await\": expected an object path"},
        {"await Canvas -1", "s.txt:1: \"await Canvas -1\": expected a time-out between 0 and 86400 seconds"},
        {"buttons now", "s.txt:1: \"buttons now\": buttons takes no argument"},
        {"puzzle", "s.txt:1: \"puzzle\": expected \"solve\""},
        {"puzzle shuffle", "s.txt:1: \"puzzle shuffle\": expected \"solve\""},
        {"scroll", "s.txt:1: \"scroll\": expected an object path"},
        {"key ctrl+q", "s.txt:1: \"key ctrl+q\": expected a key: back, space, enter, up, down, left, right, tab, "
                       "shift+tab, f11 or alt+enter"},
    };
    for (const Case& c : cases) {
        ScriptParseResult r = ParseScript(c.script, "s.txt");
        EXPECT_EQ(r.error, c.error);
        // One bad line voids the whole script: "wait 1" before "choose left" is fine by itself,
        // yet no action comes back.
        EXPECT_TRUE(r.actions.empty());
    }
}

// A canvas with buttons in every situation a player meets.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    // Builds the scene that the expected lists and messages below are worked out from. Later
    // siblings lie in front of earlier ones, so the order of creation matters as much as the
    // places. The closing step lets a frame run before a script looks at the UI.
    ScenarioRunnerTest() {
        Scene& s = t.scene();
        canvas = s.CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        // Back spans x 40 to 1040 and Front 340 to 740 at the same height, so Back's centre is
        // covered although both its ends stay visible.
        MakeButton("Back", {540, 300}, {1000, 200});         // front part covered by Front
        MakeButton("Front", {540, 300}, {400, 200});
        MakeButton("Off", {200, 1600}, {100, 100})->interactable = false;
        MakeButton("Hidden", {900, 1600}, {100, 100})->gameObject()->SetActive(false);
        GameObject* view = s.CreateUIObject("View", canvas->transform());
        // The view covers y 800 to 1200 on the canvas. Row sits at its centre; Clipped, 600
        // higher, has its centre at (540, 1600), outside the mask.
        view->rectTransform()->Place({0, 0}, {540, 1000}, {400, 400});
        view->AddComponent<Mask>();
        MakeButton("Row", {0, 0}, {100, 100}, view->transform());        // inside the view
        MakeButton("Clipped", {0, 600}, {100, 100}, view->transform());  // scrolled out of it
        MakeButton("Panel", {540, 1500}, {300, 300});
        // A backdrop over the panel, as the panel manager lays one behind a dialog.
        GameObject* backdrop = s.CreateUIObject("Backdrop", canvas->transform());
        // Covers x 340 to 740 and y 1300 to 1700: all of Panel, and also the spot where Clipped
        // would be. Off and Hidden lie to its sides, and Dialog starts above it at y 1750.
        backdrop->rectTransform()->Place({0, 0}, {540, 1500}, {400, 400});
        backdrop->AddComponent<Image>()->raycastTarget = true;
        MakeButton("Dialog", {540, 1800}, {200, 100});
        t.Step();
    }
    // With a parent given, the place counts from that parent's centre; without one, from the
    // canvas's bottom left corner. The image is there to be hit by raycasts, which is also how one
    // button comes to cover another.
    Button* MakeButton(const std::string& name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        GameObject* go = t.scene().CreateUIObject(name, parent ? parent : canvas->transform());
        go->rectTransform()->Place(parent ? Vec2{0.5f, 0.5f} : Vec2{0, 0}, at, size);
        go->AddComponent<Image>()->raycastTarget = true;
        return go->AddComponent<Button>();
    }
    // Parses the script and plays it to its end on the fixture's engine. Each call makes a new
    // runner but keeps the scene, so a second Run in one test starts from what the first left
    // behind. Without a list to fill, printed lines are dropped.
    HeadlessResult Run(const std::string& script, std::vector<std::string>* printed = nullptr) {
        ScriptParseResult p = ParseScript(script, "s.txt");
        EXPECT_TRUE(p.ok()) << p.error;
        HeadlessOptions o;
        o.script = p.actions;
        o.print = [printed](const std::string& line) { if (printed) printed->push_back(line); };
        HeadlessRunner runner(t.engine(), std::move(o));
        return runner.Run();
    }

    test::TestEngine t;
    // Must be set before the first MakeButton, which uses it as the default parent.
    GameObject* canvas = nullptr;
};

// The list runs against the order of creation: Dialog was made last, Front before View. Left out
// are Back (covered at its centre), Off, Hidden, Clipped (masked away) and Panel (under the
// backdrop); the backdrop itself is no button.
TEST_F(ScenarioRunnerTest, ButtonsListsWhatAPlayerCouldPressFrontMostFirst) {
    std::vector<std::string> printed;
    HeadlessResult r = Run("buttons", &printed);
    EXPECT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(printed, (std::vector<std::string>{"Canvas/Dialog", "Canvas/View/Row", "Canvas/Front"}));
}

TEST_F(ScenarioRunnerTest, AwaitWaitsUntilTheObjectIsActive) {
    GameObject* hidden = t.scene().FindPath("Canvas/Hidden");
    // Switches its target on after half a second of game time. It sits on an object of its own,
    // since the hidden target gets no updates while inactive.
    struct Shower : Component {
        GameObject* target = nullptr;
        float left = 0.5f;
        unsigned Ticks() const override { return kTickUpdate; }
        void Update() override {
            left -= Time::deltaTime();
            if (left <= 0 && target) target->SetActive(true);
        }
    };
    t.scene().CreateGameObject("Shower")->AddComponent<Shower>()->target = hidden;
    HeadlessResult ok = Run("await Canvas/Hidden 2");
    EXPECT_EQ(ok.exitCode, 0) << ok.error;
    // Frames last a sixtieth of a second here, so half a second is about 30 frames; the margin
    // allows for rounding and for the order of updates within a frame. The full time-out would
    // take 120.
    EXPECT_GE(ok.frames, 29u);
    EXPECT_LE(ok.frames, 32u) << "stops waiting as soon as the object is active";
}

// A path that names nothing is no error at once: the object might still be created, so the run
// waits out all 30 frames and then ends with exit code 2.
TEST_F(ScenarioRunnerTest, AwaitNamesThePathOnTimeOut) {
    HeadlessResult late = Run("await Canvas/Nowhere 0.5");
    EXPECT_EQ(late.exitCode, 2);
    EXPECT_EQ(late.error, "script line 1: \"await Canvas/Nowhere 0.5\": Canvas/Nowhere was not active within 0.5 seconds");
    EXPECT_EQ(late.frames, 30u);
}

// A button that covers itself up for a while or shows up late, as panels fading in do.
struct Cover : Component {
    GameObject* target = nullptr;
    float left = 0.5f;
    unsigned Ticks() const override { return kTickUpdate; }
    void Update() override {
        left -= Time::deltaTime();
        // The target is null until the test assigns it, after AddComponent has returned. Once the
        // time is up this repeats on each update.
        if (left <= 0 && target) target->SetActive(false);
    }
};

TEST_F(ScenarioRunnerTest, AwaitOnAButtonWaitsUntilAPlayerCouldPressIt) {
    // A button that never gets in reach says so.
    HeadlessResult off = Run("await Canvas/Off 0.5");
    EXPECT_EQ(off.exitCode, 2);
    EXPECT_EQ(off.error, "script line 1: \"await Canvas/Off 0.5\": Canvas/Off could not be tapped within 0.5 seconds");

    // "Front" is active all along, under a sheet that goes away after half a second; an
    // object that is no button (the backdrop) needs only be active.
    GameObject* sheet = t.scene().CreateUIObject("Sheet", canvas->transform());
    // Made last and stretched over the canvas, the sheet is in front of all the buttons. It is
    // added only after the first run, so that Off fails there for being disabled and not for being
    // covered.
    sheet->rectTransform()->Stretch();
    sheet->AddComponent<Image>()->raycastTarget = true;
    t.scene().CreateGameObject("Cover")->AddComponent<Cover>()->target = sheet;
    // The backdrop is active already, so the second await adds next to nothing and the frame
    // limits below can hold for both lines together.
    HeadlessResult ok = Run("await Canvas/Front 2\nawait Canvas/Backdrop 0.1");
    EXPECT_EQ(ok.exitCode, 0) << ok.error;
    EXPECT_GE(ok.frames, 29u) << "an active button under a sheet is not yet there for a player";
    EXPECT_LE(ok.frames, 32u);
}

TEST_F(ScenarioRunnerTest, TapOnAButtonAPlayerCouldNotPressEndsTheRunNamingIt) {
    struct Case {
        const char* path;
        const char* why;
    } cases[] = {
        {"Canvas/Back", "Canvas/Front is in front of it"},
        {"Canvas/Off", "it is not interactable"},
        {"Canvas/Hidden", "it is not active"},
        {"Canvas/View/Clipped", "Canvas/Backdrop is in front of it"},  // its mask hides it there
        {"Canvas/Panel", "Canvas/Backdrop is in front of it"},
    };
    // The script goes on with "wait 1", which would take some 60 frames. A count of 0 therefore
    // shows that the failed tap ended the run before that line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string line = std::string("tap ") + c.path;
        HeadlessResult r = Run(line + "\nwait 1");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.error, "script line 1: \"" + line + "\": the button " + c.path + " cannot be tapped: " + c.why);
        EXPECT_EQ(r.frames, 0u) << "the run ends there";
    }
    // Objects that are no buttons are tapped where they are, whatever is in front.
    EXPECT_EQ(Run("tap Canvas/Backdrop").exitCode, 0);
}

// A list of rows in a masked scroll view, as the level list is built.
class ScenarioScrollTest : public ::testing::Test {
protected:
    // Builds a list taller than its window: the content is 3000 high (20 rows of 150) in a view of
    // 800, so it can travel 2200. Hanging from the view's top edge, it shows Row0 first.
    ScenarioScrollTest() {
        Scene& s = t.scene();
        GameObject* canvas = s.CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        GameObject* view = s.CreateUIObject("List", canvas->transform());
        view->rectTransform()->Place({0, 0}, {540, 960}, {600, 800});
        view->AddComponent<Image>()->raycastTarget = true;
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = s.CreateUIObject("Content", view->transform());
        content->rectTransform()->Place({0.5f, 1}, {0, 0}, {600, 3000}, {0.5f, 1});
        scroll->content = content->rectTransform();
        for (int i = 0; i < 20; ++i) {
            GameObject* row = s.CreateUIObject("Row" + std::to_string(i), content->transform());
            // Row centres lie at -75, -225 and so on down to -2925 for Row19, which ends at -2985,
            // just inside the content.
            row->rectTransform()->Place({0.5f, 1}, {0, -75.0f - 150.0f * i}, {500, 120});
            row->AddComponent<Image>()->raycastTarget = true;
            // Records presses in order, so a test can tell a wrong or doubled press from the right
            // one.
            row->AddComponent<Button>()->onClick.Add([this, i] { clicked.push_back(i); });
        }
        // Past the content's end: no drag brings it in.
        GameObject* lost = s.CreateUIObject("Lost", content->transform());
        // At full travel the view shows the content from 2200 to 3000 below its top; this row
        // begins at 3940.
        lost->rectTransform()->Place({0.5f, 1}, {0, -4000}, {500, 120});
        lost->AddComponent<Image>()->raycastTarget = true;
        lost->AddComponent<Button>();
        t.Step();
    }
    HeadlessResult Run(const std::string& script, std::vector<std::string>* printed = nullptr) {
        ScriptParseResult p = ParseScript(script, "s.txt");
        EXPECT_TRUE(p.ok()) << p.error;
        HeadlessOptions o;
        o.script = p.actions;
        o.print = [printed](const std::string& line) { if (printed) printed->push_back(line); };
        HeadlessRunner runner(t.engine(), std::move(o));
        return runner.Run();
    }

    test::TestEngine t;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
};

// Row17 lies 2565 to 2685 down, beyond the first 800, so the list must move for it. Row2, at 315
// to 435, is then out of view and needs a drag back the other way.
TEST_F(ScenarioScrollTest, TapDragsTheListUntilTheRowCanBePressed) {
    HeadlessResult r = Run("tap Canvas/List/Content/Row17\ntap Canvas/List/Content/Row2");
    EXPECT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(clicked, (std::vector<int>{17, 2})) << "each row pressed once, nothing pressed by the drags";
    EXPECT_GT(r.frames, 20u) << "the list was dragged down and up again, not jumped";
}

TEST_F(ScenarioScrollTest, ScrollBringsARowIntoViewWithoutPressingIt) {
    std::vector<std::string> printed;
    HeadlessResult r = Run("scroll Canvas/List/Content/Row19\nbuttons", &printed);
    EXPECT_EQ(r.exitCode, 0) << r.error;
    EXPECT_TRUE(clicked.empty());
    // The buttons action lists only what can be pressed now, so finding Row19 and missing Row0
    // proves that the list really moved.
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Canvas/List/Content/Row19"), printed.end());
    EXPECT_EQ(std::find(printed.begin(), printed.end(), "Canvas/List/Content/Row0"), printed.end());
    // Bringing Row19 to the middle of the view would take a travel of 2925 - 400 = 2525, but there
    // are only 2200, so the list stops at its end, where the normalized y is 0.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-3f) << "the last row rests at the end of the list";
}

// Two different failures: Lost is inside a scroll view that cannot reach it, while List carries
// the ScrollRect itself and has none above it. Neither attempt may press a row on the way.
TEST_F(ScenarioScrollTest, ARowNoDragBringsInEndsTheRunNamingIt) {
    HeadlessResult tap = Run("tap Canvas/List/Content/Lost");
    EXPECT_EQ(tap.exitCode, 2);
    EXPECT_EQ(tap.error, "script line 1: \"tap Canvas/List/Content/Lost\": the button Canvas/List/Content/Lost cannot be "
                         "tapped: dragging its scroll view does not bring it into view");
    HeadlessResult outside = Run("scroll Canvas/List");
    EXPECT_EQ(outside.exitCode, 2);
    EXPECT_EQ(outside.error, "script line 1: \"scroll Canvas/List\": Canvas/List: it is in no scroll view");
    EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace zedu
