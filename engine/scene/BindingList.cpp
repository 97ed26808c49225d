/*
 * Binds scene data or requests from code to registered methods, runs them in order and writes them
 * back as JSON. Both Add overloads and Read go through Bind, which finds the method, fits the
 * argument and fills the entry, so Invoke has no argument kinds left to check. Read sizes the
 * list, parses each binding and hands its target to a deferred callback; an entry whose callback
 * has not run has no method, and Invoke passes over it.
 */
#include "engine/scene/BindingList.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

    using nlohmann::json;

    std::string ObjectPath(const Object& object)
    {
        std::string path = object.Name();
        for (const Object* p = object.Parent(); p != nullptr; p = p->Parent())
            path = p->Name() + "/" + path;
        return path;
    }

    // Finds the method for a target: on `component` when given, else on the object itself, else on its first
    // component whose class registers it. Fills the entry or gives the reason it cannot.
    // `info` is the class the target was named by (null: the component's own).
    Status Bind(BindingList::Entry& entry, Object& object, Component* component, const ComponentTypeInfo* info,
        std::string_view method, const MethodArg& arg)
    {
        ComponentRegistry& registry = ComponentRegistry::Instance();
        const MethodInfo* found = nullptr;
        if (component != nullptr) {
            if (info == nullptr)
                info = registry.FindFor(*component);
            if (info == nullptr)
                return Status::Error("the target's class is not registered");
            found = info->FindMethod(method);
            if (found == nullptr)
                return Status::Error(info->Name() + " has no method \"" + std::string(method)
                    + "\" (methods: " + info->MethodList() + ")");
        } else {
            // The object's own methods come first, so "SetActive" on an object reaches the object
            // even when one of its components registers that name too.
            found = ComponentRegistry::FindObjectMethod(method);
            // Stops at the first match, so component order decides between two that share a method
            // name. Destroyed components and those of unregistered classes are passed over.
            for (size_t i = 0; found == nullptr && i < object.Components().size(); ++i) {
                Component* c = object.Components()[i].get();
                const ComponentTypeInfo* own = c->IsAlive() ? registry.FindFor(*c) : nullptr;
                if (own != nullptr && (found = own->FindMethod(method)) != nullptr)
                    component = c;
            }
            if (found == nullptr)
                return Status::Error("neither \"" + ObjectPath(object) + "\" nor any of its components has a method \""
                    + std::string(method) + "\"");
        }
        // The fitted value goes into a local and the entry is filled last, so a failed Bind leaves
        // the entry as it was.
        MethodArg converted;
        if (!FitArgument(found->argKind, arg, converted)) {
            std::string given
                = KindOf(arg) == ArgKind::None ? std::string("no \"arg\"") : std::string(DescribeArgKind(KindOf(arg)));
            return Status::Error("the method " + found->name + " takes " + std::string(DescribeArgKind(found->argKind))
                + ", but the binding gives " + given);
        }
        entry.object = Ref<Object>(&object);
        entry.component = Ref<Component>(component);
        // A pointer, not a copy: the registry's MethodInfo has to stay in place for as long as the
        // entry is used.
        entry.method = found;
        entry.arg = std::move(converted);
        return Status::Ok();
    }

    // Takes the kind from the JSON value alone, since the method is not looked up yet: 2 becomes
    // an int, 2.0 a float, null no argument. Bind fits it to the method later. Integers are tested
    // before is_number, which is true for them as well.
    bool ReadArg(const json& value, MethodArg& out, FieldContext& context)
    {
        if (value.is_null())
            out = std::monostate {};
        else if (value.is_boolean())
            out = value.get<bool>();
        else if (value.is_number_integer()) {
            int64_t i = 0;
            if (!fields::ReadInteger(value, i, INT_MIN, INT_MAX, context))
                return false;
            out = static_cast<int>(i);
        } else if (value.is_number()) {
            float f = 0;
            if (!fields::ReadFloat(value, f, context))
                return false;
            out = f;
        } else if (value.is_string())
            out = value.get<std::string>();
        else
            return context.Fail("expected an int, a bool, a float or a text");
        return true;
    }

} // namespace

void BindingList::Invoke() const
{
    // By index over copies: a call may add to, clear or free parts of the list. The calls are handlers: nothing
    // may switch the scene under them.
    detail::HandlerScope handlers;
    // The count taken here keeps out entries added meanwhile, and the live size covers removal.
    // With two entries, a call that adds a third still lets the loop end at 2; one that clears the
    // list ends it at once.
    const size_t count = entries.size();
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
        Entry e = entries[i];
        Object* object = e.object.Get();
        if (object == nullptr || e.method == nullptr)
            continue;
        Component* component = nullptr;
        // A set Id with a null Get means the component is gone, and the call is dropped. Without
        // the Id test it would look like a method of the object itself and run with a null
        // component.
        if (e.component.Id()) {
            component = e.component.Get();
            if (component == nullptr)
                continue;
        }
        e.method->call(*object, component, e.arg);
    }
}

Status BindingList::Add(Component& target, std::string_view method, const MethodArg& arg)
{
    if (!target.IsAlive())
        return Status::Error("the target was destroyed");
    Entry entry;
    Status bound = Bind(entry, target.GetObject(), &target, nullptr, method, arg);
    if (bound)
        entries.push_back(std::move(entry));
    return bound;
}

Status BindingList::Add(Object& target, std::string_view method, const MethodArg& arg)
{
    if (target.IsDestroyed())
        return Status::Error("the target was destroyed");
    Entry entry;
    Status bound = Bind(entry, target, nullptr, nullptr, method, arg);
    if (bound)
        entries.push_back(std::move(entry));
    return bound;
}

bool BindingList::Read(const json& value, FieldContext& context)
{
    // Cleared before the checks: null means an empty list, and a failed read does not bring the
    // old bindings back.
    entries.clear();
    if (value.is_null())
        return true;
    if (!value.is_array())
        return context.Fail("expected " + FieldCodec<BindingList>::Kind());
    // Sized first: the resolvers below fill the entries in place.
    entries.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        PathScope at(context, i);
        const json& e = value[i];
        if (!e.is_object())
            return context.Fail("expected {\"target\": \"@Object:Type\", \"method\": \"Name\", \"arg\": value}");
        for (auto it = e.begin(); it != e.end(); ++it) {
            // A misspelled key such as "args" is an error here; ignored, it would bind the call
            // without its argument.
            if (it.key() != "target" && it.key() != "method" && it.key() != "arg") {
                PathScope key(context, it.key());
                return context.Fail("unknown key of a binding (keys: target, method, arg)");
            }
        }
        auto target = e.find("target");
        auto method = e.find("method");
        if (target == e.end() || method == e.end())
            return context.Fail("a binding needs a \"target\" and a \"method\"");
        if (!method->is_string()) {
            PathScope key(context, "method");
            return context.Fail("expected a method name");
        }
        if (!target->is_string()) {
            PathScope key(context, "target");
            return context.Fail("expected a reference \"@Object\" or \"@Object:Type\"");
        }
        MethodArg arg;
        if (auto a = e.find("arg"); a != e.end()) {
            PathScope key(context, "arg");
            if (!ReadArg(*a, arg, context))
                return false;
        }
        // The callback keeps this list's address and an index, so until it has run the list must
        // stay where it is and keep its size. The method name and argument are captured by value
        // and do not depend on the JSON.
        BindingList* self = this;
        std::string methodName = method->get<std::string>();
        bool deferred = context.DeferReference(target->get_ref<const std::string&>(),
            [self, i, methodName, arg](const ReferenceTarget& t, FieldContext& c) {
                Component* component = nullptr;
                const ComponentTypeInfo* named = nullptr;
                if (!t.typeName.empty()) {
                    component = c.FindComponent(t.object, t.typeName, nullptr, t.typeName);
                    if (component == nullptr)
                        return false;
                    // The method is looked up in the class the data names, which may differ from
                    // the component's exact class. Without a type name both pointers stay null and
                    // Bind searches the object, then its components.
                    named = ComponentRegistry::Instance().Find(t.typeName);
                }
                Status bound = Bind(self->entries[i], t.object, component, named, methodName, arg);
                return bound ? true : c.Fail(bound.ErrorText());
            });
        if (!deferred)
            return false;
    }
    return true;
}

json BindingList::Write() const
{
    json out = json::array();
    for (const Entry& e : entries) {
        json entry = json::object();
        entry["target"] = fields::WriteReference(e.object.Get(), e.component.Id() ? e.component.Get() : nullptr);
        entry["method"] = e.method != nullptr ? json(e.method->name) : json();
        // This is the argument as Bind fitted it, which may differ in kind from the one read. With
        // none the key is left out, which Read takes like null.
        switch (KindOf(e.arg)) {
        case ArgKind::None:
            break;
        case ArgKind::Int:
            entry["arg"] = std::get<int>(e.arg);
            break;
        case ArgKind::Bool:
            entry["arg"] = std::get<bool>(e.arg);
            break;
        case ArgKind::Float:
            entry["arg"] = fields::WriteFloat(std::get<float>(e.arg));
            break;
        case ArgKind::Text:
            entry["arg"] = std::get<std::string>(e.arg);
            break;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace engine
