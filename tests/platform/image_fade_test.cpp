// An image's cross-fade: it runs in the time base asked for, holds while the image is hidden,
// ends where it was going, and SetAlpha or a second fade take over from one in progress.
#include <gtest/gtest.h>

#include "platform/object/scene.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

TEST(ImageFade, RunsHoldsWhileHiddenEndsAndCanBeTakenOver) {
    test::TestEngine t;
    GameObject* go = t.scene().CreateUIObject("Fading");
    Image* img = go->AddComponent<Image>();
    t.Step();
    img->CrossFadeAlpha(0, 1.0f, false);
    t.RunFor(0.5f);
    EXPECT_NEAR(img->color.a, 0.5f, 0.05f);
    go->SetActive(false);
    t.RunFor(1.0f);
    EXPECT_NEAR(img->color.a, 0.5f, 0.05f) << "a hidden image's fade waits";
    go->SetActive(true);
    t.RunFor(0.7f);
    EXPECT_FLOAT_EQ(img->color.a, 0) << "and ends where it was going";
    img->color.a = 0.25f;
    t.Steps(3);
    EXPECT_FLOAT_EQ(img->color.a, 0.25f) << "an ended fade no longer writes the alpha";

    // Scaled time stands still at a time scale of 0; real time does not.
    Time::SetTimeScale(0);
    img->CrossFadeAlpha(1, 0.5f, false);
    t.RunFor(1.0f);
    EXPECT_FLOAT_EQ(img->color.a, 0.25f);
    img->CrossFadeAlpha(1, 0.5f, true);
    t.RunFor(1.0f);
    EXPECT_FLOAT_EQ(img->color.a, 1);
    Time::SetTimeScale(1);

    // SetAlpha ends a fade at once; a fade started again afterwards runs again.
    img->CrossFadeAlpha(0, 1.0f, false);
    t.RunFor(0.2f);
    img->SetAlpha(0.6f);
    t.RunFor(1.0f);
    EXPECT_FLOAT_EQ(img->color.a, 0.6f);
    img->CrossFadeAlpha(0, 0.5f, false);
    img->CrossFadeAlpha(1, 0.5f, false);  // the second takes over from the first
    t.RunFor(0.6f);
    EXPECT_FLOAT_EQ(img->color.a, 1);

    // Destroyed in the middle of a fade: the frame goes on without it.
    img->CrossFadeAlpha(0, 1.0f, false);
    t.Step();
    Destroy(go);
    t.Steps(3);
}

}  // namespace
}  // namespace zedu
