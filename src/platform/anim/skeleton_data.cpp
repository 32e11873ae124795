/*
 * Holds the lookups and curve maths of skeleton data and builds that data from a JSON document.
 * Parse hands a fresh object to a Reader, which fills it section by section; each section resolves
 * names through the same lookups against what earlier sections stored, so their order matters.
 * Names become indices on the way, and an attachment's index is its place in its slot's own list.
 * The first problem is thrown with its JSON pointer and comes out of Parse as a null result and an
 * error line.
 */
#include "platform/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include "platform/base/hex_digit.h"
#include "platform/base/json_pointer.h"
#include "platform/base/log.h"

namespace zedu {

using Json = nlohmann::ordered_json;

// Scale, colour and path keep their defaults; the transform is computed last, once the placement
// fields are set.
std::shared_ptr<RegionAttachment> RegionAttachment::Create(std::string name, SpritePtr sprite, float width,
                                                           float height, float x, float y, float rotation) {
    auto r = std::make_shared<RegionAttachment>();
    r->name = std::move(name);
    r->sprite = std::move(sprite);
    r->width = width;
    r->height = height;
    r->x = x;
    r->y = y;
    r->rotation = rotation;
    r->UpdateLocal();
    return r;
}

// The transform is a cached product of the placement fields and drawing reads only the cache, so
// call this again after changing position, rotation or scale.
void RegionAttachment::UpdateLocal() { local = Affine::TRS({x, y}, rotation, {scaleX, scaleY}); }

float Curve::Apply(float u) const {
    switch (type) {
        case Type::Linear: return u;
        // Holds the starting value for the whole span and jumps to the next one at its end.
        case Type::Stepped: return u >= 1 ? 1.0f : 0.0f;
        case Type::EaseIn: return u * u;
        // The mirror image of EaseIn: a quarter of the way gives 1 - 0.75 * 0.75 = 0.4375, where
        // EaseIn gives 0.0625.
        case Type::EaseOut: return 1 - (1 - u) * (1 - u);
        case Type::EaseInOut: return u * u * (3 - 2 * u);
        case Type::Bezier: break;
    }
    // x(t) = u by bisection (x is monotonic for control x in [0, 1]), then y(t).
    auto bez = [](float t, float p1, float p2) {
        // The curve's ends are fixed at 0 and 1, so the first term of the cubic is zero and is
        // left out.
        float s = 1 - t;
        return 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t;
    };
    float lo = 0, hi = 1, t = u;
    // The first guess is t = u, later ones halve the bracket. With cx1 0, cx2 1 and u 0.25, x
    // comes out as 0.15625, too low, so lo becomes 0.25 and the next guess is 0.625. The round
    // limit bounds the work when the tolerance is not met.
    for (int i = 0; i < 14; ++i) {
        float x = bez(t, cx1, cx2);
        if (std::fabs(x - u) < 1e-4f) break;
        (x < u ? lo : hi) = t;
        t = (lo + hi) * 0.5f;
    }
    return bez(t, cy1, cy2);
}

// While a document is being read this sees only the bones stored so far, which is how the reader
// enforces that parents come first.
int SkeletonData::FindBone(std::string_view n) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view n) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

const SkeletonAnimationClip* SkeletonData::FindAnimation(std::string_view n) const {
    for (const auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

// The result is a position in this slot's list and means nothing for another slot. The bounds
// check also covers data whose attachment lists were never sized.
int SkeletonData::FindAttachment(int slot, std::string_view n) const {
    if (slot < 0 || slot >= static_cast<int>(attachments.size())) return -1;
    const auto& list = attachments[slot];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->name == n) return static_cast<int>(i);
    return -1;
}

// Out-of-range indices, -1 included, give null, so a failed FindAttachment result can be passed
// straight in and means an empty slot.
RegionAttachmentPtr SkeletonData::Attachment(int slot, int index) const {
    if (slot < 0 || slot >= static_cast<int>(attachments.size())) return nullptr;
    if (index < 0 || index >= static_cast<int>(attachments[slot].size())) return nullptr;
    return attachments[slot][index];
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    names.reserve(animations.size());
    for (const auto& a : animations) names.push_back(a.name);
    return names;
}

// Depends on a loader having been installed beforehand; without one it logs an error and returns
// null.
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    if (!loader_) {
        Log::Error("skeleton \"" + path + "\": no skeleton loader installed");
        return nullptr;
    }
    return loader_(path);
}

// ---------------------------------------------------------------------------------------
// Reading a document. Every check names the JSON pointer of what it found wrong; the first
// problem ends the read.

namespace {

// Thrown by the checks and caught in Parse. It does not derive from std::exception, so it needs
// its own handler there.
struct ParseError {
    std::string pointer, problem;
};

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

class Reader {
public:
    using PictureLoaderFn = SkeletonData::PictureLoader;
    Reader(const PictureLoaderFn& picture, SkeletonData& out) : picture_(picture), d_(out) {}

    // Bones come first because slots name them, then attachments, which name slots, then
    // animations, which name all three. Members are checked up front, so a misspelt section is
    // reported instead of being ignored.
    void Document(const Json& doc) {
        if (!doc.is_object()) throw ParseError{"", "not an object"};
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "bones" && it.key() != "slots" && it.key() != "attachments" && it.key() != "animations")
                throw ParseError{"/" + PointerToken(it.key()), "unknown member"};
        Bones(Member(doc, "", "bones", true));
        // A document without slots passes null. The attachment lists then stay empty, matching the
        // empty slot list.
        Slots(doc.contains("slots") ? &doc["slots"] : nullptr);
        if (doc.contains("attachments")) Attachments(doc["attachments"], "/attachments");
        // A slot's setup attachment can be resolved only now, because the attachments are read
        // after the slots that name them.
        for (std::size_t i = 0; i < d_.slots.size(); ++i) {
            const SlotData& s = d_.slots[i];
            if (!s.attachment.empty() && d_.FindAttachment(static_cast<int>(i), s.attachment) < 0)
                throw ParseError{"/slots/" + std::to_string(i) + "/attachment",
                                 "no attachment " + Quote(s.attachment) + " in slot " + Quote(s.name)};
        }
        if (doc.contains("animations")) Animations(doc["animations"], "/animations");
    }

private:
    // Returns a reference into the document, or to one shared null when an optional member is
    // absent, so callers handle absent and null alike. The contains test must stay: indexing a
    // const object with a missing key is undefined in this JSON library.
    static const Json& Member(const Json& obj, const std::string& at, const char* key, bool required) {
        static const Json kNull;
        if (!obj.contains(key)) {
            if (required) throw ParseError{at + "/" + key, "missing"};
            return kNull;
        }
        return obj[key];
    }

    // The fallback applies only to optional members. A required member written as null passes the
    // presence test and then fails as not a number.
    static float Number(const Json& obj, const std::string& at, const char* key, float fallback, bool required = false) {
        const Json& v = Member(obj, at, key, required);
        if (v.is_null() && !required) return fallback;
        if (!v.is_number()) throw ParseError{at + "/" + key, "not a number"};
        double x = v.get<double>();
        // Checked while still a double, before narrowing to float. The limit is inclusive: 1e7
        // passes and 2e7 does not.
        if (!std::isfinite(x) || std::fabs(x) > 1e7) throw ParseError{at + "/" + key, "out of range"};
        return static_cast<float>(x);
    }

    static std::string Text(const Json& obj, const std::string& at, const char* key, bool required) {
        const Json& v = Member(obj, at, key, required);
        if (v.is_null() && !required) return {};
        if (!v.is_string()) throw ParseError{at + "/" + key, "not a string"};
        return v.get<std::string>();
    }

    static void Object(const Json& v, const std::string& at) {
        if (!v.is_object()) throw ParseError{at, "not an object"};
    }

    // Strict on purpose of typing errors: a member spelt "rotaton" fails with its pointer, where a
    // lenient read would quietly use the default rotation.
    static void Known(const Json& obj, const std::string& at, std::initializer_list<const char*> keys) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            for (const char* k : keys) ok = ok || it.key() == k;
            if (!ok) throw ParseError{at + "/" + PointerToken(it.key()), "unknown member"};
        }
    }

    static Color ParseColor(const Json& v, const std::string& at) {
        // "RRGGBB" or "RRGGBBAA"
        if (!v.is_string()) throw ParseError{at, "not a colour (\"RRGGBB\" or \"RRGGBBAA\")"};
        const std::string& s = v.get_ref<const std::string&>();
        if (s.size() != 6 && s.size() != 8) throw ParseError{at, "not a colour (\"RRGGBB\" or \"RRGGBBAA\")"};
        std::uint32_t value = 0;
        for (char c : s) {
            int digit = HexDigit(c);
            if (digit < 0) throw ParseError{at, "not a colour (\"RRGGBB\" or \"RRGGBBAA\")"};
            // Each digit shifts in four bits, so eight digits exactly fill the 32-bit value
            // without overflow.
            value = value << 4 | static_cast<std::uint32_t>(digit);
        }
        // Six digits get an opaque alpha, so both forms unpack alike: "FF8000" is 0x00FF8000 here
        // and becomes 0xFF8000FF, giving 255, 128, 0, 255.
        if (s.size() == 6) value = value << 8 | 0xFF;
        return Color::RGBA8(value >> 24, (value >> 16) & 255, (value >> 8) & 255, value & 255);
    }

    void Bones(const Json& list) {
        if (!list.is_array()) throw ParseError{"/bones", "not a list"};
        // At least one bone is required, as it is the root that the others descend from.
        if (list.empty()) throw ParseError{"/bones", "no bones"};
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = "/bones/" + std::to_string(i);
            const Json& b = list[i];
            Object(b, at);
            Known(b, at, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
            BoneData bone;
            bone.name = Text(b, at, "name", true);
            if (bone.name.empty()) throw ParseError{at + "/name", "empty"};
            // Names must be unique because lookups return the first match; a second bone of the
            // same name could not be reached by slots, children or timelines.
            if (d_.FindBone(bone.name) >= 0) throw ParseError{at + "/name", "a second bone " + Quote(bone.name)};
            std::string parent = Text(b, at, "parent", false);
            if (i == 0 && !parent.empty()) throw ParseError{at + "/parent", "the first bone is the root"};
            if (i > 0) {
                if (parent.empty()) throw ParseError{at + "/parent", "missing (only the first bone is a root)"};
                // The bone itself is not stored yet, so naming itself or a later bone finds
                // nothing. Every stored parent index is therefore below the bone's own, which the
                // single pass of Skeleton::UpdateWorldTransform relies on.
                bone.parent = d_.FindBone(parent);
                // Parents must come first, which also rules out cycles.
                if (bone.parent < 0) throw ParseError{at + "/parent", "no bone " + Quote(parent)};
            }
            bone.x = Number(b, at, "x", 0);
            bone.y = Number(b, at, "y", 0);
            bone.rotation = Number(b, at, "rotation", 0);
            bone.scaleX = Number(b, at, "scaleX", 1);
            bone.scaleY = Number(b, at, "scaleY", 1);
            bone.length = Number(b, at, "length", 0);
            d_.bones.push_back(std::move(bone));
        }
    }

    // The list's order is kept as the slot index, and that is also the draw order.
    void Slots(const Json* list) {
        if (!list) return;
        if (!list->is_array()) throw ParseError{"/slots", "not a list"};
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string at = "/slots/" + std::to_string(i);
            const Json& s = (*list)[i];
            Object(s, at);
            Known(s, at, {"name", "bone", "attachment", "color"});
            SlotData slot;
            slot.name = Text(s, at, "name", true);
            if (slot.name.empty()) throw ParseError{at + "/name", "empty"};
            if (d_.FindSlot(slot.name) >= 0) throw ParseError{at + "/name", "a second slot " + Quote(slot.name)};
            std::string bone = Text(s, at, "bone", true);
            slot.bone = d_.FindBone(bone);
            if (slot.bone < 0) throw ParseError{at + "/bone", "no bone " + Quote(bone)};
            // Stored unchecked for now; Document verifies it once the attachments are known.
            slot.attachment = Text(s, at, "attachment", false);
            if (s.contains("color")) slot.color = ParseColor(s["color"], at + "/color");
            d_.slots.push_back(std::move(slot));
        }
        // Gives each slot a list, even if it stays empty. Attachments indexes this by slot without
        // a bounds check, so it must happen first.
        d_.attachments.resize(d_.slots.size());
    }

    void Attachments(const Json& all, const std::string& at) {
        Object(all, at);
        for (auto it = all.begin(); it != all.end(); ++it) {
            std::string slotAt = at + "/" + PointerToken(it.key());
            int slot = d_.FindSlot(it.key());
            if (slot < 0) throw ParseError{slotAt, "no slot " + Quote(it.key())};
            Object(it.value(), slotAt);
            for (auto a = it.value().begin(); a != it.value().end(); ++a) {
                std::string aAt = slotAt + "/" + PointerToken(a.key());
                const Json& r = a.value();
                Object(r, aAt);
                Known(r, aAt, {"path", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"});
                auto region = std::make_shared<RegionAttachment>();
                region->name = a.key();
                region->path = Text(r, aAt, "path", true);
                region->x = Number(r, aAt, "x", 0);
                region->y = Number(r, aAt, "y", 0);
                region->rotation = Number(r, aAt, "rotation", 0);
                region->scaleX = Number(r, aAt, "scaleX", 1);
                region->scaleY = Number(r, aAt, "scaleY", 1);
                // Size has no sensible default, so it is required, and the 0 passed as fallback is
                // never used.
                region->width = Number(r, aAt, "width", 0, true);
                region->height = Number(r, aAt, "height", 0, true);
                if (!(region->width > 0)) throw ParseError{aAt + "/width", "must be above 0"};
                if (!(region->height > 0)) throw ParseError{aAt + "/height", "must be above 0"};
                if (r.contains("color")) region->color = ParseColor(r["color"], aAt + "/color");
                // Pictures are fetched during the read, one call per attachment. Without a picture
                // loader the sprite is null, so any document with attachments is refused.
                region->sprite = picture_ ? picture_(region->path) : nullptr;
                if (!region->sprite) throw ParseError{aAt + "/path", "no picture " + Quote(region->path)};
                // Must follow the placement fields read above, or the cached transform would be
                // that of an unplaced region.
                region->UpdateLocal();
                d_.attachments[slot].push_back(std::move(region));
            }
        }
    }

    Curve ParseCurve(const Json& key, const std::string& at) {
        Curve c;
        // A key without a curve gets a default-constructed one.
        if (!key.contains("curve")) return c;
        const Json& v = key["curve"];
        std::string cAt = at + "/curve";
        if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            if (s == "linear") c.type = Curve::Type::Linear;
            else if (s == "stepped") c.type = Curve::Type::Stepped;
            else if (s == "easeIn") c.type = Curve::Type::EaseIn;
            else if (s == "easeOut") c.type = Curve::Type::EaseOut;
            else if (s == "easeInOut") c.type = Curve::Type::EaseInOut;
            else throw ParseError{cAt, "unknown curve " + Quote(s)};
            return c;
        }
        if (!v.is_array() || v.size() != 4) throw ParseError{cAt, "not a curve (a name or [cx1, cy1, cx2, cy2])"};
        float p[4];
        for (int i = 0; i < 4; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<double>()))
                throw ParseError{cAt + "/" + std::to_string(i), "not a number"};
            p[i] = v[i].get<float>();
        }
        // Control x within [0, 1] keeps x(t) rising, which the bisection in Curve::Apply depends
        // on. Control y is left free, so a curve may overshoot its end values.
        if (p[0] < 0 || p[0] > 1 || p[2] < 0 || p[2] > 1) throw ParseError{cAt, "control x outside [0, 1]"};
        c.type = Curve::Type::Bezier;
        c.cx1 = p[0];
        c.cy1 = p[1];
        c.cx2 = p[2];
        c.cy2 = p[3];
        return c;
    }

    // Keys of one timeline: a non-empty list in time order. Returns the last key's time.
    template <class F>
    float Keys(const Json& list, const std::string& at, F&& each) {
        if (!list.is_array()) throw ParseError{at, "not a list"};
        if (list.empty()) throw ParseError{at, "no keys"};
        // Starts below the smallest allowed time, so the first key passes the order test even at
        // 0.
        float last = -1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string kAt = at + "/" + std::to_string(i);
            Object(list[i], kAt);
            // A missing time reads as 0, which suits the first key; after a key at 0.5 it fails
            // the order test.
            float t = Number(list[i], kAt, "time", 0);
            if (t < 0) throw ParseError{kAt + "/time", "negative"};
            // Equal times pass, so 0, 0.5, 0.5 is accepted while 0, 0.5, 0.4 is not.
            if (t < last) throw ParseError{kAt + "/time", "before the key ahead of it"};
            last = t;
            each(list[i], kAt, t);
        }
        return last;
    }

    void Animations(const Json& all, const std::string& at) {
        Object(all, at);
        for (auto it = all.begin(); it != all.end(); ++it) {
            std::string aAt = at + "/" + PointerToken(it.key());
            const Json& a = it.value();
            Object(a, aAt);
            Known(a, aAt, {"duration", "bones", "slots"});
            SkeletonAnimationClip clip;
            clip.name = it.key();
            if (clip.name.empty()) throw ParseError{aAt, "an animation without a name"};
            // Collects the latest key time over every timeline of the clip, for use when no
            // duration is written.
            float end = 0;
            if (a.contains("bones")) {
                const Json& bones = a["bones"];
                Object(bones, aAt + "/bones");
                for (auto b = bones.begin(); b != bones.end(); ++b) {
                    std::string bAt = aAt + "/bones/" + PointerToken(b.key());
                    int bone = d_.FindBone(b.key());
                    if (bone < 0) throw ParseError{bAt, "no bone " + Quote(b.key())};
                    Object(b.value(), bAt);
                    Known(b.value(), bAt, {"rotate", "translate", "scale"});
                    for (auto tl = b.value().begin(); tl != b.value().end(); ++tl) {
                        BoneTimeline timeline;
                        timeline.bone = bone;
                        // Known has already refused other names, so whatever is neither rotate nor
                        // translate is scale.
                        timeline.kind = tl.key() == "rotate"      ? BoneTimeline::Kind::Rotate
                                        : tl.key() == "translate" ? BoneTimeline::Kind::Translate
                                                                  : BoneTimeline::Kind::Scale;
                        bool rotate = timeline.kind == BoneTimeline::Kind::Rotate;
                        // An axis left out of a key must have no effect: a factor of 1 for scale,
                        // an offset of 0 for translate. Thus {"x": 2} in a scale key reads as 2 by
                        // 1.
                        float neutral = timeline.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
                        end = std::max(end, Keys(tl.value(), bAt + "/" + tl.key(), [&](const Json& k, const std::string& kAt, float t) {
                            if (rotate) Known(k, kAt, {"time", "value", "curve"});
                            else Known(k, kAt, {"time", "x", "y", "curve"});
                            BoneKey key;
                            key.time = t;
                            // A rotation uses the first component alone; the other kinds put x in
                            // it and y in the second.
                            key.a = rotate ? Number(k, kAt, "value", 0) : Number(k, kAt, "x", neutral);
                            key.b = rotate ? 0 : Number(k, kAt, "y", neutral);
                            key.curve = ParseCurve(k, kAt);
                            timeline.keys.push_back(key);
                        }));
                        clip.bones.push_back(std::move(timeline));
                    }
                }
            }
            if (a.contains("slots")) {
                const Json& slots = a["slots"];
                Object(slots, aAt + "/slots");
                for (auto s = slots.begin(); s != slots.end(); ++s) {
                    std::string sAt = aAt + "/slots/" + PointerToken(s.key());
                    int slot = d_.FindSlot(s.key());
                    if (slot < 0) throw ParseError{sAt, "no slot " + Quote(s.key())};
                    Object(s.value(), sAt);
                    Known(s.value(), sAt, {"attachment", "color"});
                    // Attachment and colour keys of one slot share a timeline, and either list may
                    // stay empty.
                    SlotTimeline timeline;
                    timeline.slot = slot;
                    if (s.value().contains("attachment"))
                        end = std::max(end, Keys(s.value()["attachment"], sAt + "/attachment", [&](const Json& k, const std::string& kAt, float t) {
                            Known(k, kAt, {"time", "name"});
                            AttachmentKey key;
                            key.time = t;
                            // Hiding the slot takes an explicit null. Leaving the name out is an
                            // error, so a forgotten name does not pass for an empty slot.
                            if (!k.contains("name") || !(k["name"].is_null() || k["name"].is_string()))
                                throw ParseError{kAt + "/name", "not an attachment name (a string, or null for none)"};
                            if (k["name"].is_string()) {
                                const std::string& n = k["name"].get_ref<const std::string&>();
                                // The name is resolved once, here, so the key holds an index into
                                // this slot's list, which must keep its order from now on.
                                key.attachment = d_.FindAttachment(slot, n);
                                if (key.attachment < 0) throw ParseError{kAt + "/name", "no attachment " + Quote(n) + " in slot " + Quote(s.key())};
                            }
                            timeline.attachmentKeys.push_back(key);
                        }));
                    if (s.value().contains("color"))
                        end = std::max(end, Keys(s.value()["color"], sAt + "/color", [&](const Json& k, const std::string& kAt, float t) {
                            Known(k, kAt, {"time", "color", "curve"});
                            ColorKey key;
                            key.time = t;
                            // Unlike a slot's own colour, a key's colour is required, so a key
                            // without one is reported as missing.
                            key.color = ParseColor(Member(k, kAt, "color", true), kAt + "/color");
                            key.curve = ParseCurve(k, kAt);
                            timeline.colorKeys.push_back(key);
                        }));
                    clip.slots.push_back(std::move(timeline));
                }
            }
            // A written duration wins even when keys lie beyond it. Without one, timelines ending
            // at 0.8 and 1.2 give 1.2, and a clip with no keys gets 0.
            clip.duration = a.contains("duration") ? Number(a, aAt, "duration", 0) : end;
            if (clip.duration < 0) throw ParseError{aAt + "/duration", "negative"};
            d_.animations.push_back(std::move(clip));
        }
    }

    // Both members are references, so a Reader must not outlive the loader or the data it fills;
    // Parse uses it as a temporary.
    const PictureLoaderFn& picture_;
    SkeletonData& d_;
};

}  // namespace

// Fills a new object and returns it only when the whole read succeeds, so a failed read never
// exposes half-built data. The error text is written on failure and left alone otherwise.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const Json& doc, const std::string& file, const PictureLoader& picture,
                                                  std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    try {
        Reader(picture, *data).Document(doc);
    } catch (const ParseError& e) {
        // Gives lines such as hero.json: /slots/2/bone: no bone "arm". An empty pointer means the
        // document itself, shown as (document).
        error = file + ": " + (e.pointer.empty() ? std::string("(document)") : e.pointer) + ": " + e.problem;
        return nullptr;
    } catch (const std::exception& e) {  // a JSON type surprise the checks above missed
        error = file + ": " + e.what();
        return nullptr;
    }
    return data;
}

}  // namespace zedu
