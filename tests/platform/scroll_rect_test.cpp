// Scroll views driven through the event system, as a finger or mouse would drive them.
#include <gtest/gtest.h>

#include "platform/app/input.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = t_.scene().CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        GameObject* view = t_.scene().CreateUIObject("View", canvas->transform());
        view->rectTransform()->Place({0, 0}, {540, 960}, {600, 800});
        view->AddComponent<Image>()->raycastTarget = true;
        view->AddComponent<Mask>();
        scroll_ = view->AddComponent<ScrollRect>();
        GameObject* content = t_.scene().CreateUIObject("Content", view->transform());
        content_ = content->rectTransform();
        content_->Place({0.5f, 1}, {0, 0}, {600, 2000}, {0.5f, 1});  // a list hanging from the top
        scroll_->content = content_;
        t_.Step();
    }
    // Presses at `from`, moves to `to` in `steps` frames, optionally releases.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        Input::QueuePointer(PointerPhase::Down, from);
        t_.Step();
        for (int i = 1; i <= steps; ++i) {
            Input::QueuePointer(PointerPhase::Move, Vec2::Lerp(from, to, float(i) / steps));
            t_.Step();
        }
        if (release) {
            Input::QueuePointer(PointerPhase::Up, to);
            t_.Step();
        }
    }
    float y() const { return content_->anchoredPosition.y; }

    test::TestEngine t_;
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ScrollTest, FollowsTheDragOnItsAxisOnly) {
    scroll_->inertia = false;
    Drag({540, 800}, {600, 1100}, 10);
    EXPECT_NEAR(y(), 300, 0.01f);
    EXPECT_EQ(content_->anchoredPosition.x, 0);
    EXPECT_NEAR(scroll_->normalizedPosition().y, 1 - 300.0f / 1200.0f, 1e-4f);
}

TEST_F(ScrollTest, PulledPastTheEndStretchesAndSpringsBack) {
    Drag({540, 1200}, {540, 900}, 10, false);  // pull the top of the list down
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -300);  // rubber: less than the finger moved
    Input::QueuePointer(PointerPhase::Up, {540, 900});
    t_.RunFor(1.0f);
    EXPECT_NEAR(y(), 0, 0.05f);
    EXPECT_EQ(scroll_->velocity().y, 0);
}

TEST_F(ScrollTest, ClampedStopsAtTheEnd) {
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    Drag({540, 1200}, {540, 900}, 10);
    EXPECT_EQ(y(), 0);
    Drag({540, 600}, {540, 1900}, 10);  // beyond the other end
    t_.RunFor(1.0f);
    EXPECT_NEAR(y(), 1200, 0.01f);
}

TEST_F(ScrollTest, FlingGlidesOnAndComesToRest) {
    Drag({540, 700}, {540, 1000}, 3);  // 100 units a frame
    float released = y();
    EXPECT_GT(scroll_->velocity().y, 1000);
    t_.Steps(10);
    EXPECT_GT(y(), released + 100);
    t_.RunFor(5.0f);
    EXPECT_EQ(scroll_->velocity().y, 0);
    EXPECT_GE(y(), 0);
    EXPECT_LE(y(), 1200.01f);
}

TEST_F(ScrollTest, GlidesWhileTheGameIsFrozen) {
    Time::SetTimeScale(0);  // a full-screen ad freezes game time, not the player's finger
    Drag({540, 700}, {540, 1000}, 3);
    float released = y();
    t_.Steps(10);
    EXPECT_GT(y(), released);
    Time::SetTimeScale(1);
}

TEST_F(ScrollTest, TapOnAnItemClicksButADragDoesNot) {
    GameObject* item = t_.scene().CreateUIObject("Item", content_->transform());
    item->rectTransform()->Place({0.5f, 1}, {0, -100}, {500, 150});
    item->AddComponent<Image>()->raycastTarget = true;
    int clicks = 0;
    item->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    Vec2 at = item->rectTransform()->WorldRect().Center();
    Input::QueueTap(at);
    t_.Step();
    EXPECT_EQ(clicks, 1);
    Drag(at, at + Vec2{0, 200}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(y(), 100);
}

TEST_F(ScrollTest, RowsScrolledOutOfViewTakeNoTaps) {
    GameObject* canvas = scroll_->gameObject()->transform()->parent()->gameObject();
    GameObject* under = t_.scene().CreateUIObject("Under", canvas->transform());
    under->rectTransform()->Place({0, 0}, {540, 1500}, {600, 200});
    under->AddComponent<Image>()->raycastTarget = true;
    under->transform()->SetAsFirstSibling();  // behind the scroll view
    int underClicks = 0, rowClicks = 0;
    under->AddComponent<Button>()->onClick.Add([&] { ++underClicks; });
    // A row above the top of the view (hidden by its mask), over the button behind.
    GameObject* row = t_.scene().CreateUIObject("Row", content_->transform());
    row->rectTransform()->Place({0.5f, 1}, {0, 150}, {500, 150});
    row->AddComponent<Image>()->raycastTarget = true;
    row->AddComponent<Button>()->onClick.Add([&] { ++rowClicks; });
    Input::QueueTap({540, 1435});
    t_.Step();
    EXPECT_EQ(rowClicks, 0);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContent) {
    scroll_->SetNormalizedPosition({0, 0});  // the bottom end
    EXPECT_NEAR(y(), 1200, 0.01f);
    scroll_->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(y(), 0, 0.01f);
    // A list shorter than the view stays where its pivot puts it.
    content_->SetSize({600, 300});
    Drag({540, 900}, {540, 1100}, 5);
    t_.RunFor(1.0f);
    EXPECT_NEAR(y(), 0, 0.05f);
}

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointerWithinItsEnds) {
    GameObject* item = t_.scene().CreateUIObject("Item", content_->transform());
    item->rectTransform()->Place({0.5f, 1}, {0, -400}, {500, 150});
    item->AddComponent<Image>()->raycastTarget = true;
    item->AddComponent<Button>();
    auto wheel = [&](Vec2 at, Vec2 notches) {
        Input::QueueScroll(at, notches);
        t_.Step();
    };
    wheel({540, 960}, {0, -1});  // one notch down: further down the list
    EXPECT_NEAR(y(), scroll_->wheelStep, 0.01f);
    wheel(item->rectTransform()->WorldRect().Center(), {0, 0.5f});  // a touchpad's half step, over a button
    EXPECT_NEAR(y(), scroll_->wheelStep * 0.5f, 0.01f);
    wheel({540, 960}, {0, -100});  // never past the end, not even elastically
    EXPECT_NEAR(y(), 1200, 0.01f);
    t_.RunFor(0.5f);
    EXPECT_NEAR(y(), 1200, 0.01f);
    wheel({100, 100}, {0, 5});  // not over the view: nothing moves
    EXPECT_NEAR(y(), 1200, 0.01f);
    wheel({540, 960}, {0, 100});
    EXPECT_NEAR(y(), 0, 0.01f);
}

}  // namespace
}  // namespace zedu
