#pragma once
// Field kinds that content documents use beside the record ones: vectors and colours,
// pictures by resource path, enums by name, curves, references to objects of the same
// document by path ("Content/Slider"), and button-style events bound to named operations.
//
// A reference is read twice: while the tree is built it must be a path (or null); once the
// whole tree exists, JsonField<T>::Link resolves it below the document's root.
#include <string>
#include <type_traits>

#include "platform/anim/animation_curve.h"
#include "platform/anim/timeline_asset.h"
#include "platform/enum_names.h"
#include "platform/event.h"
#include "platform/gfx/color.h"
#include "platform/gfx/sprite.h"
#include "platform/math.h"
#include "platform/object/game_object.h"
#include "platform/object/object.h"
#include "platform/object/rect_transform.h"
#include "platform/object/type_name.h"
#include "platform/res/record_json.h"

namespace zedu {

// Reading of small float tuples: [x, y] or [x, y, z].
bool ReadFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, JsonRead& r);
void WriteFloats(const float* v, std::size_t count, Json& out);

template <>
struct JsonField<Vec2> {
    static void Write(Vec2 v, Json& out, JsonWrite&) { WriteFloats(&v.x, 2, out); }
    static bool Read(const Json& j, Vec2& out, JsonRead& r) {
        float f[2] = {};
        if (!ReadFloats(j, f, 2, 2, r)) return false;
        out = {f[0], f[1]};
        return true;
    }
};

template <>
struct JsonField<Vec3> {
    static void Write(Vec3 v, Json& out, JsonWrite&) { WriteFloats(&v.x, 3, out); }
    // [x, y] leaves z at 0.
    static bool Read(const Json& j, Vec3& out, JsonRead& r) {
        float f[3] = {};
        if (!ReadFloats(j, f, 2, 3, r)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1. Written as hex when that is exact.
template <>
struct JsonField<Color> {
    static void Write(Color v, Json& out, JsonWrite&);
    static bool Read(const Json& j, Color& out, JsonRead& r);
};

// A picture by resource path ("UI/Logo/Moon"), or null; a missing picture is an error.
template <>
struct JsonField<SpritePtr> {
    static void Write(const SpritePtr& v, Json& out, JsonWrite&);
    static bool Read(const Json& j, SpritePtr& out, JsonRead& r);
};

bool ReadEnumName(const Json& j, const char* const* names, std::size_t count, std::size_t& index, JsonRead& r);

template <NamedEnum E>
struct JsonField<E> {
    static constexpr auto& kNames = EnumNames<E>::kNames;
    static void Write(E v, Json& out, JsonWrite&) {
        for (const auto& [value, name] : kNames)
            if (value == v) return json::SetString(out, name);
        json::SetInt(out, static_cast<std::int64_t>(v));
    }
    static bool Read(const Json& j, E& out, JsonRead& r) {
        const char* names[std::size(kNames)];
        for (std::size_t i = 0; i < std::size(kNames); ++i) names[i] = kNames[i].second;
        std::size_t index = 0;
        if (!ReadEnumName(j, names, std::size(kNames), index, r)) return false;
        out = kNames[index].first;
        return true;
    }
};

// [[time, value], [time, value, "Linear"], ...]: a key without an ease is Smooth. Keys must
// come in time order.
template <>
struct JsonField<AnimationCurve> {
    static void Write(const AnimationCurve& v, Json& out, JsonWrite&);
    static bool Read(const Json& j, AnimationCurve& out, JsonRead& r);
};

// A timeline written in place (the format is in timeline_asset.h), or null. Its messages name
// the document's file and the pointer inside it; a checker gets every problem of it at once.
// Written back as its duration and markers only: tools show it, nothing rebuilds from that.
template <>
struct JsonField<TimelineAssetPtr> {
    static void Write(const TimelineAssetPtr& v, Json& out, JsonWrite&);
    static bool Read(const Json& j, TimelineAssetPtr& out, JsonRead& r);
};

// Finds an object by path below a document's root ("" is the root itself).
GameObject* FindBelow(GameObject& root, std::string_view path);
// The path of `target` below `root`, or its scene path when it lies elsewhere.
std::string PathBelow(const Transform* root, const GameObject* target);

template <class T>
struct JsonField<Ref<T>> {
    static void Write(const Ref<T>& v, Json& out, JsonWrite& w) {
        const GameObject* go = nullptr;
        if constexpr (std::is_same_v<T, GameObject>) go = v.Get();
        else if (v) go = v->gameObject();
        if (go) json::SetString(out, PathBelow(w.root, go));
        else json::SetNull(out);
    }
    static bool Read(const Json& j, Ref<T>& out, JsonRead& r) {
        if (json::IsNull(j)) {
            out = nullptr;
            return true;
        }
        if (!json::IsString(j)) return r.Fail("expected an object path, found " + DescribeJson(j));
        return true;  // resolved by Link once the tree exists
    }
    static bool Link(const Json& j, Ref<T>& out, JsonRead& r) {
        if (json::IsNull(j) || !r.linkRoot) return true;
        const std::string& path = json::GetString(j);
        GameObject* go = FindBelow(*r.linkRoot, path);
        if (!go) return r.Fail("no object \"" + path + "\"");
        T* target = nullptr;
        if constexpr (std::is_same_v<T, GameObject>) target = go;
        else if constexpr (std::is_base_of_v<Transform, T>) target = dynamic_cast<T*>(go->transform());
        else target = go->GetComponent<T>();
        if (!target) return r.Fail("\"" + path + "\" has no " + TypeName<T>());
        out = target;
        return true;
    }
};

// An event that content binds to named operations:
//   [{"target": "Content/Home", "component": "UIHome", "operation": "TapToStart"}]
// Subscribers made in code have no description, so an event writes as an empty list.
template <>
struct JsonField<Event<void()>> {
    static void Write(const Event<void()>&, Json& out, JsonWrite&) { json::MakeArray(out); }
    static bool Read(const Json& j, Event<void()>& out, JsonRead& r);
    static bool Link(const Json& j, Event<void()>& out, JsonRead& r);
};

}  // namespace zedu
