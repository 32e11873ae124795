// The screen check that the render tests run on every screen finds what it is there for: two
// buttons a player could press that overlap, a label too narrow for its text, and text cut off
// at the edge of the screen; a tidy screen passes.
#include <gtest/gtest.h>

#include "app/theme.h"
#include "platform/object/rect_transform.h"
#include "platform/sdl/sdl_app.h"
#include "support/screen_check.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

using namespace theme;

class ScreenCheckTest : public ::testing::Test {
protected:
    // The engine is given a raw pointer to the renderer; the fixture keeps the ownership.
    ScreenCheckTest() {
        canvas = t.scene().CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        renderer = CreateOffscreenRenderer(540, 960);
        t.engine().SetRenderer(renderer.get());
    }
    // Members are destroyed in reverse order, so renderer goes before t. Detaching it here keeps
    // the engine from being left with a dangling pointer.
    ~ScreenCheckTest() override { t.engine().SetRenderer(nullptr); }
    // Runs one frame first, so the check looks at a frame that includes the widgets the test has
    // just made.
    std::vector<std::string> Problems() {
        t.Step();
        return test::ScreenProblems(*renderer, t.engine());
    }
    static bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
        for (const std::string& p : problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    }

    test::TestEngine t;
    GameObject* canvas = nullptr;
    std::unique_ptr<IRenderer> renderer;
};

TEST_F(ScreenCheckTest, ATidyScreenPasses) {
    MakeButton(t.scene(), canvas->transform(), "Play", "Play", {{0.5f, 0.5f}, {0, 200}, {520, 150}});
    // The two buttons sit 400 units apart and are 150 tall, which leaves 250 clear between them.
    MakeButton(t.scene(), canvas->transform(), "Back", "Back", {{0.5f, 0.5f}, {0, -200}, {520, 150}});
    MakeLabel(t.scene(), canvas->transform(), "Title", "Zedu", {{0.5f, 1}, {0, -200}, {600, 120}});
    EXPECT_TRUE(Problems().empty());
}

TEST_F(ScreenCheckTest, OverlappingButtonsAreNamed) {
    MakeButton(t.scene(), canvas->transform(), "Play", "Play", {{0.5f, 0.5f}, {0, 0}, {520, 150}});
    // About their centres, Play spans x -260 to 260 and Back 150 to 450, and their heights share y
    // -15 to 75, so they collide in both directions.
    MakeButton(t.scene(), canvas->transform(), "Back", "Back", {{0.5f, 0.5f}, {300, 60}, {300, 150}});
    auto problems = Problems();
    // The pair counts as one problem, not one for each button.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Mentions(problems, "Canvas/Back and Canvas/Play overlap")) << problems[0];
}

TEST_F(ScreenCheckTest, TextWiderThanItsLabelOrPastTheEdgeIsNamed) {
    Label* narrow = MakeLabel(t.scene(), canvas->transform(), "Narrow", "Pick any level you have reached",
                              {{0.5f, 0.5f}, {0, 0}, {200, 60}});
    // Without wrapping the text stays on one line and has to overrun the 200 unit width.
    narrow->wrap = false;
    // Anchored on the canvas's left edge with no inward offset, so part of the text falls off the
    // screen.
    Label* edge = MakeLabel(t.scene(), canvas->transform(), "Edge", "Off the side", {{0, 0.5f}, {0, 300}, {400, 60}});
    edge->wrap = false;
    auto problems = Problems();
    EXPECT_TRUE(Mentions(problems, "Canvas/Narrow \"Pick any level you have reached\" is wider than its label"));
    EXPECT_TRUE(Mentions(problems, "Canvas/Edge \"Off the side\" is cut off"));
}

}  // namespace
}  // namespace zedu
