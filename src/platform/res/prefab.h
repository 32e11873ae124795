#pragma once
// A template (prefab): an object tree made fresh under a parent, from a registered C++
// builder or from a content document. A document is an object tree:
//
//   {"name": "UILoading", "rect": {...}, "components": [{"type": "UILoading", "estimate": 2.5,
//    "slider": "Content/Slider"}], "children": [{"name": "Content", "active": false, ...},
//    {"template": "UI/Logo", "name": "Logo", "rect": {...}}]}
//
// (content/README.md describes every member.) The tree is built between Scene::BeginLoad and
// EndLoad, so every Awake sees its fields; references are resolved by path once the whole
// tree exists. A broken document builds nothing: the message names the file, the JSON
// pointer and the problem.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/res/record_json.h"
#include "platform/res/resources.h"

namespace zedu {

class Prefab {
public:
    static PrefabPtr FromBuilder(std::string path, TemplateBuilder builder);
    // Parses a document; none (with `error` naming the file) when the text is not JSON.
    static PrefabPtr FromText(std::string path, const std::string& text, std::string& error);
    // A document read from a file outside content/ (an author's draft); messages name `file`.
    static PrefabPtr FromFile(std::string file, const std::string& text, std::string& error);
    // As Resources::Load, with the problem in `error` instead of the log.
    static PrefabPtr Load(const std::string& path, std::string& error);

    const std::string& path() const { return path_; }
    bool isDocument() const { return !builder_; }
    const Json* document() const { return builder_ ? nullptr : &doc_.get(); }
    // The name messages use: "content/<path>.json", or the file it was read from.
    std::string fileName() const;

    // Builds under `parent` in the current scene. On failure nothing is left in the scene,
    // the message is logged and, when asked for, put in `error`.
    GameObject* Instantiate(Transform* parent, std::string* error = nullptr) const;
    // As Instantiate, without the log line (a template inside another reports through it).
    GameObject* Build(Transform* parent, std::string& error) const;
    // A checker's build: every problem it finds goes to `problems` as a line (the first of
    // each object and component, every one of a timeline), nothing to the log. The tree is
    // built only when there are none; the caller destroys it.
    GameObject* Check(Transform* parent, std::vector<std::string>& problems) const;

private:
    GameObject* Build(Transform* parent, std::string& error, std::vector<std::string>* problems) const;

    std::string path_;
    std::string file_;
    TemplateBuilder builder_;
    JsonDocument doc_;
};

// Writes a component's fields as a document would hold them (references as paths below
// `root`); none for an unregistered type. For tools and round trips.
bool WriteComponentJson(const class Component& c, const Transform* root, Json& out);

}  // namespace zedu
