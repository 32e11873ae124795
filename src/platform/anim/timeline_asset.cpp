/*
 * Turns a timeline's JSON into a checked, time-sorted asset, and later checks that asset against a
 * tree of objects. FromJson passes each part of the document to a Reader, which appends problems
 * to the caller's list and counts them; one problem is enough to make the result null. A document
 * without problems goes on to Finish, which sorts clips and keys by time and builds the merged
 * caption, sound and event lists. Collect gathers the names the asset refers to, and Check
 * resolves its objects, animations and slots below a given root; both read the finished asset, not
 * the JSON.
 */
#include "platform/anim/timeline_asset.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "platform/anim/animation_target.h"
#include "platform/anim/skeleton_player.h"
#include "platform/base/json_pointer.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/object/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"

namespace zedu {
namespace {

using Json = nlohmann::ordered_json;

// For messages only: a stream's default precision keeps six significant digits, so 2.50 prints as
// 2.5 and 1234567 as 1.23457e+06.
std::string Num(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Walks the path one name at a time. "a/b" gives the names at 0..1 and 2..3 and passes; for "a/"
// the second name would start at 2, which is also the end, so it fails. The empty path passes
// because it stands for the timeline's own object.
bool ValidPath(const std::string& path) {
    if (path.empty()) return true;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end == start) return false;  // an empty name: "a//b", "/a" or "a/"
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// Matches the exact spelling, capitals included. On an unknown name `out` keeps what the caller
// put there.
bool ParseEase(const std::string& name, TimelineEase& out) {
    static const std::pair<const char*, TimelineEase> kNames[] = {
        {"linear", TimelineEase::Linear}, {"easeIn", TimelineEase::EaseIn}, {"easeOut", TimelineEase::EaseOut},
        {"easeInOut", TimelineEase::EaseInOut}, {"step", TimelineEase::Step}};
    for (const auto& [n, e] : kNames)
        if (name == n) {
            out = e;
            return true;
        }
    return false;
}

// Reads one asset, collecting every problem rather than stopping at the first.
class Reader {
public:
    Reader(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

    // Every call raises the count that FromJson tests at the end, so a reader may report a problem
    // and carry on with half-filled values: the asset they belong to is dropped.
    void Error(const std::string& ptr, const std::string& what) {
        errors_.push_back(file_ + ": " + (ptr.empty() ? "(document)" : ptr) + ": " + what);
        ++count_;
    }
    int count() const { return count_; }

    // Every member of `obj` must be one of `known`.
    void OnlyKnown(const Json& obj, const std::string& ptr, std::initializer_list<const char*> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) Error(ptr + "/" + PointerToken(it.key()), "unknown member");
        }
    }

    // A time in [0, limit]; false (with the problem told) when missing or wrong.
    bool Time(const Json& obj, const char* key, const std::string& ptr, double limit, double& out) {
        auto at = [&] { return ptr + "/" + key; };  // made only for a message
        auto it = obj.find(key);
        if (it == obj.end()) {
            Error(at(), "missing");
            return false;
        }
        // The type test has to come first, since get<double>() throws on anything but a number.
        // The finite test also stops NaN, which would pass both the comparison with 0 and the one
        // with the limit.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
            Error(at(), "must be a number of seconds, 0 or more");
            return false;
        }
        double v = it->get<double>();
        // The end itself is allowed: with a limit of 10, a time of 10 passes and 10.5 is reported.
        if (v > limit) {
            Error(at(), Num(v) + " is past the end of the timeline (" + Num(limit) + ")");
            return false;
        }
        // Written only on success; after a failure the caller's variable still has its earlier
        // value.
        out = v;
        return true;
    }

    // Missing, not a string and empty are all failures here, so a true result means `out` holds at
    // least one character.
    bool Text(const Json& obj, const char* key, const std::string& ptr, std::string& out) {
        auto at = [&] { return ptr + "/" + key; };  // made only for a message
        auto it = obj.find(key);
        if (it == obj.end()) {
            Error(at(), "missing");
            return false;
        }
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            Error(at(), "must be a non-empty text");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // Unlike Text, this accepts "", but the member must still be written out: leaving it off is a
    // problem, not a short way to name the own object. Callers that need an object below it test
    // for the empty path themselves.
    bool Path(const Json& obj, const char* key, const std::string& ptr, std::string& out) {
        auto at = [&] { return ptr + "/" + key; };  // made only for a message
        auto it = obj.find(key);
        if (it == obj.end()) {
            Error(at(), "missing");
            return false;
        }
        if (!it->is_string() || !ValidPath(it->get_ref<const std::string&>())) {
            Error(at(), "must be an object path: names joined by '/', or \"\" for the timeline's own object");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // The array at `key`; null (with the problem told) when missing or not an array.
    const Json* Array(const Json& obj, const char* key, const std::string& ptr, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            // An optional array may be absent without a problem being counted, so null alone does
            // not mean failure. A value of the wrong type is reported whether the array is
            // required or not.
            if (required) Error(ptr + "/" + key, "missing");
            return nullptr;
        }
        if (!it->is_array()) {
            Error(ptr + "/" + key, "must be an array");
            return nullptr;
        }
        // Points into the document, so it is good only as long as `obj` lives and is not changed.
        return &*it;
    }

    // Takes a value already found and its complete pointer, where Time and Text look the key up
    // themselves. That lets it serve for optional members, whose absence the caller handles.
    bool Number(const Json& v, const std::string& at, float& out) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            Error(at, "must be a number");
            return false;
        }
        out = static_cast<float>(v.get<double>());
        return true;
    }

    // With `numberToo` a single number fills both parts, so 2 becomes {2, 2}; scale keys use this.
    // Without it only a two-element array will do.
    bool Pair(const Json& v, const std::string& at, Vec2& out, bool numberToo) {
        if (numberToo && v.is_number()) {
            float s = 0;
            if (!Number(v, at, s)) return false;
            out = {s, s};
            return true;
        }
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
            !std::isfinite(v[0].get<double>()) || !std::isfinite(v[1].get<double>())) {
            Error(at, numberToo ? "must be a number or [x, y]" : "must be [x, y]");
            return false;
        }
        out = {static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>())};
        return true;
    }

    // Each element of `arr` as an object, with its pointer.
    template <class F>
    void Objects(const Json& arr, const std::string& ptr, F&& f) {
        for (std::size_t i = 0; i < arr.size(); ++i) {
            // The index is the element's place in the document's array. Elements that are skipped
            // still count, so later pointers stay right.
            const std::string at = ptr + "/" + std::to_string(i);
            if (!arr[i].is_object()) {
                Error(at, "must be an object");
                continue;
            }
            f(arr[i], at);
        }
    }

private:
    // Both are references to the caller's objects, so a Reader must not outlive them.
    const std::string& file_;
    std::vector<std::string>& errors_;
    // Kept apart from the list's size because the caller's list may already hold problems from
    // elsewhere, which must not fail this asset.
    int count_ = 0;
};

// Start and end of a clip: end after start, both within the timeline.
bool Span(Reader& r, const Json& clip, const std::string& at, double limit, double& start, double& end) {
    bool ok = r.Time(clip, "start", at, limit, start);
    // Time is called before `ok` is looked at, so a bad start does not hide a bad end. The same
    // order, call first and `&& ok` after, is used throughout the readers below; swapping it would
    // drop messages.
    ok = r.Time(clip, "end", at, limit, end) && ok;
    // Compared only when both times were read, as otherwise one of them is not from the document.
    // Equal times are refused too: 2 to 2 is an empty clip.
    if (ok && end <= start) {
        r.Error(at + "/end", "must be after the start (" + Num(start) + ")");
        ok = false;
    }
    return ok;
}

void ReadCaptionTrack(Reader& r, const Json& track, const std::string& at, double limit, TimelineTrack& out) {
    r.OnlyKnown(track, at, {"type", "clips"});
    const Json* clips = r.Array(track, "clips", at, true);
    if (!clips) return;
    r.Objects(*clips, at + "/clips", [&](const Json& c, const std::string& cp) {
        r.OnlyKnown(c, cp, {"start", "end", "text"});
        CaptionClip clip;
        bool ok = Span(r, c, cp, limit, clip.start, clip.end);
        ok = r.Text(c, "text", cp, clip.text) && ok;
        if (ok) out.captions.push_back(std::move(clip));
    });
}

// These clips have a start but no end. The result of reading the target needs no test here, since
// a failure is already counted.
void ReadAnimationTrack(Reader& r, const Json& track, const std::string& at, double limit, TimelineTrack& out) {
    r.OnlyKnown(track, at, {"type", "target", "clips"});
    r.Path(track, "target", at, out.target);
    const Json* clips = r.Array(track, "clips", at, true);
    if (!clips) return;
    r.Objects(*clips, at + "/clips", [&](const Json& c, const std::string& cp) {
        r.OnlyKnown(c, cp, {"start", "animation", "loop"});
        ActorClip clip;
        bool ok = r.Time(c, "start", cp, limit, clip.start);
        ok = r.Text(c, "animation", cp, clip.animation) && ok;
        if (auto l = c.find("loop"); l != c.end()) {
            if (!l->is_boolean()) {
                r.Error(cp + "/loop", "must be true or false");
                ok = false;
            } else {
                clip.loop = l->get<bool>();
            }
        }
        if (ok) out.actorClips.push_back(std::move(clip));
    });
}

// Splits each authored key into separate lists for position, rotation, scale and alpha, all with
// the key's time and ease. For example {"time": 1, "position": [3, 4], "alpha": 0.5} adds one
// position key and one alpha key, and leaves rotation and scale as they were, so each list can
// have its keys at different times.
void ReadMovementTrack(Reader& r, const Json& track, const std::string& at, double limit, TimelineTrack& out) {
    r.OnlyKnown(track, at, {"type", "target", "keys"});
    r.Path(track, "target", at, out.target);
    const Json* keys = r.Array(track, "keys", at, true);
    if (!keys) return;
    MovementKeys& m = out.movement;
    r.Objects(*keys, at + "/keys", [&](const Json& k, const std::string& kp) {
        r.OnlyKnown(k, kp, {"time", "position", "rotation", "scale", "alpha", "ease"});
        double time = 0;
        // Without a good time the key has no place in any list, so the rest of it is not looked
        // at.
        if (!r.Time(k, "time", kp, limit, time)) return;
        TimelineEase ease = TimelineEase::Linear;
        if (auto e = k.find("ease"); e != k.end()) {
            if (!e->is_string() || !ParseEase(e->get_ref<const std::string&>(), ease)) {
                r.Error(kp + "/ease", "must be one of \"linear\", \"easeIn\", \"easeOut\", \"easeInOut\", \"step\"");
                return;
            }
        }
        // Set when a member is present, even if its value is wrong, so that a bad value gives its
        // own message and not "sets nothing" as well.
        bool any = false;
        if (auto p = k.find("position"); p != k.end()) {
            Vec2 v;
            if (r.Pair(*p, kp + "/position", v, false)) m.position.push_back({time, v, ease});
            any = true;
        }
        if (auto p = k.find("rotation"); p != k.end()) {
            float v = 0;
            if (r.Number(*p, kp + "/rotation", v)) m.rotation.push_back({time, v, ease});
            any = true;
        }
        if (auto p = k.find("scale"); p != k.end()) {
            Vec2 v;
            if (r.Pair(*p, kp + "/scale", v, true)) m.scale.push_back({time, v, ease});
            any = true;
        }
        if (auto p = k.find("alpha"); p != k.end()) {
            float v = 0;
            // Worked out first so that the range test below never calls get<double>() on something
            // that is not a number. Both 0 and 1 are allowed.
            bool number = p->is_number() && std::isfinite(p->get<double>());
            if (!number || p->get<double>() < 0 || p->get<double>() > 1) {
                r.Error(kp + "/alpha", "must be a number from 0 to 1");
            } else {
                v = static_cast<float>(p->get<double>());
                m.alpha.push_back({time, v, ease});
            }
            any = true;
        }
        if (!any) r.Error(kp, "sets nothing: give a position, rotation, scale or alpha");
    });
}

// Reads the spans of an activation track. The test for an empty target runs only after Path
// succeeded, so a missing target is told once, not twice.
void ReadActivationTrack(Reader& r, const Json& track, const std::string& at, double limit, TimelineTrack& out) {
    r.OnlyKnown(track, at, {"type", "target", "clips"});
    // Switching off the timeline's own object would stop the timeline itself.
    if (r.Path(track, "target", at, out.target) && out.target.empty())
        r.Error(at + "/target", "must name an object below the timeline's own object");
    const Json* clips = r.Array(track, "clips", at, true);
    if (!clips) return;
    r.Objects(*clips, at + "/clips", [&](const Json& c, const std::string& cp) {
        r.OnlyKnown(c, cp, {"start", "end"});
        ActivationClip clip;
        if (Span(r, c, cp, limit, clip.start, clip.end)) out.activations.push_back(clip);
    });
}

void ReadSoundTrack(Reader& r, const Json& track, const std::string& at, double limit, TimelineTrack& out) {
    r.OnlyKnown(track, at, {"type", "clips"});
    const Json* clips = r.Array(track, "clips", at, true);
    if (!clips) return;
    r.Objects(*clips, at + "/clips", [&](const Json& c, const std::string& cp) {
        r.OnlyKnown(c, cp, {"time", "id"});
        SoundCue cue;
        bool ok = r.Time(c, "time", cp, limit, cue.time);
        ok = r.Text(c, "id", cp, cue.id) && ok;
        if (ok) out.sounds.push_back(std::move(cue));
    });
}

// Reads a hold track and makes the region for each clip's picture while loading. Every member is
// checked before `ok` is tested, so one clip can report several problems in a single pass.
void ReadHoldTrack(Reader& r, const Json& track, const std::string& at, double limit,
                   TimelineAsset::PictureLoader loader, TimelineTrack& out) {
    r.OnlyKnown(track, at, {"type", "target", "slot", "clips"});
    r.Path(track, "target", at, out.target);
    r.Text(track, "slot", at, out.slot);
    const Json* clips = r.Array(track, "clips", at, true);
    if (!clips) return;
    r.Objects(*clips, at + "/clips", [&](const Json& c, const std::string& cp) {
        r.OnlyKnown(c, cp, {"start", "end", "picture", "width", "height", "x", "y", "rotation"});
        HoldClip clip;
        bool ok = Span(r, c, cp, limit, clip.start, clip.end);
        SpritePtr sprite;
        if (r.Text(c, "picture", cp, clip.picture)) {
            // With no loader every picture counts as missing, so any hold clip that names one
            // fails the asset.
            sprite = loader ? loader(clip.picture) : nullptr;
            if (!sprite) {
                r.Error(cp + "/picture", "no picture " + Quote(clip.picture));
                ok = false;
            }
        } else {
            ok = false;
        }
        // Both sizes are optional; one that is left out keeps the clip's default and may be filled
        // from the picture further down. One that is written must be above 0.
        for (const char* key : {"width", "height"}) {
            auto it = c.find(key);
            if (it == c.end()) continue;
            float v = 0;
            if (!r.Number(*it, cp + "/" + key, v)) {
                ok = false;
            } else if (!(v > 0)) {
                r.Error(cp + "/" + key, "must be more than 0");
                ok = false;
            }
            (std::string(key) == "width" ? clip.width : clip.height) = v;
        }
        for (const char* key : {"x", "y", "rotation"}) {
            auto it = c.find(key);
            if (it == c.end()) continue;
            float v = 0;
            ok = r.Number(*it, cp + "/" + key, v) && ok;
            (key[0] == 'x' ? clip.x : key[0] == 'y' ? clip.y : clip.rotation) = v;
        }
        // Past this point `sprite` is not null, because a missing picture has cleared `ok`. The
        // size lines below depend on that.
        if (!ok) return;
        // Each side is filled by itself, so proportions are not kept: width 60 and height 0 on a
        // 240 x 120 picture give 60 x 120. This has to happen before the sprite is moved into the
        // region.
        if (!(clip.width > 0)) clip.width = sprite->nativeSize().x;
        if (!(clip.height > 0)) clip.height = sprite->nativeSize().y;
        // Made here, once: every player of the asset shares it, and a frame only points a
        // slot at it.
        clip.region = RegionAttachment::Create(clip.picture, std::move(sprite), clip.width, clip.height, clip.x, clip.y,
                                               clip.rotation);
        out.holds.push_back(std::move(clip));
    });
}

// The sort is stable: items with equal times keep the order they had before. Finish relies on this
// for events at the same moment.
template <class T, class F>
void SortBy(std::vector<T>& v, F key) {
    std::stable_sort(v.begin(), v.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
}

// Keeps the order in which values were first seen. It searches the whole list each time, which
// suits short lists of names.
template <class T>
void AddOnce(std::vector<T>& v, const T& x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

}  // namespace

// Returns the finished asset, or null with at least one new line in `errors`. Lines already in
// that list are left alone and do not affect the result.
TimelineAssetPtr TimelineAsset::FromJson(const Json& doc, const std::string& file, const std::string& pointer,
                                         std::vector<std::string>& errors) {
    Reader r(file, errors);
    if (!doc.is_object()) {
        r.Error(pointer, "must be an object with a \"duration\"");
        return nullptr;
    }
    auto asset = std::make_shared<TimelineAsset>();
    asset->file = file;
    asset->pointer = pointer;
    r.OnlyKnown(doc, pointer, {"duration", "markers", "tracks", "captionLabel", "captionStrip"});

    // Without a good duration the other times are still checked, only not against the end.
    double limit = std::numeric_limits<double>::max();
    // Read before everything else, since the other times are measured against it: with a duration
    // of 12, a marker at 15 is reported. A duration of 0 is accepted, but then only the time 0
    // fits and no clip with a start and an end can.
    if (r.Time(doc, "duration", pointer, limit, asset->duration)) limit = asset->duration;

    if (const Json* markers = r.Array(doc, "markers", pointer, false))
        r.Objects(*markers, pointer + "/markers", [&](const Json& m, const std::string& at) {
            r.OnlyKnown(m, at, {"time", "name"});
            TimelineMarker marker;
            bool ok = r.Time(m, "time", at, limit, marker.time);
            ok = r.Text(m, "name", at, marker.name) && ok;
            if (ok) asset->markers.push_back(std::move(marker));
        });

    for (const char* key : {"captionLabel", "captionStrip"}) {
        // Both are optional, and Path would report an absent one as missing, so absence is dealt
        // with first.
        if (!doc.contains(key)) continue;
        std::string path;
        if (r.Path(doc, key, pointer, path) && path.empty())
            r.Error(pointer + "/" + key, "must name an object below the timeline's own object");
        (std::string(key) == "captionLabel" ? asset->captionLabel : asset->captionStrip) = path;
    }

    if (const Json* tracks = r.Array(doc, "tracks", pointer, false))
        r.Objects(*tracks, pointer + "/tracks", [&](const Json& t, const std::string& at) {
            auto type = t.find("type");
            if (type == t.end() || !type->is_string()) {
                r.Error(at + "/type", type == t.end() ? "missing" : "must be a text");
                return;
            }
            const std::string& name = type->get_ref<const std::string&>();
            TimelineTrack track;
            if (name == "caption") {
                track.kind = TimelineTrackKind::Caption;
                ReadCaptionTrack(r, t, at, limit, track);
            } else if (name == "animation") {
                track.kind = TimelineTrackKind::Animation;
                ReadAnimationTrack(r, t, at, limit, track);
            } else if (name == "movement") {
                track.kind = TimelineTrackKind::Movement;
                ReadMovementTrack(r, t, at, limit, track);
            } else if (name == "activation") {
                track.kind = TimelineTrackKind::Activation;
                ReadActivationTrack(r, t, at, limit, track);
            } else if (name == "sound") {
                track.kind = TimelineTrackKind::Sound;
                ReadSoundTrack(r, t, at, limit, track);
            } else if (name == "hold") {
                track.kind = TimelineTrackKind::Hold;
                ReadHoldTrack(r, t, at, limit, pictureLoader_, track);
            } else {
                r.Error(at + "/type", Quote(name) +
                                          " is not a track type: \"caption\", \"animation\", \"movement\", "
                                          "\"activation\", \"sound\" or \"hold\"");
                return;
            }
            // Added even if its reader told problems, as the count below then drops everything.
            // When there were none, track i here is /tracks/i in the document, and Check builds
            // its pointers on that.
            asset->tracks.push_back(std::move(track));
        });

    if (r.count() > 0) return nullptr;
    asset->Finish();
    return asset;
}

// Sorts in place and rebuilds the merged lists from the tracks. It has to run again after tracks
// or markers change, because the merged lists hold copies and the events hold indices.
void TimelineAsset::Finish() {
    SortBy(markers, [](const TimelineMarker& m) { return m.time; });
    // Emptied first, so that a second run does not add every caption and sound twice.
    captions.clear();
    soundCues.clear();
    for (TimelineTrack& t : tracks) {
        SortBy(t.captions, [](const CaptionClip& c) { return c.start; });
        SortBy(t.actorClips, [](const ActorClip& c) { return c.start; });
        SortBy(t.activations, [](const ActivationClip& c) { return c.start; });
        SortBy(t.sounds, [](const SoundCue& c) { return c.time; });
        SortBy(t.holds, [](const HoldClip& c) { return c.start; });
        SortBy(t.movement.position, [](const auto& k) { return k.time; });
        SortBy(t.movement.rotation, [](const auto& k) { return k.time; });
        SortBy(t.movement.scale, [](const auto& k) { return k.time; });
        SortBy(t.movement.alpha, [](const auto& k) { return k.time; });
        captions.insert(captions.end(), t.captions.begin(), t.captions.end());
        soundCues.insert(soundCues.end(), t.sounds.begin(), t.sounds.end());
    }
    // Each track is in order by now, but tracks may overlap in time, so the joined list needs its
    // own sort.
    SortBy(captions, [](const CaptionClip& c) { return c.start; });
    // Must come before the events are built: they refer to cues by index, and sorting afterwards
    // would make them point at the wrong sound. Markers were sorted at the top for the same
    // reason.
    SortBy(soundCues, [](const SoundCue& c) { return c.time; });
    // Sounds go before markers at the same moment: a marker may start another clip, and the
    // sound belongs to the moment it was authored for.
    events.clear();
    for (std::size_t i = 0; i < soundCues.size(); ++i)
        events.push_back({soundCues[i].time, TimelineEvent::Kind::Sound, i});
    for (std::size_t i = 0; i < markers.size(); ++i)
        events.push_back({markers[i].time, TimelineEvent::Kind::Marker, i});
    // Sounds were added first and the sort is stable, which keeps them ahead of markers at the
    // same time. Sounds at 1 and 3 with markers at 0 and 3 give marker 0, sound 0, sound 1, marker
    // 1.
    SortBy(events, [](const TimelineEvent& e) { return e.time; });
}

// Needs no object tree and checks nothing; it lists names, each once, in the order they are met. A
// track aimed at the timeline's own object adds the empty path. The slot names of hold tracks are
// not included.
TimelineAsset::References TimelineAsset::Collect() const {
    References refs;
    for (const TimelineTrack& t : tracks) {
        switch (t.kind) {
            case TimelineTrackKind::Animation:
                AddOnce(refs.objectPaths, t.target);
                for (const ActorClip& c : t.actorClips) {
                    bool seen = false;
                    // The object and the animation are compared together, so the same animation on
                    // two objects gives two entries.
                    for (const AnimationUse& u : refs.animations) seen = seen || (u.path == t.target && u.animation == c.animation);
                    if (!seen) refs.animations.push_back({t.target, c.animation});
                }
                break;
            case TimelineTrackKind::Movement:
            case TimelineTrackKind::Activation:
                AddOnce(refs.objectPaths, t.target);
                break;
            case TimelineTrackKind::Hold:
                AddOnce(refs.objectPaths, t.target);
                for (const HoldClip& c : t.holds) AddOnce(refs.pictures, c.picture);
                break;
            case TimelineTrackKind::Sound:
                for (const SoundCue& c : t.sounds) AddOnce(refs.audioIds, c.id);
                break;
            case TimelineTrackKind::Caption:
                break;
        }
    }
    // Here an empty path means none was set, unlike a track's target, where it means the
    // timeline's own object.
    if (!captionLabel.empty()) AddOnce(refs.objectPaths, captionLabel);
    if (!captionStrip.empty()) AddOnce(refs.objectPaths, captionStrip);
    for (const TimelineMarker& m : markers) AddOnce(refs.markerNames, m.name);
    return refs;
}

// Appends problems and goes on to the next track, so one call tells all it can. A track whose
// object is not found gets only that message, since its other checks need the object.
void TimelineAsset::Check(const Transform* root, std::vector<std::string>& problems) const {
    auto problem = [&](const std::string& at, const std::string& what) {
        problems.push_back(file + ": " + (at.empty() ? "(document)" : at) + ": " + what);
    };
    if (!root) {
        problem(pointer, "there is no object to play the timeline on");
        return;
    }
    const std::string& rootName = root->gameObject()->name();
    // The empty path is answered with the root itself, without asking Find.
    auto find = [&](const std::string& path) -> const Transform* { return path.empty() ? root : root->Find(path); };
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TimelineTrack& t = tracks[i];
        const std::string at = pointer + "/tracks/" + std::to_string(i);
        // These two kinds have no target; the caption objects belong to the whole asset and are
        // checked after the loop.
        if (t.kind == TimelineTrackKind::Caption || t.kind == TimelineTrackKind::Sound) continue;
        const Transform* target = find(t.target);
        if (!target) {
            problem(at + "/target", "no object " + Quote(t.target) + " below " + Quote(rootName));
            continue;
        }
        GameObject* go = target->gameObject();
        if (t.kind == TimelineTrackKind::Animation) {
            const AnimationTarget* actor = nullptr;
            // Takes the first component that can play animations; any further ones on the same
            // object are not asked. The cast is needed because AnimationTarget is a separate base
            // class beside the component's own.
            for (const auto& c : go->components())
                if (!actor) actor = dynamic_cast<const AnimationTarget*>(c.get());
            if (!actor) {
                problem(at + "/target", Quote(t.target) + " has nothing that plays animations");
                continue;
            }
            // The pointer stops at "/clips" because Finish has sorted the clips by start, so an
            // index here could differ from the one in the document.
            for (const ActorClip& c : t.actorClips)
                if (!actor->HasAnimation(c.animation))
                    problem(at + "/clips", Quote(t.target) + " has no animation " + Quote(c.animation));
        } else if (t.kind == TimelineTrackKind::Hold) {
            SkeletonPlayer* player = go->GetComponent<SkeletonPlayer>();
            // Asking for the skeleton loads its data if that has not happened yet. No player and
            // data that failed to load both end as null and share one message.
            Skeleton* skeleton = player ? player->skeleton() : nullptr;
            if (!skeleton)
                problem(at + "/target", Quote(t.target) + " has no skeleton to hold a picture");
            else if (!skeleton->FindSlot(t.slot))
                problem(at + "/slot", "the skeleton of " + Quote(t.target) + " (" + skeleton->data().name +
                                          ") has no slot " + Quote(t.slot));
        } else if (t.kind == TimelineTrackKind::Movement && !t.movement.alpha.empty()) {
            // Only tracks with alpha keys come here; other movement needs nothing beyond the
            // object. Either component is enough.
            if (!go->GetComponent<Graphic>() && !go->GetComponent<SpriteRenderer>())
                problem(at + "/keys", "alpha keys, but " + Quote(t.target) + " has no image, label or sprite to fade");
        }
    }
    // The label's object must also carry a Label component, while the strip further down only has
    // to exist.
    if (!captionLabel.empty()) {
        const Transform* label = find(captionLabel);
        if (!label) problem(pointer + "/captionLabel", "no object " + Quote(captionLabel) + " below " + Quote(rootName));
        else if (!label->gameObject()->GetComponent<Label>())
            problem(pointer + "/captionLabel", Quote(captionLabel) + " has no label");
    }
    if (!captionStrip.empty() && !find(captionStrip))
        problem(pointer + "/captionStrip", "no object " + Quote(captionStrip) + " below " + Quote(rootName));
}

}  // namespace zedu
