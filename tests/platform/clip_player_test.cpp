/*
 * Plays animation clips on a small UI tree and checks the values they leave on it. The fixture
 * gives a root a one-second clip and a looping half-second one, and the tests step the engine's
 * clock and compare scale, alpha and rotation with the curves at that time.
 */
#include <gtest/gtest.h>

#include "platform/anim/clip_player.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

struct Fixture {
    test::TestEngine t;
    ClipPlayer* player = nullptr;
    Image* image = nullptr;
    Fixture() {
        GameObject* root = t.scene().CreateUIObject("Root");
        image = t.scene().CreateUIObject("Child", root->transform())->AddComponent<Image>();
        player = root->AddComponent<ClipPlayer>();
        auto pop = AnimationClip::Create("Pop", 1.0f);
        // An empty path animates the player's own object and "Child" the object of that name below
        // it. Scale runs from 0 to 2 while alpha runs from 1 to 0.
        pop->Track("", ClipProperty::Scale, AnimationCurve::Linear(0, 0, 1, 2))
            .Track("Child", ClipProperty::Alpha, AnimationCurve::Linear(0, 1, 1, 0));
        player->AddClip(pop);
        auto spin = AnimationClip::Create("Spin", 0.5f, true);
        spin->Track("", ClipProperty::Rotation, AnimationCurve::Linear(0, 0, 0.5f, 180));
        player->AddClip(spin);
    }
    Transform* root() { return player->transform(); }
};

TEST(ClipPlayer, PlaysANamedClipToItsEndAndLeavesTheEndValues) {
    Fixture f;
    EXPECT_EQ(f.player->clip->name, "Pop");  // the first clip is the default
    EXPECT_FALSE(f.player->Play("Missing"));
    ASSERT_TRUE(f.player->Play("Pop"));
    EXPECT_FLOAT_EQ(f.root()->localScale().x, 0);  // the start is shown at once
    f.t.Steps(5, 0.1f);
    EXPECT_NEAR(f.root()->localScale().x, 1.0f, 1e-5);
    EXPECT_NEAR(f.image->color.a, 0.5f, 1e-5);
    // Eleven steps make 1.1 s, clearly past the end in spite of float rounding.
    f.t.Steps(6, 0.1f);
    EXPECT_FALSE(f.player->isPlaying());
    EXPECT_FLOAT_EQ(f.root()->localScale().x, 2);
    EXPECT_FLOAT_EQ(f.image->color.a, 0);
}

TEST(ClipPlayer, StopsHoldsAtTimeScaleZeroAndLoops) {
    Fixture f;
    f.player->Play("Pop");
    f.t.Steps(2, 0.1f);
    Time::SetTimeScale(0);
    f.t.Steps(10, 0.1f);
    // The ten steps at time scale 0 add nothing to the 0.2 s already played.
    EXPECT_NEAR(f.player->time(), 0.2f, 1e-5);
    Time::SetTimeScale(1);
    f.player->Stop();
    f.t.Steps(3, 0.1f);
    EXPECT_NEAR(f.root()->localScale().x, 0.4f, 1e-5);  // left where it was
    f.player->Play("Spin");
    f.t.Steps(7, 0.1f);  // 0.7 s into a 0.5 s loop
    EXPECT_TRUE(f.player->IsPlaying("Spin"));
    // 0.7 s wraps to 0.2 s, and 0.2 / 0.5 of 180 degrees is 72.
    EXPECT_NEAR(f.root()->localRotation(), 72, 1e-3);
}

}  // namespace
}  // namespace zedu
