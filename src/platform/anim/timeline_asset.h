#pragma once
// A timeline asset: a duration, markers and tracks, shared read-only by every player that
// plays it. Authored as JSON, usually inside a level document:
//   {"duration": 6.0,
//    "markers": [{"time": 4.5, "name": "SignalEnableUI"}],
//    "captionLabel": "Captions/Text", "captionStrip": "Captions",        (both optional)
//    "tracks": [
//      {"type": "caption", "clips": [{"start": 0.5, "end": 3.0, "text": "Zedu wakes up late."}]},
//      {"type": "animation", "target": "Zedu", "clips": [{"start": 0, "animation": "walk", "loop": true}]},
//      {"type": "movement", "target": "Zedu", "keys": [
//          {"time": 0, "position": [-300, 0], "alpha": 0, "ease": "easeOut"},
//          {"time": 1.5, "position": [0, 0], "alpha": 1, "scale": 1.2, "rotation": 10}]},
//      {"type": "activation", "target": "Bubble", "clips": [{"start": 1, "end": 2.5}]},
//      {"type": "sound", "clips": [{"time": 1.2, "id": "Pop"}]},
//      {"type": "hold", "target": "Duzozi", "slot": "Item_Right", "clips": [
//          {"start": 0.3, "end": 5.0, "picture": "Campaign/Icons/trumpet",
//           "width": 150, "height": 150, "x": 0, "y": -30, "rotation": 0}]}]}
// Every time lies between 0 and the duration. Unknown members are errors, so that a typo
// is caught by the loader rather than silently ignored.
// A hold track puts a picture into a slot of its target's skeleton while a clip is under the
// play head (a thing held in a hand): width and height are skeleton units (default: the
// picture's size in pixels), x, y and rotation (degrees) place it on the slot's bone (default
// 0). Outside every clip the slot shows what it shows in the setup pose (for an item slot,
// nothing); a play of another asset gives back the slots the last one held.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/timeline_track.h"
#include "platform/gfx/sprite.h"

namespace zedu {

class Transform;
class TimelineAsset;
using TimelineAssetPtr = std::shared_ptr<const TimelineAsset>;

class TimelineAsset {
public:
    double duration = 0;
    std::vector<TimelineMarker> markers;  // by time; equal times keep their authoring order
    std::vector<TimelineTrack> tracks;    // in authoring order
    // Where the caption strip is, below the player's object; empty: the player's own fields.
    std::string captionLabel;
    std::string captionStrip;

    // Derived at load: every caption of every caption track by start, every sound cue by
    // time, and the markers and sound cues merged into one list by time.
    std::vector<CaptionClip> captions;
    std::vector<SoundCue> soundCues;
    std::vector<TimelineEvent> events;

    // Where it was authored, for messages about it later.
    std::string file;
    std::string pointer;

    // Null and one `file: /json/pointer: problem` line per problem for a broken asset.
    static TimelineAssetPtr FromJson(const nlohmann::ordered_json& doc, const std::string& file,
                                     const std::string& pointer, std::vector<std::string>& errors);

    // Everything outside the asset that it names, for a content checker.
    struct AnimationUse {
        std::string path;
        std::string animation;
    };
    struct References {
        std::vector<std::string> objectPaths;  // each once, in authoring order
        std::vector<std::string> audioIds;     // each once
        std::vector<AnimationUse> animations;  // each (path, animation) once
        std::vector<std::string> markerNames;  // each once
        std::vector<std::string> pictures;     // held by hold tracks, each once
    };
    References Collect() const;

    // Checks the asset against the object its player sits on: every target exists, every
    // animation is one its target can play, every alpha key has something to fade, every
    // hold target has a skeleton with the slot named, the caption label is a Label. One `file: /json/pointer: problem` line per problem.
    void Check(const Transform* root, std::vector<std::string>& problems) const;

    // Fills the derived lists from markers and tracks (FromJson does it; code that builds an
    // asset by hand calls it once when done).
    void Finish();

    // Turns a picture's resource path into the picture, none when there is no such picture;
    // the resource layer installs it. Without one, every hold clip's picture is missing.
    using PictureLoader = SpritePtr (*)(const std::string& path);
    static void InstallPictureLoader(PictureLoader loader) { pictureLoader_ = loader; }

private:
    static inline PictureLoader pictureLoader_ = nullptr;
};

}  // namespace zedu
