/*
 * Converts between JSON and the values content fields hold: number lists, colours, sprites, enum
 * names, curves and timelines. Readers return false and leave a message in the JsonRead, usually
 * what was expected and what was found; list readers enter each index first so that the message
 * can point at the element. Writers pick the shortest form that their reader turns back into the
 * same value. Two helpers at the end translate between an object and its path below a root.
 */
#include "platform/res/content_fields.h"

#include <cmath>
#include <cstdio>

#include "platform/base/hex_digit.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/res/resources.h"

namespace zedu {

// Values go straight into out: a failure part way leaves the earlier ones written, and slots
// beyond the list's length keep what the caller put there.
bool ReadFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, JsonRead& r) {
    std::size_t n = json::Size(j);
    if (!json::IsArray(j) || n < minCount || n > maxCount) {
        std::string want = minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " or " +
                                                                                 std::to_string(maxCount);
        return r.Fail("expected a list of " + want + " numbers, found " + DescribeJson(j));
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto at = r.Enter(i);
        if (!JsonField<float>::Read(json::At(j, i), out[i], r)) return false;
    }
    return true;
}

void WriteFloats(const float* v, std::size_t count, Json& out) {
    json::MakeArray(out);
    for (std::size_t i = 0; i < count; ++i) json::SetNumber(json::Append(out), v[i]);
}

namespace {
// The byte a channel is when it is exactly k/255, or -1.
int ExactByte(float c) {
    // The round trip must be exact. 1.0 gives 255 and passes; 0.5 gives 127.5, rounds to 128, and
    // 128/255 is not 0.5, so the result is -1.
    float k = std::round(c * 255.0f);
    if (k < 0 || k > 255 || k / 255.0f != c) return -1;
    return static_cast<int>(k);
}

}  // namespace

void JsonField<Color>::Write(Color v, Json& out, JsonWrite&) {
    int r = ExactByte(v.r), g = ExactByte(v.g), b = ExactByte(v.b), a = ExactByte(v.a);
    // One channel that is no exact byte sends the whole colour to the list form, so no precision
    // is lost. That form reads four floats from &v.r and so needs r, g, b and a to lie next to
    // each other in that order.
    if (r < 0 || g < 0 || b < 0 || a < 0) {
        WriteFloats(&v.r, 4, out);
        return;
    }
    // Room for any int the compiler can imagine, though each is a byte here.
    char text[40];
    // Full alpha is left out, since Read fills in 255 when only six digits are given.
    if (a == 255) std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
    else std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", r, g, b, a);
    json::SetString(out, text);
}

bool JsonField<Color>::Read(const Json& j, Color& out, JsonRead& r) {
    if (json::IsArray(j)) {
        // Alpha starts at 1 and keeps that value when the list has only three numbers.
        float f[4] = {1, 1, 1, 1};
        if (!ReadFloats(j, f, 3, 4, r)) return false;
        for (float c : f)
            if (c < 0 || c > 1) return r.Fail("colour channels go from 0 to 1, found " + DescribeJson(j));
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    const std::string* text = json::IsString(j) ? &json::GetString(j) : nullptr;
    if (!text || text->empty() || (*text)[0] != '#' || (text->size() != 7 && text->size() != 9))
        return r.Fail("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), found " + DescribeJson(j));
    int bytes[4] = {0, 0, 0, 255};
    // Runs three times for 7 characters and four times for 9. "#FF8000" gives 255, 128, 0, and
    // alpha keeps its preset 255.
    for (std::size_t i = 0; i * 2 + 1 < text->size(); ++i) {
        int hi = HexDigit((*text)[1 + i * 2]), lo = HexDigit((*text)[2 + i * 2]);
        if (hi < 0 || lo < 0) return r.Fail("not a hex colour: " + DescribeJson(j));
        bytes[i] = hi * 16 + lo;
    }
    out = Color::RGBA8(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                       static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
    return true;
}

void JsonField<SpritePtr>::Write(const SpritePtr& v, Json& out, JsonWrite&) {
    if (v) json::SetString(out, v->name);
    else json::SetNull(out);
}

bool JsonField<SpritePtr>::Read(const Json& j, SpritePtr& out, JsonRead& r) {
    if (json::IsNull(j)) {
        out = nullptr;
        return true;
    }
    if (!json::IsString(j)) return r.Fail("expected a picture path, found " + DescribeJson(j));
    const std::string& path = json::GetString(j);
    // Checked before loading, so a wrong path becomes a content error that names the picture.
    if (!Resources::PictureExists(path)) return r.Fail("no picture \"" + path + "\"");
    out = Resources::LoadSprite(path);
    return true;
}

bool ReadEnumName(const Json& j, const char* const* names, std::size_t count, std::size_t& index, JsonRead& r) {
    std::string list;
    // Built up front because both failure messages quote the full list of names.
    for (std::size_t i = 0; i < count; ++i) list += (i ? ", " : "") + std::string(names[i]);
    if (!json::IsString(j)) return r.Fail("expected one of " + list + ", found " + DescribeJson(j));
    const std::string& text = json::GetString(j);
    // The match is exact, including case, and index is written only when a name is found.
    for (std::size_t i = 0; i < count; ++i)
        if (text == names[i]) {
            index = i;
            return true;
        }
    return r.Fail("\"" + text + "\" is not one of " + list);
}

void JsonField<AnimationCurve>::Write(const AnimationCurve& v, Json& out, JsonWrite& w) {
    json::MakeArray(out);
    for (const Keyframe& k : v.keys) {
        Json& key = json::Append(out);
        json::SetNumber(json::Append(key), k.time);
        json::SetNumber(json::Append(key), k.value);
        // Smooth is left out to keep keys short. Reading such a key leaves the ease at Keyframe's
        // own default, so the two must agree for a curve to survive a round trip.
        if (k.ease != Keyframe::Ease::Smooth) JsonField<Keyframe::Ease>::Write(k.ease, json::Append(key), w);
    }
}

bool JsonField<AnimationCurve>::Read(const Json& j, AnimationCurve& out, JsonRead& r) {
    if (!json::IsArray(j)) return r.Fail("expected a list of keys [time, value], found " + DescribeJson(j));
    // Keys are gathered aside and moved into out at the end, so a bad key leaves the caller's
    // curve untouched.
    AnimationCurve curve;
    for (std::size_t i = 0; i < json::Size(j); ++i) {
        auto at = r.Enter(i);
        const Json& key = json::At(j, i);
        std::size_t n = json::Size(key);
        if (!json::IsArray(key) || n < 2 || n > 3)
            return r.Fail("expected a key [time, value] or [time, value, ease], found " + DescribeJson(key));
        Keyframe k;
        {
            // The braces end this step before the next index is entered; otherwise the steps would
            // nest.
            auto t = r.Enter(std::size_t{0});
            if (!JsonField<float>::Read(json::At(key, 0), k.time, r)) return false;
        }
        {
            auto v = r.Enter(std::size_t{1});
            if (!JsonField<float>::Read(json::At(key, 1), k.value, r)) return false;
        }
        if (n == 3) {
            auto e = r.Enter(std::size_t{2});
            if (!JsonField<Keyframe::Ease>::Read(json::At(key, 2), k.ease, r)) return false;
        }
        // Equal times are allowed, so times 0, 1, 1 pass while 0, 2, 1 fail at the last key.
        if (!curve.keys.empty() && k.time < curve.keys.back().time) return r.Fail("keys must come in time order");
        curve.keys.push_back(k);
    }
    out = std::move(curve);
    return true;
}

void JsonField<TimelineAssetPtr>::Write(const TimelineAssetPtr& v, Json& out, JsonWrite&) {
    if (!v) return json::SetNull(out);
    json::MakeObject(out);
    json::SetNumber(json::Member(out, "duration"), v->duration);
    Json& markers = json::Member(out, "markers");
    json::MakeArray(markers);
    for (const TimelineMarker& m : v->markers) {
        Json& e = json::Append(markers);
        json::SetNumber(json::Member(e, "time"), m.time);
        json::SetString(json::Member(e, "name"), m.name);
    }
}

bool JsonField<TimelineAssetPtr>::Read(const Json& j, TimelineAssetPtr& out, JsonRead& r) {
    if (json::IsNull(j)) {
        out = nullptr;
        return true;
    }
    std::vector<std::string> errors;
    // Unlike the curve reader, this overwrites out even on failure, leaving it null.
    out = TimelineAsset::FromJson(j, r.file, r.pointer, errors);
    if (out) return true;
    // Makes sure that a failure carries at least one message, with the file and the place in it.
    if (errors.empty()) errors.push_back(r.file + ": " + r.pointer + ": not a timeline");
    return r.Problems(std::move(errors));
}

GameObject* FindBelow(GameObject& root, std::string_view path) {
    // An empty path is the root, matching what PathBelow returns when the target is the root.
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

std::string PathBelow(const Transform* root, const GameObject* target) {
    std::string path;
    // Climbs from the target and puts each name in front: a button in a panel below the root gives
    // "panel/button". The root's own name is left out.
    for (const Transform* t = target->transform(); t; t = t->parent()) {
        if (t == root) return path;
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    }
    // Reached when the climb never met root. With a null root, path already runs from the top;
    // otherwise the target lies outside root and its scene path is given.
    return root ? Scene::PathOf(target) : path;
}

}  // namespace zedu
