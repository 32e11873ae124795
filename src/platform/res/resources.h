#pragma once
// Authored content by path below content/, and the template (prefab) registry.
//   Resources::LoadTexture("Puzzle/Pictures/01")  -> content/Puzzle/Pictures/01.png
//   Resources::LoadJson("Audio/table")             -> content/Audio/table.json
//   Resources::LoadSkeleton("Skeletons/Zedu")      -> content/Skeletons/Zedu.json (+ its pictures)
//   Instantiate("Campaign/Level12", parent)        -> a fresh object tree from its builder, or
//                                                     from content/Campaign/Level12.json
// Every loader names the file and the problem when it fails, and never throws.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/anim/skeleton_data.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/res/record_json.h"

namespace zedu {

class GameObject;
class Transform;
class Scene;
class Prefab;
using PrefabPtr = std::shared_ptr<const Prefab>;

class Resources {
public:
    // Full file path of a resource path with the given extension (".png", ".json").
    static std::string FilePath(const std::string& path, const std::string& ext);
    static bool Exists(const std::string& path, const std::string& ext);
    // Exists(path, ".png"), without asking the file system again for a picture already read
    // from its file.
    static bool PictureExists(const std::string& path);
    // Cached; a missing or broken picture gives a visible magenta placeholder (logged once).
    static TexturePtr LoadTexture(const std::string& path);
    static SpritePtr LoadSprite(const std::string& path);
    // False (logged with the file) when the file is missing or not valid JSON.
    static bool LoadJson(const std::string& path, Json& out);
    static std::optional<std::string> LoadText(const std::string& path, const std::string& ext);
    // A template by path: the registered builder, else the document content/<path>.json
    // (parsed once and cached); none, logged, when neither exists or the file is not JSON.
    static PrefabPtr Load(const std::string& path);
    // Cached and shared; a missing or broken document loads nothing (logged once, with the
    // file, the JSON pointer and the problem).
    static SkeletonDataPtr LoadSkeleton(const std::string& path);
    // Drops cached pictures, skeletons and parsed documents (an author may have changed them).
    static void ClearCache();
};

// A template builds a fresh object tree under a parent and returns its root.
using TemplateBuilder = std::function<GameObject*(Scene& scene, Transform* parent)>;

class Templates {
public:
    // Registered once per program (from static registrars); later registrations of a name replace it.
    static void Register(const std::string& path, TemplateBuilder builder);
    // Drops a registered builder: the name is the document's of that path again.
    static void Unregister(const std::string& path);
    static bool Has(const std::string& path);
    static GameObject* Instantiate(const std::string& path, Transform* parent);
};

// Builds a template (a builder or a document) under `parent`; none, logged, when there is no
// such template or its document is broken.
GameObject* Instantiate(const std::string& path, Transform* parent);
GameObject* Instantiate(const PrefabPtr& prefab, Transform* parent);

struct TemplateRegistrar {
    TemplateRegistrar(const std::string& path, TemplateBuilder builder) { Templates::Register(path, std::move(builder)); }
};

}  // namespace zedu
