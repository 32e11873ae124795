/*
 * Checks when a toast appears and closes by stepping a widget scene in frames of fixed length.
 * Each test calls Init with a message, runs a counted number of frames, and reads the open state,
 * the label or the clip's time, so the expected closing frame follows from simple addition.
 */
#include <gtest/gtest.h>

#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "support/widget_scene.h"

namespace zedu {
namespace {

// A sixteenth of a second is exact in binary floating point, so summed frames carry no rounding
// error and the close can be pinned to a single frame.
constexpr float kUiWidgetFrame = 0.0625f;  // the 2 s toast lasts exactly 32 frames

bool Showing(const UIWidget* t) { return t->isOpen() && t->content->activeSelf(); }

TEST(UIWidget, ShowsAMessageAndIsGoneAfterItsClipsLength) {
    test::WidgetScene w(kUiWidgetFrame);
    ASSERT_TRUE(w.toast);
    ASSERT_TRUE(w.toast->animationClip);
    EXPECT_FLOAT_EQ(w.toast->animationClip->length, 2.0f);
    EXPECT_EQ(w.toast->cacheMessage, "");
    w.toast->Init("Not enough level.");
    EXPECT_TRUE(Showing(w.toast));
    EXPECT_EQ(w.toast->messageLabel->text(), "Not enough level.");
    EXPECT_TRUE(w.toast->contentAnimation->IsPlaying("Toast"));
    w.t.Steps(16, kUiWidgetFrame);
    auto* back = w.toast->content->transform()->Find("Panel")->gameObject()->GetComponent<Image>();
    EXPECT_GT(back->color.a, 0.9f);  // fully in, half-way through
    // 16 + 15 = 31 frames are 1.9375 s, still inside the clip; the next one reaches 2 s.
    w.t.Steps(15, kUiWidgetFrame);
    EXPECT_TRUE(Showing(w.toast));
    w.t.Step(kUiWidgetFrame);
    EXPECT_FALSE(Showing(w.toast));
    EXPECT_EQ(w.toast->cacheMessage, "");
    EXPECT_EQ(w.toast->messageLabel->text(), "");
}

TEST(UIWidget, TheSameMessageIsNotProlongedButShowsAgainOnceClosed) {
    test::WidgetScene w(kUiWidgetFrame);
    w.toast->Init("Not enough currency.");
    w.t.Steps(16, kUiWidgetFrame);
    w.toast->Init("Not enough currency.");
    // 32 frames since the first Init but only 16 since the second; a restarted lifetime would last
    // until frame 48.
    w.t.Steps(16, kUiWidgetFrame);
    EXPECT_FALSE(Showing(w.toast));  // closed on the first message's schedule
    w.toast->Init("Not enough currency.");
    EXPECT_TRUE(Showing(w.toast));
    EXPECT_EQ(w.toast->messageLabel->text(), "Not enough currency.");
}

TEST(UIWidget, ADifferentMessageReplacesTheTextAndRestartsTheLifetime) {
    test::WidgetScene w(kUiWidgetFrame);
    w.toast->Init("Not enough currency.");
    w.t.Steps(16, kUiWidgetFrame);
    w.toast->Init("Watch Ad to get more.");
    EXPECT_EQ(w.toast->messageLabel->text(), "Watch Ad to get more.");
    EXPECT_FLOAT_EQ(w.toast->contentAnimation->time(), 0);
    // Frame 47 counted from the first Init, well past its end at 32, so only a restarted lifetime
    // keeps the toast open.
    w.t.Steps(31, kUiWidgetFrame);
    EXPECT_TRUE(Showing(w.toast));
    w.t.Step(kUiWidgetFrame);
    EXPECT_FALSE(Showing(w.toast));
}

TEST(UIWidget, ATimeScaleOfZeroHoldsTheToast) {
    test::WidgetScene w(kUiWidgetFrame);
    w.toast->Init("No internet connection.");
    w.t.Steps(8, kUiWidgetFrame);
    float clipTime = w.toast->contentAnimation->time();
    Time::SetTimeScale(0);
    w.t.Steps(100, kUiWidgetFrame);
    EXPECT_TRUE(Showing(w.toast));
    EXPECT_FLOAT_EQ(w.toast->contentAnimation->time(), clipTime);
    Time::SetTimeScale(1);
    // 8 + 24 = 32 frames of running time; the 100 frames at scale zero add nothing.
    w.t.Steps(24, kUiWidgetFrame);
    EXPECT_FALSE(Showing(w.toast));
}

}  // namespace
}  // namespace zedu
