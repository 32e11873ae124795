#include <gtest/gtest.h>

#include <algorithm>

#include "anim/timeline_fixture.h"
#include "platform/base/log.h"
#include "platform/object/rect_transform.h"
#include "platform/time/time.h"

namespace zedu {
namespace {

using test::ParseTimeline;
using test::TimelineScene;
using Fired = std::vector<std::string>;

// Markers out of authoring order, one at each end, two close together.
const char* kMarkers = R"({"duration": 1.0, "markers": [
    {"time": 0.5, "name": "B"}, {"time": 1.0, "name": "End"}, {"time": 0.45, "name": "A"},
    {"time": 0, "name": "Start"}]})";

struct MarkerScene : TimelineScene {
    TimelineAssetPtr asset = ParseTimeline(kMarkers);
    int stops = 0;
    MarkerScene() {
        for (const char* m : {"Start", "A", "B", "End"}) Bind(m);
        player->stopped.Add(Callback<void()>([this] { fired.push_back("stopped"); ++stops; }));
    }
};

TEST(TimelinePlayer, MarkersFireOnceInTimeOrderFromTheFirstFrameToTheEnd) {
    MarkerScene s;
    s.player->Play(s.asset);
    EXPECT_TRUE(s.fired.empty());  // markers fire in the timeline step, not inside Play
    s.t.Step(0.25f);
    EXPECT_EQ(s.fired, Fired{"Start"});  // the first frame lands on 0 and counts it as passed
    EXPECT_DOUBLE_EQ(s.player->time(), 0);
    s.t.Step(0.25f);
    s.t.Step(0.25f);  // 0.25 -> 0.5 passes A and lands on B: both in one frame
    EXPECT_EQ(s.fired, (Fired{"Start", "A", "B"}));
    EXPECT_TRUE(s.player->isPlaying());
    s.t.Step(0.25f);
    s.t.Step(0.25f);  // lands exactly on the end
    EXPECT_EQ(s.fired, (Fired{"Start", "A", "B", "End", "stopped"}));
    EXPECT_FALSE(s.player->isPlaying());
    EXPECT_DOUBLE_EQ(s.player->time(), 0);
    s.t.Steps(10, 0.25f);
    EXPECT_EQ(s.stops, 1);
    EXPECT_EQ(s.fired.size(), 5u);
}

TEST(TimelinePlayer, AFrameLongerThanTheRestOfTheClipStillFiresEveryMarkerInOrder) {
    MarkerScene s;
    s.player->Play(s.asset);
    s.t.Step(0.1f);
    s.t.Step(0.3f);  // the longest frame the clock counts
    s.t.Step(0.3f);
    s.t.Step(0.3f);
    s.t.Step(0.3f);
    EXPECT_EQ(s.fired, (Fired{"Start", "A", "B", "End", "stopped"}));
}

TEST(TimelinePlayer, AJumpToTheEndFiresNoMarkerAndShowsTheEndState) {
    MarkerScene s;
    auto fade = ParseTimeline(R"({"duration": 2.0, "markers": [{"time": 1.5, "name": "A"}, {"time": 2.0, "name": "End"}],
        "tracks": [{"type": "movement", "target": "Picture", "keys": [{"time": 0, "alpha": 0}, {"time": 2, "alpha": 1}]}]})");
    // The clip that is on is shorter than the one the time is set for, as when a level revives.
    s.player->Play(s.asset);
    s.t.Step(0.25f);
    s.player->SetTime(fade->duration * 1.0);
    s.player->Play(fade);
    EXPECT_DOUBLE_EQ(s.player->time(), 2.0);
    s.t.Step(0.25f);
    EXPECT_EQ(s.fired, (Fired{"Start", "stopped"}));
    EXPECT_FLOAT_EQ(s.picture->color.a, 1);
    EXPECT_FALSE(s.player->isPlaying());
}

TEST(TimelinePlayer, AJumpForwardSkipsTheMarkersBetweenAndPlaysOnFromThere) {
    MarkerScene s;
    s.player->Play(s.asset);
    s.t.Step(0.25f);
    s.player->SetTime(0.475);  // past A, before B
    s.t.Step(0.25f);           // lands on 0.475
    EXPECT_EQ(s.fired, Fired{"Start"});
    s.t.Step(0.25f);
    EXPECT_EQ(s.fired, (Fired{"Start", "B"}));
    // Back to the start while playing: it is passed again.
    s.player->SetTime(0);
    s.t.Step(0.25f);
    EXPECT_EQ(s.fired, (Fired{"Start", "B", "Start"}));
}

TEST(TimelinePlayer, PlayStartsFromTheTimeThatWasSet) {
    MarkerScene s;
    s.player->SetTime(0.475);
    s.player->Play(s.asset);
    s.t.Steps(2, 0.25f);
    EXPECT_EQ(s.fired, Fired{"B"});
    s.player->SetTime(-3);
    EXPECT_DOUBLE_EQ(s.player->time(), 0);
    s.player->SetTime(7);  // the next frame clamps it to the clip's end
    s.t.Step(0.25f);
    EXPECT_DOUBLE_EQ(s.player->time(), 0);  // and the clip ended there, firing no marker
    EXPECT_EQ(s.fired, (Fired{"B", "stopped"}));
}

struct WrapCase {
    WrapMode mode;
    bool playing;       // after 2.75 s of a 1 s clip
    double time;
    int stops;
    Fired fired;
};

TEST(TimelinePlayer, WrapModesDecideWhatHappensAtTheEnd) {
    const WrapCase cases[] = {
        {WrapMode::None, false, 0.0, 1, {"Start", "A", "B", "End", "stopped"}},
        {WrapMode::Hold, true, 1.0, 0, {"Start", "A", "B", "End"}},
        {WrapMode::Loop, true, 0.75, 0, {"Start", "A", "B", "End", "Start", "A", "B", "End", "Start", "A", "B"}},
    };
    for (const WrapCase& c : cases) {
        MarkerScene s;
        s.player->extrapolationMode = c.mode;
        s.player->playableAsset = s.asset;
        s.player->Play();
        s.t.Step(0.25f);                 // lands on 0
        s.t.Steps(11, 0.25f);            // 2.75 s
        EXPECT_EQ(s.player->isPlaying(), c.playing) << static_cast<int>(c.mode);
        EXPECT_DOUBLE_EQ(s.player->time(), c.time) << static_cast<int>(c.mode);
        EXPECT_EQ(s.stops, c.stops) << static_cast<int>(c.mode);
        EXPECT_EQ(s.fired, c.fired) << static_cast<int>(c.mode);
    }
}

TEST(TimelinePlayer, PlayWithAnAssetPlaysOnceWhateverThePlayerIsSetTo) {
    MarkerScene s;
    s.player->extrapolationMode = WrapMode::Loop;
    s.player->Play(s.asset);
    EXPECT_EQ(s.player->wrapMode(), WrapMode::None);
    EXPECT_EQ(s.player->playableAsset, s.asset);
    s.t.Steps(8, 0.25f);
    EXPECT_FALSE(s.player->isPlaying());
    EXPECT_EQ(s.player->extrapolationMode, WrapMode::Loop);  // the player's own setting is kept
    EXPECT_DOUBLE_EQ(s.player->duration(), 1.0);
}

TEST(TimelinePlayer, TimeScaleZeroAndPauseHoldThePlayHead) {
    MarkerScene s;
    s.player->Play(s.asset);
    s.t.Step(0.25f);
    s.t.Step(0.25f);
    Time::SetTimeScale(0);  // a full-screen ad is up
    s.t.Steps(20, 0.25f);
    EXPECT_DOUBLE_EQ(s.player->time(), 0.25);
    Time::SetTimeScale(1);
    s.player->Pause();
    EXPECT_TRUE(s.player->isPaused());
    s.t.Steps(20, 0.25f);
    EXPECT_DOUBLE_EQ(s.player->time(), 0.25);
    EXPECT_EQ(s.fired, Fired{"Start"});
    s.player->Resume();
    s.t.Step(0.25f);
    EXPECT_EQ(s.fired, (Fired{"Start", "A", "B"}));
}

TEST(TimelinePlayer, StopEndsThePlayWithoutStoppedAndPlayStartsAgainFromZero) {
    MarkerScene s;
    s.player->Play(s.asset);
    s.t.Steps(2, 0.25f);
    s.player->Stop();
    EXPECT_FALSE(s.player->isPlaying());
    EXPECT_DOUBLE_EQ(s.player->time(), 0);
    s.t.Steps(8, 0.25f);
    EXPECT_EQ(s.fired, Fired{"Start"});
    s.player->Play();
    s.t.Step(0.25f);
    EXPECT_EQ(s.fired, (Fired{"Start", "Start"}));
}

TEST(TimelinePlayer, AMarkerThatStartsAnotherClipEndsTheOldClipsFrame) {
    MarkerScene s;
    auto next = ParseTimeline(R"({"duration": 1.0, "markers": [{"time": 0, "name": "NextStart"}, {"time": 0.5, "name": "NextMid"}]})");
    s.Bind("NextStart");
    s.Bind("NextMid");
    s.player->BindMarker("A", Callback<void()>([&] {
        s.player->SetTime(0);
        s.player->Play(next);
    }));
    s.player->Play(s.asset);
    s.t.Steps(2, 0.25f);
    s.t.Step(0.25f);  // passes A (which plays `next`) and B, which belongs to the old clip
    EXPECT_EQ(s.fired, (Fired{"Start", "A"}));
    s.t.Step(0.25f);
    s.t.Step(0.25f);
    s.t.Step(0.25f);
    EXPECT_EQ(s.fired, (Fired{"Start", "A", "NextStart", "NextMid"}));
    EXPECT_EQ(s.stops, 0);
}

TEST(TimelinePlayer, BindingTheSameOperationTwiceCallsItOnceAndUnbindingSilencesIt) {
    MarkerScene s;
    int calls = 0;
    struct Receiver {
        int* calls;
        void Signal() { ++*calls; }
    } r{&calls};
    s.player->BindMarker("A", Bind(&r, &Receiver::Signal));
    s.player->BindMarker("A", Bind(&r, &Receiver::Signal));
    s.player->Play(s.asset);
    s.t.Steps(3, 0.25f);
    EXPECT_EQ(calls, 1);
    s.player->UnbindMarker("A", Bind(&r, &Receiver::Signal));
    s.player->Play(s.asset);
    s.t.Steps(3, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST(TimelinePlayer, MarkersNobodyBoundAreLookedUpThroughTheResolver) {
    MarkerScene s;
    struct Receiver {
        int calls = 0;
        void SignalEnableUI() { ++calls; }
    } r;
    std::vector<std::string> asked;
    TimelinePlayer::SetMarkerResolver([&](GameObject* on, const std::string& name) -> Callback<void()> {
        asked.push_back(on->name() + ":" + name);
        return name == "SignalEnableUI" ? Bind(&r, &Receiver::SignalEnableUI) : nullptr;
    });
    auto asset = ParseTimeline(R"({"duration": 1, "markers": [{"time": 0.25, "name": "SignalEnableUI"},
        {"time": 0.5, "name": "A"}, {"time": 0.75, "name": "Unknown"}]})");
    s.player->Play(asset);
    s.t.Steps(5, 0.25f);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(s.fired, (Fired{"A", "stopped"}));  // bound in code: not asked for
    EXPECT_EQ(asked, (std::vector<std::string>{"Level:SignalEnableUI", "Level:Unknown"}));
    s.player->Play(asset);  // found once, kept
    s.t.Steps(5, 0.25f);
    EXPECT_EQ(r.calls, 2);
    EXPECT_EQ(asked.size(), 3u);
    TimelinePlayer::SetMarkerResolver(nullptr);
}

TEST(TimelinePlayer, AThrowingMarkerEndsThatFrameOnlyAndPlaybackGoesOn) {
    MarkerScene s;
    s.player->BindMarker("A", Callback<void()>([] { throw std::runtime_error("boom"); }));
    s.player->Play(s.asset);
    s.t.Steps(2, 0.25f);
    s.t.Step(0.25f);  // A throws; B in the same frame is lost with the frame step
    s.t.Steps(2, 0.25f);
    EXPECT_EQ(s.fired, (Fired{"Start", "A", "End", "stopped"}));  // A's own binding ran before the throw
    EXPECT_FALSE(s.player->isPlaying());
}

// --- tracks ---

TEST(TimelineTracks, MovementEasesPositionRotationScaleAndAlpha) {
    TimelineScene s;
    auto asset = ParseTimeline(R"({"duration": 2.0, "tracks": [
        {"type": "movement", "target": "Picture", "keys": [
            {"time": 0, "position": [-100, 0], "alpha": 0, "ease": "easeIn"},
            {"time": 1, "position": [100, 50], "alpha": 1}]},
        {"type": "movement", "target": "Tree", "keys": [
            {"time": 0, "rotation": 0, "scale": 1, "alpha": 1, "ease": "easeInOut"},
            {"time": 1, "rotation": 90, "scale": [2, 3], "ease": "step"},
            {"time": 2, "rotation": 180, "alpha": 0.5}]}]})");
    auto* picture = static_cast<RectTransform*>(s.picture->transform());
    Transform* tree = s.sprite->transform();
    tree->SetLocalPosition({5, 6, 7});
    s.player->Play(asset);
    EXPECT_EQ(picture->anchoredPosition, Vec2(-100, 0));  // the start is shown at once
    s.t.Steps(3, 0.25f);  // 0.5: the picture's ease-in has covered a quarter
    EXPECT_EQ(picture->anchoredPosition, Vec2(-50, 12.5f));
    EXPECT_FLOAT_EQ(s.picture->color.a, 0.25f);
    EXPECT_FLOAT_EQ(tree->localRotation(), 45);  // ease in-out is half way at half time
    EXPECT_FLOAT_EQ(tree->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(tree->localScale().y, 2.0f);
    EXPECT_EQ(tree->localPosition(), Vec3(5, 6, 7));  // no position keys: left alone
    s.t.Step(0.25f);
    s.t.Step(0.25f);  // 1.0 .. 1.25: a step holds until the next key
    EXPECT_FLOAT_EQ(tree->localRotation(), 90);
    EXPECT_EQ(picture->anchoredPosition, Vec2(100, 50));  // held after the last key
    EXPECT_FLOAT_EQ(s.sprite->color.a, 0.75f);            // alpha keys 0 and 2, linear between
    s.t.Steps(4, 0.25f);
    EXPECT_FLOAT_EQ(tree->localRotation(), 180);
    EXPECT_FLOAT_EQ(s.sprite->color.a, 0.5f);
    EXPECT_FLOAT_EQ(tree->localScale().y, 3);
}

TEST(TimelineTracks, ActivationShowsAnObjectBetweenItsTimesAndThroughAnEndItRunsTo) {
    TimelineScene s;
    auto asset = ParseTimeline(R"({"duration": 2.0, "tracks": [
        {"type": "activation", "target": "Bubble", "clips": [{"start": 0.5, "end": 1.0}, {"start": 1.5, "end": 2.0}]}]})");
    GameObject* bubble = s.Object("Bubble");
    s.player->Play(asset);
    std::vector<bool> seen;
    for (int i = 0; i < 9; ++i) {
        s.t.Step(0.25f);
        seen.push_back(bubble->activeSelf());
    }
    // Frames at 0, .25, .5, .75, 1, 1.25, 1.5, 1.75, 2 (the end, where the second clip still holds).
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true, false, false, true, true, true}));
    EXPECT_FALSE(s.player->isPlaying());
    EXPECT_TRUE(bubble->activeSelf());  // the end state stays
}

TEST(TimelineTracks, ActorAnimationsStartAtTheirTimesAndAJumpStartsTheCurrentOne) {
    TimelineScene s;
    auto asset = ParseTimeline(R"({"duration": 2.0, "tracks": [
        {"type": "animation", "target": "Zedu", "clips": [
            {"start": 1.0, "animation": "wave"}, {"start": 0, "animation": "walk", "loop": true},
            {"start": 1.5, "animation": "idle", "loop": true}]}]})");
    using Played = std::vector<std::pair<std::string, bool>>;
    s.player->Play(asset);
    EXPECT_EQ(s.actor->played, (Played{{"walk", true}}));
    s.t.Steps(6, 0.25f);  // 0 .. 1.25
    EXPECT_EQ(s.actor->played, (Played{{"walk", true}, {"wave", false}}));
    s.t.Steps(4, 0.25f);
    EXPECT_EQ(s.actor->played, (Played{{"walk", true}, {"wave", false}, {"idle", true}}));

    // Revive-style: jump to the end of the clip; the actor is put in the last clip's state.
    s.actor->played.clear();
    s.player->SetTime(asset->duration);
    s.player->Play(asset);
    s.t.Step(0.25f);
    EXPECT_EQ(s.actor->played, (Played{{"idle", true}}));

    // Each lap of a loop starts the lap's animations again.
    s.actor->played.clear();
    s.player->SetTime(0);
    s.player->Play(asset, WrapMode::Loop);
    s.t.Steps(10, 0.25f);  // 0 .. 2.25
    EXPECT_EQ(s.actor->played, (Played{{"walk", true}, {"wave", false}, {"idle", true}, {"walk", true}}));
}

TEST(TimelineTracks, CaptionsShowTheStorysWordsInTheStripWhileTheyRun) {
    TimelineScene s;
    auto asset = ParseTimeline(R"({"duration": 3.0, "tracks": [
        {"type": "caption", "clips": [
            {"start": 0.5, "end": 1.5, "text": "Zedu wakes up late."},
            {"start": 1.5, "end": 2.0, "text": "Duzozi is already at the door!"},
            {"start": 2.5, "end": 3.0, "text": "What should Zedu do?"}]}]})");
    s.strip->SetActive(true);  // left showing by whatever came before
    s.player->Play(asset);
    std::vector<std::string> seen;
    for (int i = 0; i < 13; ++i) {
        s.t.Step(0.25f);
        seen.push_back(s.strip->activeSelf() ? s.caption->text() : "-");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "-", "Zedu wakes up late.", "Zedu wakes up late.",
                                              "Zedu wakes up late.", "Zedu wakes up late.",
                                              "Duzozi is already at the door!", "Duzozi is already at the door!",
                                              "-", "-", "What should Zedu do?", "What should Zedu do?",
                                              "What should Zedu do?"}));
    // The last caption ran to the end and stays while the choice is made; Stop takes it away.
    EXPECT_FALSE(s.player->isPlaying());
    EXPECT_TRUE(s.strip->activeSelf());
    s.player->Stop();
    EXPECT_FALSE(s.strip->activeSelf());
}

TEST(TimelineTracks, AnAssetMayNameItsOwnCaptionStrip) {
    TimelineScene s;
    s.player->captionLabel = nullptr;
    s.player->captionStrip = nullptr;
    auto asset = ParseTimeline(R"({"duration": 1.0, "captionLabel": "Captions/Text", "captionStrip": "Captions",
        "tracks": [{"type": "caption", "clips": [{"start": 0, "end": 0.5, "text": "Hello."}]}]})");
    s.player->Play(asset);
    s.t.Step(0.25f);
    EXPECT_TRUE(s.strip->activeSelf());
    EXPECT_EQ(s.caption->text(), "Hello.");
    s.t.Steps(2, 0.25f);
    EXPECT_FALSE(s.strip->activeSelf());
}

TEST(TimelineTracks, SoundCuesPlayWhenPassedButNotWhenJumpedOver) {
    TimelineScene s;
    auto asset = ParseTimeline(R"({"duration": 1.0, "markers": [{"time": 0.5, "name": "M"}],
        "tracks": [{"type": "sound", "clips": [{"time": 0.75, "id": "Door"}, {"time": 0, "id": "Birds"}]},
                   {"type": "sound", "clips": [{"time": 0.5, "id": "Pop"}]}]})");
    s.Bind("M");
    s.player->Play(asset);
    s.t.Steps(5, 0.25f);
    // A sound and a marker at the same moment: the sound goes first.
    EXPECT_EQ(s.fired, (Fired{"sound:Birds", "sound:Pop", "M", "sound:Door"}));
    s.fired.clear();
    s.player->SetTime(0.6);
    s.player->Play(asset);
    s.t.Steps(3, 0.25f);
    EXPECT_EQ(s.fired, Fired{"sound:Door"});
    TimelinePlayer::SetSoundPlayer(nullptr);  // without the game's table the cues are silent
    s.player->SetTime(0);
    s.player->Play(asset);
    s.t.Steps(5, 0.25f);
    EXPECT_EQ(s.fired, (Fired{"sound:Door", "M"}));
}

TEST(TimelineTracks, MissingTargetsAreToldAndSkipped) {
    TimelineScene s;
    auto asset = ParseTimeline(R"({"duration": 1.0, "tracks": [
        {"type": "movement", "target": "Nobody", "keys": [{"time": 0, "rotation": 0}, {"time": 1, "rotation": 90}]},
        {"type": "animation", "target": "Picture", "clips": [{"start": 0, "animation": "walk"}]},
        {"type": "movement", "target": "Tree", "keys": [{"time": 0, "rotation": 0}, {"time": 1, "rotation": 90}]}]})");
    s.player->Play(asset);
    s.t.Steps(3, 0.25f);
    EXPECT_TRUE(Log::Contains("test.json: /tracks/0/target: no object \"Nobody\" below \"Level\""));
    EXPECT_TRUE(Log::Contains("test.json: /tracks/1/target: \"Picture\" has nothing that plays animations"));
    EXPECT_FLOAT_EQ(s.sprite->transform()->localRotation(), 45);
}

TEST(TimelineTracks, ADestroyedTargetIsLeftAloneFromThen) {
    TimelineScene s;
    auto asset = ParseTimeline(R"({"duration": 1.0, "tracks": [
        {"type": "movement", "target": "Tree", "keys": [{"time": 0, "alpha": 0}, {"time": 1, "alpha": 1}]},
        {"type": "animation", "target": "Zedu", "clips": [{"start": 0.5, "animation": "wave"}]}]})");
    s.player->Play(asset);
    s.t.Step(0.25f);
    s.t.scene().Destroy(s.sprite->gameObject());
    s.t.scene().Destroy(s.actor->gameObject());
    s.t.Steps(5, 0.25f);
    EXPECT_FALSE(s.player->isPlaying());
}

// Three beats with a marker and a sound in the middle one, and the clip's result at the end.
const char* kBeats = R"({"duration": 3.0,
    "markers": [{"time": 1.4, "name": "Early"}, {"time": 1.6, "name": "Late"}, {"time": 2.9, "name": "Result"}],
    "tracks": [{"type": "caption", "clips": [
                   {"start": 0.15, "end": 1.0, "text": "One."}, {"start": 1.15, "end": 2.0, "text": "Two."},
                   {"start": 2.15, "end": 3.0, "text": "Three."}]},
               {"type": "sound", "clips": [{"time": 1.5, "id": "Pop"}]}]})";

TEST(TimelinePlayer, ASkipToTheBeatsEndFiresTheMarkersBetweenOnceInOrderAndSilencesTheirSounds) {
    TimelineScene s;
    for (const char* m : {"Early", "Late", "Result"}) s.Bind(m);
    auto asset = ParseTimeline(kBeats);
    s.player->Play(asset);
    EXPECT_DOUBLE_EQ(s.player->BeatEnd(), 1.0);  // the gap before the first caption belongs to it
    s.t.Steps(4, 0.3f);                          // lands on 0, then 0.3, 0.6, 0.9: the first beat
    EXPECT_DOUBLE_EQ(s.player->BeatEnd(), 1.0);
    s.t.Step(0.3f);  // 1.2: in the second
    ASSERT_DOUBLE_EQ(s.player->BeatEnd(), 2.0);
    s.player->SkipTo(s.player->BeatEnd());
    EXPECT_TRUE(s.fired.empty());  // the skip happens in the timeline step
    s.t.Step(0.1f);
    EXPECT_EQ(s.fired, (Fired{"Early", "Late"}));
    EXPECT_DOUBLE_EQ(s.player->time(), 2.0);
    EXPECT_EQ(s.caption->text(), "Two.");
    s.t.Steps(4, 0.1f);  // played on from there, nothing again
    EXPECT_EQ(s.fired, (Fired{"Early", "Late"}));
    // A skip over the end finishes the clip once, its result marker with it.
    s.player->SkipTo(99);
    s.t.Step(0.1f);
    s.t.Steps(5, 0.1f);
    EXPECT_EQ(s.fired, (Fired{"Early", "Late", "Result"}));
    EXPECT_FALSE(s.player->isPlaying());
    EXPECT_DOUBLE_EQ(s.player->BeatEnd(), -1);
    // A sound passed in play sounds as before.
    s.player->Play(asset);
    s.t.Steps(12, 0.2f);
    EXPECT_EQ(std::count(s.fired.begin(), s.fired.end(), "sound:Pop"), 1);
}

TEST(TimelinePlayer, ASkipIsDroppedByANewPlayAndHeldWhileTheClockIs) {
    TimelineScene s;
    s.Bind("Late");
    auto asset = ParseTimeline(kBeats);
    s.player->Play(asset);
    s.t.Step(0.1f);
    s.player->SkipTo(2.0);
    s.player->SetTime(0);
    s.player->Play(asset);
    s.t.Steps(2, 0.1f);
    EXPECT_TRUE(s.fired.empty());
    EXPECT_NEAR(s.player->time(), 0.1, 1e-6);
    s.player->SkipTo(2.0);
    Time::SetTimeScale(0);
    s.t.Steps(3, 0.1f);
    EXPECT_TRUE(s.fired.empty());
    Time::SetTimeScale(1);
    s.t.Step(0.1f);
    EXPECT_EQ(s.fired, Fired{"Late"});
}

TEST(TimelinePlayer, SpeedTwoPlaysTheClipInHalfTheTime) {
    TimelineScene s;
    s.Bind("Result");
    s.player->speed = 2;
    s.player->Play(ParseTimeline(kBeats));
    s.t.Step(0.1f);  // lands on 0
    s.t.Steps(14, 0.1f);
    EXPECT_EQ(s.fired, Fired{"sound:Pop"});
    EXPECT_NEAR(s.player->time(), 2.8, 1e-6);
    s.t.Step(0.1f);
    EXPECT_EQ(s.fired, (Fired{"sound:Pop", "Result"}));
}

}  // namespace
}  // namespace zedu
