#pragma once
// What a timeline is made of: markers, and tracks of six kinds. Times are seconds from the
// start of the timeline. A target is an object path below the timeline player's object,
// names joined by '/'; "" is the player's object itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace zedu {

struct RegionAttachment;

// How the segment from a key to the next key of the same channel is eased.
enum class TimelineEase { Linear, EaseIn, EaseOut, EaseInOut, Step };

// `t` in [0, 1] through the ease.
float ApplyEase(TimelineEase ease, float t);

struct TimelineMarker {
    double time = 0;
    std::string name;
};

// The story's words, shown in the caption strip from `start` until `end`.
struct CaptionClip {
    double start = 0;
    double end = 0;
    std::string text;
};

// From `start` the target's animation is `animation`.
struct ActorClip {
    double start = 0;
    std::string animation;
    bool loop = false;
};

// The target is shown from `start` until `end`.
struct ActivationClip {
    double start = 0;
    double end = 0;
};

// From `start` until `end` the target skeleton's slot shows `picture`: a region made once,
// when the asset loads, sized and placed in the slot bone's space (skeleton units).
struct HoldClip {
    double start = 0;
    double end = 0;
    std::string picture;
    float width = 0, height = 0, x = 0, y = 0, rotation = 0;
    std::shared_ptr<const RegionAttachment> region;
};

// An audio id played once when playback passes `time`.
struct SoundCue {
    double time = 0;
    std::string id;
};

template <class T>
struct TimelineKey {
    double time = 0;
    T value{};
    TimelineEase ease = TimelineEase::Linear;
};

// One object's motion. Each channel has its own keys (an authored key may set several
// channels at once); a channel without keys is left alone. Before a channel's first key and
// after its last the value holds.
struct MovementKeys {
    std::vector<TimelineKey<Vec2>> position;  // anchored position on a UI object, local position otherwise
    std::vector<TimelineKey<float>> rotation; // degrees
    std::vector<TimelineKey<Vec2>> scale;
    std::vector<TimelineKey<float>> alpha;    // of the target's Graphic or SpriteRenderer

    static Vec2 Evaluate(const std::vector<TimelineKey<Vec2>>& keys, double time);
    static float Evaluate(const std::vector<TimelineKey<float>>& keys, double time);
};

enum class TimelineTrackKind { Caption, Animation, Movement, Activation, Sound, Hold };

// One track. Only the list of its own kind is filled, sorted by time.
struct TimelineTrack {
    TimelineTrackKind kind = TimelineTrackKind::Movement;
    std::string target;  // animation, movement, activation and hold tracks
    std::string slot;    // hold tracks: the slot of the target's skeleton
    std::vector<CaptionClip> captions;
    std::vector<ActorClip> actorClips;
    MovementKeys movement;
    std::vector<ActivationClip> activations;
    std::vector<SoundCue> sounds;
    std::vector<HoldClip> holds;
};

// A moment at which playback does something once: a marker or a sound cue.
struct TimelineEvent {
    enum class Kind { Marker, Sound };
    double time = 0;
    Kind kind = Kind::Marker;
    std::size_t index = 0;  // into the asset's markers or its sound cues
};

}  // namespace zedu
