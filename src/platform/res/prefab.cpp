/*
 * Turns a template, held as a C++ builder function or a parsed JSON document, into an object tree
 * under a parent in the current scene. The private Build refuses recursive or too deep inclusion
 * and brackets the work with BeginLoad and EndLoad. A document goes through a DocumentBuilder made
 * for that one build, in two passes: Node creates objects and fills components, queuing a step for
 * each, then Link runs those steps, so a reference may name an object that comes later in the
 * document. A nested template re-enters Build with its own DocumentBuilder, and its references are
 * resolved below its own root.
 */
#include "platform/res/prefab.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/object/rect_transform.h"
#include "platform/object/scene.h"
#include "platform/res/component_registry.h"

namespace zedu {
namespace {

// Counts the templates in progress on BuildStack: 16 may be open at once and the next is refused.
constexpr int kMaxTemplateDepth = 16;
// Far beyond any screen, and well within the stack.
constexpr int kMaxObjectDepth = 64;

// The templates being built right now, outermost first: a document may not include itself.
std::vector<std::string>& BuildStack() {
    // One stack for the whole process, so a nested build sees the templates around it. It has no
    // lock: builds must not run on two threads at once.
    static std::vector<std::string> stack;
    return stack;
}

// Read into plain values first: a rect's own fields tell it when they are written.
struct RectFields {
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    // Starts from the transform's present values, so a field the document leaves alone is written
    // back unchanged by ApplyTo.
    explicit RectFields(const RectTransform& t)
        : anchorMin(t.anchorMin), anchorMax(t.anchorMax), anchoredPosition(t.anchoredPosition),
          sizeDelta(t.sizeDelta), pivot(t.pivot) {}
    template <class V>
    void Fields(V& v) {
        // These strings are the member names a document's "rect" uses; changing one changes the
        // format.
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
        v("pivot", pivot);
    }
    // Called only after the whole rect has been read, so a rect with a bad field leaves the
    // transform as it was.
    void ApplyTo(RectTransform& t) const {
        t.anchorMin = anchorMin;
        t.anchorMax = anchorMax;
        t.anchoredPosition = anchoredPosition;
        t.sizeDelta = sizeDelta;
        t.pivot = pivot;
    }
};

// A component whose references wait for the whole tree. `doc` points into the prefab's own
// document, so the prefab must outlive the build, and `pointer` is a copy because the reader's own
// has moved on by the time Link runs.
struct LinkStep {
    Component* component;
    const ComponentType* type;
    const Json* doc;
    std::string pointer;
};

class DocumentBuilder {
public:
    DocumentBuilder(Scene& scene, const Prefab& prefab, std::vector<std::string>* problems)
        : scene_(scene), prefab_(prefab), problems_(problems) {
        r_.strict = true;
        r_.file = prefab_.fileName();
        r_.collected = problems_;
    }

    GameObject* Build(const Json& doc, Transform* parent, std::string& error) {
        GameObject* root = nullptr;
        // The caller's list may already hold lines, so only growth past this size counts as a
        // problem of this build.
        const std::size_t before = problems_ ? problems_->size() : 0;
        bool ok = Node(doc, parent, root, 0);
        // Node notes the failures of children in its own loop; the root has no such loop around
        // it, so its failure is noted here.
        if (!ok && problems_) Note();
        // A plain build links only a tree that was read without failure. A checker links a faulty
        // one too, to report its bad references in the same run; Link stands before `&& ok` so
        // that an earlier failure does not skip it.
        if (ok || problems_) ok = Link(root) && ok;
        // While collecting, Node returns true even after noting problems below it, so the list's
        // size has the last word.
        if (ok && problems_ && problems_->size() > before) ok = false;
        if (ok) return root;
        // With 3 lines there before and 5 now, the error is line [3], the first one this build
        // added.
        error = problems_ && problems_->size() > before ? (*problems_)[before] : Message();
        if (root) {
            root->SetActive(false);
            scene_.Destroy(root);
        }
        return nullptr;
    }

private:
    // The problem that stopped the last read, as one line.
    std::string Message() const {
        // The most complete message wins: one from a nested template, then one the reader made
        // whole, then one put together here, such as "content/UI/Logo.json: /rect: " and the
        // problem.
        if (!message_.empty()) return message_;
        if (!r_.message.empty()) return r_.message;
        return prefab_.fileName() + ": " + (r_.problemAt.empty() ? "/" : r_.problemAt) + ": " + r_.problem;
    }
    // A checker's build notes the problem and goes on with the next component or object.
    bool Collecting() const { return problems_ != nullptr; }
    // Both messages must be cleared, since Message prefers them and would otherwise repeat this
    // one for the next problem.
    void Note() {
        problems_->push_back(Message());
        message_.clear();
        r_.message.clear();
    }

    // A member missing from these lists is refused by Known, so a new one must be added here as
    // well as read below. A template node has no "ui", "components" or "children": those come from
    // the template itself.
    static constexpr std::initializer_list<const char*> kNodeMembers = {
        "name", "tag", "active", "ui", "rect", "position", "rotation", "scale", "components", "children"};
    static constexpr std::initializer_list<const char*> kTemplateMembers = {
        "template", "name", "tag", "active", "rect", "position", "rotation", "scale"};

    bool Known(const Json& node, std::initializer_list<const char*> allowed, const char* what) {
        return CheckKnownMembers(node, {}, r_, what, allowed);
    }

    template <class T>
    bool Member(const Json& node, const char* name, T& value) {
        // An absent member succeeds and leaves `value` alone, so the caller sets the default
        // beforehand.
        const Json* m = json::Find(node, name);
        if (!m) return true;
        auto at = r_.Enter(name);
        return JsonField<T>::Read(*m, value, r_);
    }

    // Name, tag, active flag and placement: what a node and an instantiated template share.
    bool Common(const Json& node, GameObject* go) {
        std::string text;
        // Looked up first because Member would leave `text` empty for an absent name, and SetName
        // would then wipe the name the object or template already has.
        if (json::Find(node, "name")) {
            if (!Member(node, "name", text)) return false;
            go->SetName(text);
        }
        if (json::Find(node, "tag")) {
            if (!Member(node, "tag", text)) return false;
            go->SetTag(text);
        }
        bool active = true;
        if (!Member(node, "active", active)) return false;
        // Only false has an effect: "active": true does not switch on a template root that its own
        // document switched off.
        if (!active) go->SetActive(false);
        if (const Json* rect = json::Find(node, "rect")) {
            auto at = r_.Enter("rect");
            RectTransform* rt = go->rectTransform();
            if (!rt) return r_.Fail("a rect needs a UI object (\"ui\": true)");
            RectFields fields{*rt};
            if (!ReadObjectFields(*rect, fields, r_, "rect")) return false;
            fields.ApplyTo(*rt);
        }
        Transform* t = go->transform();
        if (const Json* p = json::Find(node, "position")) {
            auto at = r_.Enter("position");
            // Two numbers are enough: [10, 20] gives (10, 20, 0).
            float f[3] = {0, 0, 0};
            if (!ReadFloats(*p, f, 2, 3, r_)) return false;
            t->SetLocalPosition({f[0], f[1], f[2]});
        }
        // The present rotation is the default, so a template keeps its own unless the including
        // node gives one.
        float rotation = t->localRotation();
        if (!Member(node, "rotation", rotation)) return false;
        t->SetLocalRotation(rotation);
        if (const Json* s = json::Find(node, "scale")) {
            auto at = r_.Enter("scale");
            // The default z is 1 here, so [2, 2] scales to (2, 2, 1) rather than flattening z.
            float f[3] = {1, 1, 1};
            if (!ReadFloats(*s, f, 2, 3, r_)) return false;
            t->SetLocalScale({f[0], f[1], f[2]});
        }
        return true;
    }

    bool Node(const Json& node, Transform* parent, GameObject*& out, int depth) {
        if (!json::IsObject(node)) return r_.Fail("expected an object, found " + DescribeJson(node));
        // Depth starts at 0 for each document's root, so 64 levels are allowed, and a nested
        // template counts from 0 again.
        if (depth >= kMaxObjectDepth) return r_.Fail("objects nested too deep");
        // Must come before the member check, since a template node has a different set of allowed
        // members.
        if (json::Find(node, "template")) return TemplateNode(node, parent, out);
        if (!Known(node, kNodeMembers, "an object")) return false;

        // A rect, or a parent that has one, makes a UI object by default; an explicit "ui"
        // overrides this either way.
        bool ui = json::Find(node, "rect") || (parent && parent->isRect());
        if (!Member(node, "ui", ui)) return false;
        GameObject* go = ui ? scene_.CreateUIObject("GameObject", parent) : scene_.CreateGameObject("GameObject", parent);
        out = out ? out : go;  // the first object made is the root, kept to be removed on failure
        if (!Common(node, go)) {
            if (!Collecting()) return false;
            Note();
        }

        if (const Json* list = json::Find(node, "components")) {
            auto at = r_.Enter("components");
            // A list of the wrong kind ends this object even for a checker; the parent's loop
            // notes it and goes on to the next sibling.
            if (!json::IsArray(*list)) return r_.Fail("expected a list, found " + DescribeJson(*list));
            for (std::size_t i = 0; i < json::Size(*list); ++i) {
                auto ci = r_.Enter(i);
                if (!AddComponent(json::At(*list, i), go)) {
                    if (!Collecting()) return false;
                    Note();
                }
            }
        }
        // Children are made after this object's components have been read, which is one reason a
        // path such as "Content/Slider" cannot be resolved during that read.
        if (const Json* list = json::Find(node, "children")) {
            auto at = r_.Enter("children");
            if (!json::IsArray(*list)) return r_.Fail("expected a list, found " + DescribeJson(*list));
            for (std::size_t i = 0; i < json::Size(*list); ++i) {
                auto ci = r_.Enter(i);
                GameObject* child = nullptr;
                if (!Node(json::At(*list, i), go->transform(), child, depth + 1)) {
                    if (!Collecting()) return false;
                    Note();
                }
            }
        }
        return true;
    }

    bool AddComponent(const Json& doc, GameObject* go) {
        if (!json::IsObject(doc)) return r_.Fail("expected an object, found " + DescribeJson(doc));
        const Json* typeName = json::Find(doc, "type");
        if (!typeName) return r_.Fail("a component needs a \"type\"");
        const ComponentType* type = nullptr;
        {
            // The scope ends before the fields are read, so their problems are not reported under
            // "/type".
            auto at = r_.Enter("type");
            if (!json::IsString(*typeName)) return r_.Fail("expected a type name, found " + DescribeJson(*typeName));
            type = ComponentTypes::Find(json::GetString(*typeName));
            if (!type) return r_.Fail("unknown component type \"" + json::GetString(*typeName) + "\"");
        }
        Component* c = type->add(*go);
        if (!type->read(*c, doc, r_)) return false;
        // Reached only when the fields were read, so a component that failed is not linked and
        // brings no second problem.
        links_.push_back({c, type, &doc, r_.pointer});
        return true;
    }

    bool TemplateNode(const Json& node, Transform* parent, GameObject*& out) {
        if (!Known(node, kTemplateMembers, "a template")) return false;
        std::string path;
        if (!Member(node, "template", path)) return false;
        GameObject* go = nullptr;
        {
            auto at = r_.Enter("template");
            std::string error;
            PrefabPtr nested = Prefab::Load(path, error);
            if (!nested) return r_.Fail(error);
            // The plain Build is used even during a check, so a broken nested template reports one
            // problem, not all of its own.
            go = nested->Build(parent, error);
            if (!go) {
                // The error already names the nested file, so it is joined behind this file and
                // pointer rather than passed to Fail: "content/A.json: /children/1/template:
                // content/B.json: ...".
                message_ = prefab_.fileName() + ": " + r_.pointer + ": " + error;
                return false;
            }
        }
        out = out ? out : go;
        // Applied after the nested build, so the including node's name, tag and placement override
        // those of the template's root.
        return Common(node, go);
    }

    bool Link(GameObject* root) {
        // There is no root when the top node failed before any object was made.
        if (!root) return false;
        r_.linkRoot = root;
        bool ok = true;
        for (const LinkStep& step : links_) {
            if (!step.component->IsAlive()) continue;
            // Puts back the place where the component was read, so a bad reference is reported
            // there.
            r_.pointer = step.pointer;
            if (step.type->link(*step.component, *step.doc, r_)) continue;
            if (!Collecting()) return false;
            Note();
            ok = false;
        }
        return ok;
    }

    Scene& scene_;
    const Prefab& prefab_;
    std::vector<std::string>* problems_;  // a checker's collector, or none
    JsonRead r_;
    std::vector<LinkStep> links_;
    std::string message_;  // a whole message from a template inside this one
};

}  // namespace

PrefabPtr Prefab::FromBuilder(std::string path, TemplateBuilder builder) {
    auto p = std::make_shared<Prefab>();
    p->path_ = std::move(path);
    p->builder_ = std::move(builder);
    return p;
}

// Only the JSON syntax is checked here; unknown members, wrong types and bad references come to
// light when the template is built.
PrefabPtr Prefab::FromText(std::string path, const std::string& text, std::string& error) {
    auto p = std::make_shared<Prefab>();
    p->path_ = std::move(path);
    std::string problem;
    if (!ParseJson(text, p->doc_.get(), problem)) {
        error = p->fileName() + ": not valid JSON: " + problem;
        return nullptr;
    }
    return p;
}

PrefabPtr Prefab::FromFile(std::string file, const std::string& text, std::string& error) {
    auto p = std::make_shared<Prefab>();
    p->path_ = file;
    // Copied to path_ first, then moved: path_ identifies the template on the build stack, while
    // file_ is what messages show.
    p->file_ = std::move(file);
    std::string problem;
    if (!ParseJson(text, p->doc_.get(), problem)) {
        error = p->fileName() + ": not valid JSON: " + problem;
        return nullptr;
    }
    return p;
}

std::string Prefab::fileName() const { return file_.empty() ? "content/" + path_ + ".json" : file_; }

GameObject* Prefab::Check(Transform* parent, std::vector<std::string>& problems) const {
    const std::size_t before = problems.size();
    std::string error;
    GameObject* root = Build(parent, error, &problems);
    // A build that stops outside the document, for lack of a scene or by including itself, sets
    // only `error`. When lines were added, `error` repeats one of them and is dropped.
    if (!root && problems.size() == before) problems.push_back(error);
    return root;
}

GameObject* Prefab::Build(Transform* parent, std::string& error) const { return Build(parent, error, nullptr); }

GameObject* Prefab::Build(Transform* parent, std::string& error, std::vector<std::string>* problems) const {
    Scene* scene = Scene::Current();
    if (!scene) {
        error = "template \"" + path_ + "\": no scene to build in";
        return nullptr;
    }
    auto& stack = BuildStack();
    // If A includes B and B includes A, the stack holds A and B when A comes up again, and the
    // build stops there.
    if (std::find(stack.begin(), stack.end(), path_) != stack.end()) {
        error = fileName() + ": includes itself";
        return nullptr;
    }
    if (stack.size() >= kMaxTemplateDepth) {
        error = fileName() + ": templates nested too deep";
        return nullptr;
    }
    stack.push_back(path_);
    // Begun only after the early returns above, so each BeginLoad is matched by the EndLoad below.
    scene->BeginLoad();
    GameObject* root = nullptr;
    try {
        if (builder_) {
            root = builder_(*scene, parent);
            if (!root) error = "template \"" + path_ + "\": its builder made nothing";
        } else {
            DocumentBuilder b(*scene, *this, problems);
            root = b.Build(doc_.get(), parent, error);
        }
    } catch (const std::exception& e) {
        // A standard exception becomes an ordinary error, so the stack entry is still removed and
        // the load still ended.
        error = "template \"" + path_ + "\": " + e.what();
        root = nullptr;
    }
    // Off the stack before the Awakes run: one of them may make another of this template.
    stack.pop_back();
    scene->EndLoad();
    return root;
}

// The caller's `error` is written only on failure. Nested templates go through Build instead, so
// one failure is logged once, by the outermost call.
GameObject* Prefab::Instantiate(Transform* parent, std::string* error) const {
    std::string message;
    GameObject* root = Build(parent, message);
    if (!root) {
        Log::Error(message);
        if (error) *error = message;
    }
    return root;
}

bool WriteComponentJson(const Component& c, const Transform* root, Json& out) {
    // Looked up by the object's actual class, not the static type Component. For an unregistered
    // class `out` is left untouched.
    const ComponentType* type = ComponentTypes::Find(std::type_index(typeid(c)));
    if (!type) return false;
    JsonWrite w{root};
    json::MakeObject(out);
    json::SetString(json::Member(out, "type"), type->name);
    type->write(c, out, w);
    return true;
}

}  // namespace zedu
