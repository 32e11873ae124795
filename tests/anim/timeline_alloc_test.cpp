// Counts heap allocations over the frames of a playing timeline with every kind of track.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "anim/timeline_fixture.h"
#include "platform/anim/skeleton_animation.h"
#include "support/allocation_counter.h"
#include "support/skeleton_fixture.h"

namespace zedu {
namespace {

// Stands in for a character: it accepts whatever animation it is asked for and counts the
// requests, so the animation track runs without a skeleton.
class CountingActor : public Component, public AnimationTarget {
public:
    int starts = 0;
    bool PlayAnimation(std::string_view, bool) override { return ++starts > 0; }
    bool HasAnimation(std::string_view) const override { return true; }
};

// Both markers are bound to the one method, so signals is their sum.
struct Receiver {
    int signals = 0;
    void Signal() { ++signals; }
};

TEST(TimelineSteadyState, FramesOfAPlayingTimelineAllocateNothing) {
    test::TimelineScene s;
    auto* actor = s.t.scene().CreateGameObject("Duzozi", s.level->transform())->AddComponent<CountingActor>();
    int sounds = 0;
    // Counts the cues instead of playing them, which keeps audio work out of the measurement.
    TimelinePlayer::SetSoundPlayer([&sounds](const std::string&) { ++sounds; });
    Receiver r;
    s.player->BindMarker("SignalEnableUI", Bind(&r, &Receiver::Signal));
    s.player->BindMarker("SignalCamShake", Bind(&r, &Receiver::Signal));
    // Captions long enough to live outside a string's own small buffer.
    auto asset = test::ParseTimeline(R"({"duration": 2.0,
        "markers": [{"time": 0, "name": "SignalCamShake"}, {"time": 1.5, "name": "SignalEnableUI"}],
        "tracks": [
          {"type": "caption", "clips": [{"start": 0.1, "end": 0.9, "text": "Zedu looks at the empty fridge in dismay."},
                                        {"start": 1.0, "end": 1.9, "text": "Duzozi has an idea that might just work."}]},
          {"type": "animation", "target": "Duzozi", "clips": [{"start": 0, "animation": "walk", "loop": true},
                                                               {"start": 1, "animation": "wave"}]},
          {"type": "movement", "target": "Duzozi", "keys": [{"time": 0, "position": [-300, 0], "ease": "easeOut"},
                                                            {"time": 1, "position": [0, 0], "rotation": 5, "scale": 1.1}]},
          {"type": "movement", "target": "Picture", "keys": [{"time": 0, "alpha": 0, "ease": "easeInOut"}, {"time": 2, "alpha": 1}]},
          {"type": "movement", "target": "Tree", "keys": [{"time": 0, "alpha": 1, "rotation": 0}, {"time": 2, "alpha": 0.2, "rotation": 30}]},
          {"type": "activation", "target": "Bubble", "clips": [{"start": 0.5, "end": 1.2}]},
          {"type": "sound", "clips": [{"time": 0.25, "id": "Pop"}, {"time": 1.25, "id": "Door"}]}]})");
    s.player->Play(asset, WrapMode::Loop);
    // At 60 steps a second a lap is 120 frames, so counting starts 10 frames into the second lap.
    // The 360 counted frames then cover each point of the timeline three times, wherever they
    // begin.
    s.t.Steps(130);  // a lap and more: every list has grown to its size

    long signalsBefore = r.signals, startsBefore = actor->starts;
    int soundsBefore = sounds;
    // Only the steps run while counting is on; it goes off again before the checks, which may
    // allocate themselves.
    g_allocations = 0;
    g_counting = true;
    s.t.Steps(360);  // three laps
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    // Each lap has two markers, two sound cues and two animation starts, and three laps make six
    // of each. This shows that the frames without allocations really did the work.
    EXPECT_EQ(r.signals - signalsBefore, 6);
    EXPECT_EQ(sounds - soundsBefore, 6);
    EXPECT_EQ(actor->starts - startsBefore, 6);
}

TEST(TimelineSteadyState, HoldingPicturesAllocatesNothingOnceTheFirstLapHasRun) {
    test::TimelineScene s;
    auto* skeleton = s.t.scene().CreateGameObject("Duzozi", s.level->transform())->AddComponent<SkeletonAnimation>();
    // Item_Right starts empty and Hand_Right with its own picture, so the hold tracks are run on
    // both kinds of slot.
    skeleton->SetSkeletonData(test::ParseSkeleton(R"({"bones": [{"name": "root"}, {"name": "hand", "parent": "root"}],
        "slots": [{"name": "Item_Right", "bone": "hand"}, {"name": "Hand_Right", "bone": "hand", "attachment": "hand"}],
        "attachments": {"Hand_Right": {"hand": {"path": "red", "width": 20, "height": 20}}},
        "animations": {"idle": {"bones": {"hand": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}}}}})"));
    skeleton->animationName = "idle";
    // The two tracks overlap from 0.5 to 0.9 and from 1.1 to 1.5, so for part of each lap both
    // slots are held at once.
    auto asset = test::ParseTimeline(R"({"duration": 2.0, "tracks": [
          {"type": "hold", "target": "Duzozi", "slot": "Item_Right", "clips": [
              {"start": 0.2, "end": 0.9, "picture": "Campaign/Icons/key", "width": 100, "height": 100},
              {"start": 1.1, "end": 1.8, "picture": "Campaign/Icons/trumpet", "rotation": 20}]},
          {"type": "hold", "target": "Duzozi", "slot": "Hand_Right", "clips": [
              {"start": 0.5, "end": 1.5, "picture": "Campaign/Icons/key"}]}]})");
    s.player->Play(asset, WrapMode::Loop);
    s.t.Steps(130);

    int heldFrames = 0;
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 360; ++i) {  // three laps: every slot filled and emptied three times
        s.t.Step();
        // This lookup is inside the counted stretch, so it must not allocate either.
        if (skeleton->skeleton()->FindSlot("Item_Right")->attachment()) ++heldFrames;
    }
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    // The Item_Right clips last 0.7 s each, which is 84 frames a lap and 252 in three. The margin
    // of 6 allows one frame for each of the six clip runs.
    EXPECT_NEAR(heldFrames, 252, 6);  // 1.4 s of every 2 s
}

}  // namespace
}  // namespace zedu
