/*
 * Keeps the registered component classes, finds them by name or C++ type, and calls their methods
 * by name. Add stores a class with its describe function, which Ready runs at the first lookup
 * that hands out the class's info. Two maps give an index into one entries list, so a name and a
 * type lead to the same info. CallMethod finds the method, then Call fits the argument and makes
 * the call; the Status carries the reason when either cannot.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cstdio>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

    // Built at first use and never changed after, so pointers from FindObjectMethod stay valid.
    const std::vector<MethodInfo>& ObjectMethods()
    {
        static const std::vector<MethodInfo> methods = [] {
            std::vector<MethodInfo> m;
            // std::get<bool> throws for another kind, so the argument has to go through
            // FitArgument first.
            m.push_back(MethodInfo { "SetActive", ArgKind::Bool,
                [](Object& o, Component*, const MethodArg& arg) { o.SetActive(std::get<bool>(arg)); } });
            return m;
        }();
        return methods;
    }

    Status Call(Object& object, Component* component, const MethodInfo& method, const MethodArg& arg)
    {
        MethodArg converted;
        if (!FitArgument(method.argKind, arg, converted))
            return Status::Error("method " + method.name + " takes " + std::string(DescribeArgKind(method.argKind))
                + ", not " + std::string(DescribeArgKind(KindOf(arg))));
        method.call(object, component, converted);
        return Status::Ok();
    }

} // namespace

ComponentRegistry& ComponentRegistry::Instance()
{
    // Made at the first call, so a static initialiser that registers a class finds it ready
    // whatever order those run in.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(std::string_view name, const std::type_info& type, ComponentTypeInfo::AddFunction add,
    ComponentTypeInfo::CastFunction cast, void (*describe)(ComponentTypeInfo&))
{
    std::string key(name);
    // A repeated name or a repeated class is refused before anything is stored, so the first
    // registration stays whole.
    if (byName.contains(key) || byType.contains(std::type_index(type))) {
        std::fprintf(stderr, "engine: component type \"%s\" is registered twice\n", key.c_str());
        ENGINE_ASSERT(false && "a component class registers once, under a name no other class uses");
        return false;
    }
    Entry entry;
    // Held by pointer so that its address survives the growth of entries; Ready hands that address
    // out.
    entry.info = std::make_unique<ComponentTypeInfo>(key, type, add, cast);
    entry.describe = describe;
    entries.push_back(std::move(entry));
    byName.emplace(key, entries.size() - 1);
    byType.emplace(std::type_index(type), entries.size() - 1);
    return true;
}

const ComponentTypeInfo* ComponentRegistry::Ready(size_t index)
{
    Entry& e = entries[index];
    if (!e.described) {
        // Marked first: a Describe that looks its own type up (Inherit, a field of its own type) must not recurse.
        e.described = true;
        if (e.describe != nullptr)
            e.describe(*e.info);
    }
    return e.info.get();
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name)
{
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : Ready(it->second);
}

const ComponentTypeInfo* ComponentRegistry::FindType(const std::type_info& type)
{
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? nullptr : Ready(it->second);
}

const ComponentTypeInfo* ComponentRegistry::FindFor(const Component& component)
{
    if (const ComponentTypeInfo* exact = FindType(typeid(component)))
        return exact;
    // A class not registered itself falls back to the first entry, in order of registration, whose
    // Matches accepts the component. Only the entry chosen is described.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].info->Matches(component))
            return Ready(i);
    }
    return nullptr;
}

// Reads the name without Ready, so it runs no describe function. Null when the type is not
// registered.
const std::string* ComponentRegistry::NameOf(const std::type_info& type) const
{
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? nullptr : &entries[it->second].info->Name();
}

std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const Entry& e : entries)
        out.push_back(e.info->Name());
    return out;
}

const MethodInfo* ComponentRegistry::FindObjectMethod(std::string_view name)
{
    for (const MethodInfo& m : ObjectMethods()) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

Status CallMethod(Component& target, std::string_view method, const MethodArg& arg)
{
    if (!target.IsAlive())
        return Status::Error("the component was destroyed");
    const ComponentTypeInfo* info = ComponentRegistry::Instance().FindFor(target);
    if (info == nullptr)
        return Status::Error("the component's class is not registered");
    const MethodInfo* m = info->FindMethod(method);
    if (m == nullptr)
        return Status::Error(
            info->Name() + " has no method \"" + std::string(method) + "\" (methods: " + info->MethodList() + ")");
    return Call(target.GetObject(), &target, *m, arg);
}

Status CallMethod(Object& target, std::string_view method, const MethodArg& arg)
{
    if (target.IsDestroyed())
        return Status::Error("the object was destroyed");
    if (const MethodInfo* own = ComponentRegistry::FindObjectMethod(method))
        return Call(target, nullptr, *own, arg);
    for (const std::unique_ptr<Component>& c : target.Components()) {
        if (!c->IsAlive())
            continue;
        const ComponentTypeInfo* info = ComponentRegistry::Instance().FindFor(*c);
        // The first component with the method settles it: if the argument does not fit, the error
        // comes back and later components are not tried. Returning with the call also means the
        // loop does not go on over a list the method may have changed.
        if (const MethodInfo* m = info != nullptr ? info->FindMethod(method) : nullptr)
            return Call(target, c.get(), *m, arg);
    }
    return Status::Error("no component of \"" + target.Name() + "\" has a method \"" + std::string(method) + "\"");
}

} // namespace engine
