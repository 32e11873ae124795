#pragma once
// Component types as data. Every component type that content may name is registered by its
// module's one register function (RegisterEngineComponents, RegisterCampaignTypes, ...), which
// the program calls at start-up before any document is read:
//
//   RegisterComponent<Image>("Image");
//
// with its fields listed once (the same visitor as records):
//
//   template <class V> void Fields(V& v) { v("color", color); v("sprite", sprite_); }
//
// and, optionally, the operations content may bind to by name (button clicks, markers):
//
//   template <class O> static void Operations(O& o) { o("Close", &UIRewardAd::Close); }
//
// The registry is sorted by name, so its order never depends on link order.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/res/content_fields.h"

namespace zedu {

struct ComponentOperation {
    std::string name;
    std::function<void(Component&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    Component* (*add)(GameObject&) = nullptr;
    Component* (*get)(const GameObject&) = nullptr;
    // Strict read of a component's members (besides "type"); the pointer names the component.
    bool (*read)(Component&, const Json& doc, JsonRead& r) = nullptr;
    // Resolves references once the tree exists (r.linkRoot set).
    bool (*link)(Component&, const Json& doc, JsonRead& r) = nullptr;
    void (*write)(const Component&, Json& out, JsonWrite& w) = nullptr;
    std::vector<ComponentOperation> operations;  // sorted by name

    const ComponentOperation* FindOperation(std::string_view op) const;
};

class ComponentTypes {
public:
    // Every registered type, sorted by name.
    static const std::vector<ComponentType>& All();
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    template <class T>
    static const ComponentType* Of() { return Find(std::type_index(typeid(T))); }
    // Calls the operation of that name on the component; false (and nothing called) when the
    // component's type is not registered or has no such operation.
    static bool Invoke(Component& c, std::string_view op);
    // A later registration under the same name replaces the earlier one, so registering a
    // module twice is harmless.
    static void Add(ComponentType type);

private:
    static std::vector<ComponentType>& Mutable();
};

namespace detail {
template <class T>
struct OperationList {
    std::vector<ComponentOperation>& out;
    template <class C>
    void operator()(const char* name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        out.push_back({name, [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    }
};
}  // namespace detail

// Makes `T` nameable by content as `name`, with its fields and operations.
template <class T>
void RegisterComponent(const char* name) {
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from Component");
    ComponentType t;
    t.name = name;
    t.type = std::type_index(typeid(T));
    t.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    t.get = [](const GameObject& go) -> Component* { return go.GetComponent<T>(); };
    if constexpr (HasFields<T>) {
        t.read = [](Component& c, const Json& doc, JsonRead& r) {
            // A component that words its own content messages learns where it was written.
            if constexpr (requires(T& x) { x.SetContentOrigin(r.file, r.pointer); })
                static_cast<T&>(c).SetContentOrigin(r.file, r.pointer);
            return ReadObjectFields(doc, static_cast<T&>(c), r, TypeName<T>(), {"type"});
        };
        t.link = [](Component& c, const Json& doc, JsonRead& r) {
            return LinkObjectFields(doc, static_cast<T&>(c), r);
        };
        t.write = [](const Component& c, Json& out, JsonWrite& w) {
            WriteObjectFields(static_cast<const T&>(c), out, w);
        };
    } else {
        t.read = [](Component&, const Json& doc, JsonRead& r) {
            return CheckKnownMembers(doc, {}, r, TypeName<T>(), {"type"});
        };
        t.link = [](Component&, const Json&, JsonRead&) { return true; };
        t.write = [](const Component&, Json& out, JsonWrite&) { json::MakeObject(out); };
    }
    if constexpr (requires(detail::OperationList<T>& o) { T::Operations(o); }) {
        detail::OperationList<T> ops{t.operations};
        T::Operations(ops);
    }
    ComponentTypes::Add(std::move(t));
}

// The engine's own component types (src/platform/res/engine_components.cpp).
void RegisterEngineComponents();

}  // namespace zedu
