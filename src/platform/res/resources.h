#pragma once
// Authored content by path below content/, and the template (prefab) registry.
//   Resources::LoadTexture("Puzzle/Pictures/01")  -> content/Puzzle/Pictures/01.png
//   Resources::LoadJson("Audio/table")             -> content/Audio/table.json
//   Resources::LoadSkeleton("Skeletons/Zedu")      -> content/Skeletons/Zedu.json (+ its pictures)
//   Instantiate("Campaign/Level12", parent)        -> a fresh object tree from its builder
// Every loader names the file and the problem when it fails, and never throws.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/skeleton_data.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"

namespace zedu {

class GameObject;
class Transform;
class Scene;

class Resources {
public:
    // Full file path of a resource path with the given extension (".png", ".json").
    static std::string FilePath(const std::string& path, const std::string& ext);
    static bool Exists(const std::string& path, const std::string& ext);
    // Cached; a missing or broken picture gives a visible magenta placeholder (logged once).
    static TexturePtr LoadTexture(const std::string& path);
    static SpritePtr LoadSprite(const std::string& path);
    static std::optional<nlohmann::ordered_json> LoadJson(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path, const std::string& ext);
    // Cached and shared; a missing or broken document loads nothing (logged once, with the
    // file, the JSON pointer and the problem).
    static SkeletonDataPtr LoadSkeleton(const std::string& path);
    static void ClearCache();
};

// A template builds a fresh object tree under a parent and returns its root.
using TemplateBuilder = std::function<GameObject*(Scene& scene, Transform* parent)>;

class Templates {
public:
    // Registered once per program (from static registrars); later registrations of a name replace it.
    static void Register(const std::string& path, TemplateBuilder builder);
    static bool Has(const std::string& path);
    static GameObject* Instantiate(const std::string& path, Transform* parent);
};

// Builds a template (or a resource by path) under `parent`; none when no such template exists.
GameObject* Instantiate(const std::string& path, Transform* parent);

struct TemplateRegistrar {
    TemplateRegistrar(const std::string& path, TemplateBuilder builder) { Templates::Register(path, std::move(builder)); }
};

}  // namespace zedu
