#pragma once
// Plays a timeline asset on the object it sits on: tracks drive objects below it, markers call
// the operations a receiver bound to their names, sound cues go to the game's sound hook.
//
// Time advances with scaled frame time, in the engine's timeline step (after Update), so a
// time scale of 0 holds everything where it is. Play starts from time(): set the time first
// to start elsewhere (a level's revive jumps to the end with SetTime(duration) then Play).
//
// Markers and sound cues fire once each time playback passes them, in time order, however
// many lie in one frame. Passing means the play head moves from before the moment to at or
// after it; a play that starts at 0 starts from before 0, so a marker at 0 fires on the first
// frame. A jump (SetTime, or a Play that starts elsewhere) passes nothing: it lands on its
// time and the next frame shows the state there, so a jump to the end fires no marker, not
// even one lying exactly at the end, and a revive does not offer its choices twice.
//
// Wrap modes at the end: None stops (isPlaying false, time back to 0, `stopped` fires, the
// objects keep their end state); Hold stays at the end, still playing; Loop starts again
// from 0 and fires the markers again.
//
// A skip (SkipTo) is the other way forward: the next frame moves the play head there as a
// very long frame would, so every marker in between fires once, in order; only the sound
// cues it passes stay silent, as a burst of them would be noise. `speed` multiplies the
// scaled frame time (2: twice as fast).
//
// Targets are looked up once per Play; a frame of a playing timeline allocates nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/timeline_asset.h"
#include "platform/callback.h"
#include "platform/enum_names.h"
#include "platform/event.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/ui/label.h"

namespace zedu {

class AnimationTarget;
class Graphic;
class Skeleton;
class SkeletonPlayer;
class SpriteRenderer;

enum class WrapMode { None, Hold, Loop };

template <>
struct EnumNames<WrapMode> {
    static constexpr std::pair<WrapMode, const char*> kNames[] = {
        {WrapMode::None, "None"}, {WrapMode::Hold, "Hold"}, {WrapMode::Loop, "Loop"}};
};

class TimelinePlayer : public Component {
public:
    using WrapMode = zedu::WrapMode;
    using SoundPlayer = std::function<void(const std::string& id)>;
    // Finds the operation called `name` that content may bind to on `object`; null for none.
    using MarkerResolver = std::function<Callback<void()>(GameObject* object, const std::string& name)>;

    TimelineAssetPtr playableAsset;
    WrapMode extrapolationMode = WrapMode::None;
    // The caption strip, unless the asset names its own: the label shows the active caption
    // and the strip (the label's own object when none is set) is shown only while one is.
    Ref<Label> captionLabel;
    Ref<GameObject> captionStrip;

    // Playback reached the end with wrap None.
    Event<void()> stopped;

    template <class V>
    void Fields(V& v) {
        v("playableAsset", playableAsset);
        v("extrapolationMode", extrapolationMode);
        v("captionLabel", captionLabel);
        v("captionStrip", captionStrip);
    }

    // The player's asset with the player's wrap mode.
    void Play();
    // `asset` once: no loop, no hold (it becomes the player's asset).
    void Play(TimelineAssetPtr asset);
    void Play(TimelineAssetPtr asset, WrapMode mode);
    // Ends playback where it is and puts the time back to 0; `stopped` does not fire.
    void Stop();
    void Pause();
    void Resume();
    // Puts the play head at `seconds` (not below 0; the next frame clamps it to the clip's end).
    void SetTime(double seconds);
    // Applies every track at time() now, firing nothing.
    void Evaluate();
    // The next frame moves on to `seconds` at once, passing (and firing) what lies between;
    // nothing when not playing or not ahead of the play head. A Play, Stop or SetTime
    // before that frame drops it.
    void SkipTo(double seconds);
    // Where the caption beat under the play head ends: the end of the caption shown, or of
    // the one about to come up when the play head is in the gap before it; -1 when none is
    // ahead (or nothing plays).
    double BeatEnd() const;

    // Seconds of play per second of scaled time.
    float speed = 1;

    double time() const { return time_; }
    double duration() const { return playableAsset ? playableAsset->duration : 0; }
    // A play is under way (paused or not).
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return playing_ && paused_; }
    // The wrap mode of the play under way.
    WrapMode wrapMode() const { return mode_; }

    // `op` runs each time playback passes a marker called `name`; an op already bound to the
    // name is not bound twice.
    void BindMarker(std::string name, Callback<void()> op);
    void UnbindMarker(const std::string& name, const Callback<void()>& op);
    bool HasMarkerBinding(const std::string& name) const;

    // The game's sound table, set at start-up; sound cues are silent without one.
    static void SetSoundPlayer(SoundPlayer player);
    // Markers nobody bound in code are looked up by name among the operations of the
    // components on the player's object, through the component registry, when a play starts.
    static void SetMarkerResolver(MarkerResolver resolver);

    unsigned Ticks() const override { return kTickTimeline; }
    void TimelineUpdate() override;

private:
    struct MarkerBinding {
        std::string name;
        Event<void()> ops;
    };
    static constexpr int kHeldUnknown = -2;
    // What one track drives in the play under way.
    struct TrackState {
        Ref<Transform> target;
        Ref<Graphic> graphic;
        Ref<SpriteRenderer> sprite;
        Ref<Component> actorComponent;
        AnimationTarget* actor = nullptr;  // valid while actorComponent is
        int actorClip = -1;                // the actor clip last started
        bool rect = false;                 // the target is laid out in its parent's rectangle
        // Hold tracks: the skeleton and slot they found, and the clip shown (-1 none).
        Ref<SkeletonPlayer> skeleton;
        const Skeleton* posed = nullptr;
        int slot = -1;
        int held = kHeldUnknown;
    };

    void Begin(TimelineAssetPtr asset, WrapMode mode);
    void Resolve();
    void Advance(double dt);
    // Both false when something they called started, stopped or moved playback, which ends
    // this frame's work for the play that was under way.
    bool Apply(const TimelineAsset& asset, double t);
    // Fires the events in (from, to], or [from, to] when `fromIncluded`.
    bool Fire(const TimelineAsset& asset, double from, double to, bool fromIncluded);
    void ApplyCaptions(const TimelineAsset& asset, double t);
    void HideCaptions();
    // Hold tracks: puts clip `clip` (-1: the setup pose) into the slot, finding it first.
    void ApplyHold(const TimelineTrack& track, TrackState& st, int clip);
    // Gives back every slot the play's hold tracks hold.
    void ReleaseHolds();
    void Finish();

    TimelineAssetPtr current_;
    WrapMode mode_ = WrapMode::None;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool jumped_ = false;    // the next frame lands on time_ instead of moving on
    double skipTo_ = -1;     // a pending SkipTo, for the play of generation skipGeneration_
    unsigned skipGeneration_ = 0;
    bool skipping_ = false;  // the frame under way is a skip: sound cues stay silent
    unsigned generation_ = 0;  // grows with every Play, Stop and SetTime
    std::vector<TrackState> states_;
    Ref<Label> label_;
    Ref<GameObject> strip_;
    static constexpr int kCaptionUnknown = -2;
    int caption_ = -1;  // the caption shown, -1 none
    const TimelineAsset* warned_ = nullptr;  // missing targets are told once per asset
    std::vector<MarkerBinding> bindings_;
};

}  // namespace zedu
