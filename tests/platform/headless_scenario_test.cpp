// The scenario actions that look at the UI: `buttons` (what a player could press now) and
// `await PATH [SECONDS]`; and how their lines parse.
#include <gtest/gtest.h>

#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/time/time.h"
#include "platform/ui/mask.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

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
    };
    for (const Case& c : cases) {
        ScriptParseResult r = ParseScript(c.script, "s.txt");
        EXPECT_EQ(r.error, c.error);
        EXPECT_TRUE(r.actions.empty());
    }
}

// A canvas with buttons in every situation a player meets.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        Scene& s = t.scene();
        canvas = s.CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        MakeButton("Back", {540, 300}, {1000, 200});         // front part covered by Front
        MakeButton("Front", {540, 300}, {400, 200});
        MakeButton("Off", {200, 1600}, {100, 100})->interactable = false;
        MakeButton("Hidden", {400, 1600}, {100, 100})->gameObject()->SetActive(false);
        GameObject* view = s.CreateUIObject("View", canvas->transform());
        view->rectTransform()->Place({0, 0}, {540, 1000}, {400, 400});
        view->AddComponent<Mask>();
        MakeButton("Row", {0, 0}, {100, 100}, view->transform());        // inside the view
        MakeButton("Clipped", {0, 600}, {100, 100}, view->transform());  // scrolled out of it
        MakeButton("Panel", {540, 1500}, {300, 300});
        // A backdrop over the panel, as the panel manager lays one behind a dialog.
        GameObject* backdrop = s.CreateUIObject("Backdrop", canvas->transform());
        backdrop->rectTransform()->Place({0, 0}, {540, 1500}, {400, 400});
        backdrop->AddComponent<Image>()->raycastTarget = true;
        MakeButton("Dialog", {540, 1800}, {200, 100});
        t.Step();
    }
    Button* MakeButton(const std::string& name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        GameObject* go = t.scene().CreateUIObject(name, parent ? parent : canvas->transform());
        go->rectTransform()->Place(parent ? Vec2{0.5f, 0.5f} : Vec2{0, 0}, at, size);
        go->AddComponent<Image>()->raycastTarget = true;
        return go->AddComponent<Button>();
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
    GameObject* canvas = nullptr;
};

TEST_F(ScenarioRunnerTest, ButtonsListsWhatAPlayerCouldPressFrontMostFirst) {
    std::vector<std::string> printed;
    HeadlessResult r = Run("buttons", &printed);
    EXPECT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(printed, (std::vector<std::string>{"Canvas/Dialog", "Canvas/View/Row", "Canvas/Front"}));
}

TEST_F(ScenarioRunnerTest, AwaitWaitsUntilTheObjectIsActive) {
    GameObject* hidden = t.scene().FindPath("Canvas/Hidden");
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
    EXPECT_GE(ok.frames, 29u);
    EXPECT_LE(ok.frames, 32u) << "stops waiting as soon as the object is active";
}

TEST_F(ScenarioRunnerTest, AwaitNamesThePathOnTimeOut) {
    HeadlessResult late = Run("await Canvas/Nowhere 0.5");
    EXPECT_EQ(late.exitCode, 2);
    EXPECT_EQ(late.error, "script line 1: \"await Canvas/Nowhere 0.5\": Canvas/Nowhere was not active within 0.5 seconds");
    EXPECT_EQ(late.frames, 30u);
}

}  // namespace
}  // namespace zedu
