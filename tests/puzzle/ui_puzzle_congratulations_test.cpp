/*
 * Checks the animation played over a finished puzzle, from the prefabs of the ten levels and from
 * objects built by hand. Init starts the sequence Turn, Color, Out_2 and takes two callbacks: the
 * first runs when Color completes, the second when Out_2 does, and the object then removes itself.
 * A Recorder logs both callbacks, and in one test the completions too, so their order can be
 * compared as one list. Objects without a skeleton, or with an animation missing, must still
 * deliver both callbacks, in the same order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/anim/skeleton_view.h"
#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "screens/ui_puzzle_congratulations.h"
#include "support/skeleton_fixture.h"
#include "support/test_engine.h"

namespace zedu::test {
namespace {

struct Recorder {
    std::vector<std::string> log;
    void Begin() { log.push_back("begin"); }
    void Ended() { log.push_back("ended"); }
    void Completed(TrackEntry* e) { log.push_back(e->name()); }
};

// The engine is declared before the canvas because members are built in that order and the canvas
// is created in the engine's scene.
class Celebration : public testing::Test {
protected:
    Celebration() : canvas(engine.scene().CreateUIObject("Canvas")) { canvas->rectTransform()->Stretch(); }
    TestEngine engine;
    GameObject* canvas;
    Recorder recorder;
};

TEST_F(Celebration, EveryLevelHasOneThatShowsItsOwnPicture) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        GameObject* root = Instantiate("Puzzle/Picture" + std::to_string(n), canvas->transform());
        ASSERT_TRUE(root);
        auto* celebration = root->GetComponent<UIPuzzleCongratulations>();
        ASSERT_TRUE(celebration);
        SkeletonView* view = celebration->skeletonView.Get();
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->state());
        for (const char* name : {"Turn", "Color", "Out_2"}) EXPECT_TRUE(view->HasAnimation(name)) << name;
        const SkeletonData& data = view->state()->data();
        char picture[32];
        // Two digits with a leading zero: level 3 looks for Puzzle/Pictures/03, level 10 for
        // Puzzle/Pictures/10.
        std::snprintf(picture, sizeof picture, "Puzzle/Pictures/%02d", n);
        bool own = false;
        // Each attachment needs a real texture, but only one has to be the level's own picture, as
        // a skeleton may also show other parts.
        for (const auto& slot : data.attachments)
            for (const RegionAttachmentPtr& a : slot) {
                ASSERT_TRUE(a->sprite) << a->path;
                EXPECT_FALSE(a->sprite->texture->placeholder) << a->path;
                own = own || a->path == picture;
            }
        EXPECT_TRUE(own) << "the skeleton never shows " << picture;
        Destroy(root);
        engine.Step();
    }
}

TEST_F(Celebration, TurnsThenColoursThenLeavesAndRemovesItself) {
    GameObject* root = Instantiate("Puzzle/Picture3", canvas->transform());
    ASSERT_TRUE(root);
    auto* celebration = root->GetComponent<UIPuzzleCongratulations>();
    celebration->Init(Bind(&recorder, &Recorder::Begin), Bind(&recorder, &Recorder::Ended));
    SkeletonView* view = celebration->skeletonView.Get();
    view->state()->Complete.Add(Bind(&recorder, &Recorder::Completed));
    EXPECT_EQ(view->state()->GetCurrent(0)->name(), "Turn");
    // The Ref turns false once the object is destroyed, which the raw pointers cannot tell. It is
    // tested again after each step, before view is touched, because the step itself may remove the
    // celebration.
    Ref<GameObject> alive(root);
    std::vector<std::string> playing;
    // The limit of 480 steps makes a celebration that never leaves fail the test instead of
    // hanging it.
    for (int i = 0; i < 60 * 8 && alive; ++i) {
        engine.Step();
        if (alive && view->state()->GetCurrent(0)) {
            const std::string& name = view->state()->GetCurrent(0)->name();
            if (playing.empty() || playing.back() != name) playing.push_back(name);
            EXPECT_FALSE(view->state()->GetCurrent(0)->loop);
        }
    }
    EXPECT_FALSE(alive) << "the celebration is still there";
    EXPECT_EQ(playing, (std::vector<std::string>{"Turn", "Color", "Out_2"}));
    // Our handler hears each completion after the celebration's own, which has by then
    // started the next animation or run the callbacks.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"Turn", "begin", "Color", "ended", "Out_2"}));
}

// With nothing to play, both callbacks run inside Init, in the usual order; the object is gone
// after the next step.
TEST_F(Celebration, WithoutASkeletonItEndsAtOnce) {
    GameObject* root = engine.scene().CreateUIObject("Empty", canvas->transform());
    auto* celebration = root->AddComponent<UIPuzzleCongratulations>();
    Ref<GameObject> alive(root);
    celebration->Init(Bind(&recorder, &Recorder::Begin), Bind(&recorder, &Recorder::Ended));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "ended"}));
    engine.Step();
    EXPECT_FALSE(alive);
}

// Color is left out. Turn ends at 0.5 s, so by 0.6 s the first callback has run in Color's place
// and Out_2 is playing; that ends at about 1.0 s, so by 1.2 s the second callback has run and the
// object is gone.
TEST_F(Celebration, ASkeletonMissingAnAnimationGoesOnWithoutIt) {
    GameObject* root = engine.scene().CreateUIObject("Partial", canvas->transform());
    auto* view = root->AddComponent<SkeletonView>();
    view->SetSkeletonData(ParseSkeleton(R"({"bones": [{"name": "root"}], "slots": [],
        "animations": {"Turn": {"duration": 0.5}, "Out_2": {"duration": 0.5}}})"));
    auto* celebration = root->AddComponent<UIPuzzleCongratulations>();
    Ref<GameObject> alive(root);
    celebration->Init(Bind(&recorder, &Recorder::Begin), Bind(&recorder, &Recorder::Ended));
    engine.RunFor(0.6f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin"}));
    engine.RunFor(0.6f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "ended"}));
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace zedu::test
