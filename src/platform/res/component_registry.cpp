/*
 * Keeps a table of component types and lets content call their operations by name. Add holds the
 * table and each type's operations in name order, which the binary searches depend on. Content
 * events use the table in two passes: Read only checks the shape of the JSON, and Link, given a
 * root object, finds the targets and subscribes them to the event.
 */
#include "platform/res/component_registry.h"

#include <algorithm>

#include "platform/base/log.h"

namespace zedu {

const ComponentOperation* ComponentType::FindOperation(std::string_view op) const {
    // The search gives the first name not less than op, which may be the end or a different name,
    // so both are checked below.
    auto it = std::lower_bound(operations.begin(), operations.end(), op,
                               [](const ComponentOperation& o, std::string_view n) { return o.name < n; });
    return it != operations.end() && it->name == op ? &*it : nullptr;
}

std::vector<ComponentType>& ComponentTypes::Mutable() {
    // Built on first use, so a registration that runs before other statics are set up still finds
    // a live table.
    static std::vector<ComponentType> types;
    return types;
}

const std::vector<ComponentType>& ComponentTypes::All() { return Mutable(); }

void ComponentTypes::Add(ComponentType type) {
    auto& types = Mutable();
    std::sort(type.operations.begin(), type.operations.end(),
              [](const ComponentOperation& a, const ComponentOperation& b) { return a.name < b.name; });
    auto it = std::lower_bound(types.begin(), types.end(), type.name,
                               [](const ComponentType& t, const std::string& n) { return t.name < n; });
    // Replacing keeps the entry's address, but an insert shifts or reallocates the table. Do not
    // hold a pointer from Find across a call to Add.
    if (it != types.end() && it->name == type.name) *it = std::move(type);  // a later registration replaces
    else types.insert(it, std::move(type));
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    const auto& types = All();
    auto it = std::lower_bound(types.begin(), types.end(), name,
                               [](const ComponentType& t, std::string_view n) { return t.name < n; });
    return it != types.end() && it->name == name ? &*it : nullptr;
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    // The table is sorted by name, not by type, so this has to be a linear scan.
    for (const ComponentType& t : All())
        if (t.type == type) return &t;
    return nullptr;
}

bool ComponentTypes::Invoke(Component& c, std::string_view op) {
    // The match is on the exact type: a subclass does not pick up the operations registered for
    // its base.
    const ComponentType* type = Find(std::type_index(typeid(c)));
    const ComponentOperation* o = type ? type->FindOperation(op) : nullptr;
    if (!o) return false;
    o->call(c);
    return true;
}

// Content events: each call names an object below the document's root, a component type on
// it and one of that type's operations; all three are checked before anything subscribes.
namespace {
struct ContentCall {
    std::string target, component, operation;
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("component", component);
        v("operation", operation);
    }
};
}  // namespace

bool JsonField<Event<void()>>::Read(const Json& j, Event<void()>&, JsonRead& r) {
    std::vector<ContentCall> calls;
    // A copy, so that strictness does not leak into the caller's reader; the problem and its place
    // are then copied back by hand.
    JsonRead strict = r;
    strict.strict = true;  // a misspelt "operaton" must not bind silently, whatever the reader
    if (!JsonField<std::vector<ContentCall>>::Read(j, calls, strict)) {
        r.problem = strict.problem;
        r.problemAt = strict.problemAt;
        return false;
    }
    return true;
}

bool JsonField<Event<void()>>::Link(const Json& j, Event<void()>& out, JsonRead& r) {
    // With no root there is nothing to resolve against, so the event stays unbound and this counts
    // as success.
    if (!r.linkRoot) return true;
    // Read kept none of its calls, so they are parsed again here.
    std::vector<ContentCall> calls;
    JsonRead plain;
    if (!JsonField<std::vector<ContentCall>>::Read(j, calls, plain)) return r.Fail(plain.problem);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        auto at = r.Enter(i);
        const ContentCall& call = calls[i];
        // An empty target means the root object itself.
        GameObject* go = FindBelow(*r.linkRoot, call.target);
        if (!go) return r.Fail("no object \"" + call.target + "\"");
        const ComponentType* type = ComponentTypes::Find(call.component);
        if (!type) return r.Fail("unknown component type \"" + call.component + "\"");
        Component* c = type->get(*go);
        if (!c) return r.Fail("\"" + call.target + "\" has no " + call.component);
        const ComponentOperation* op = type->FindOperation(call.operation);
        if (!op) return r.Fail(call.component + " has no operation \"" + call.operation + "\"");
        // The closure holds a Ref instead of a raw pointer, and checks it on each call, so the
        // event may outlive the component. The operation's function is copied because the table
        // entry it came from can move or be replaced.
        Ref<Component> target = c;
        auto invoke = op->call;
        out.Add([target, invoke] {
            if (Component* live = target.Get()) invoke(*live);
        });
    }
    return true;
}

}  // namespace zedu
