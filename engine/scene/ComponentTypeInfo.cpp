/*
 * Holds what scene data needs of one component class: two function pointers that add and cast an
 * instance, plus tables of fields and methods. The class's Describe fills the tables; after that a
 * field is loaded through ReadField and a component saved through Write, and both first turn the
 * Component pointer into the class's own pointer with cast.
 */
#include "engine/scene/ComponentTypeInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assert.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldContext.h"

namespace engine {

ComponentTypeInfo::ComponentTypeInfo(
    std::string typeName, const std::type_info& t, AddFunction addFn, CastFunction castFn)
    : name(std::move(typeName))
    , type(&t)
    , add(addFn)
    , cast(castFn)
{
}

Component& ComponentTypeInfo::AddTo(Object& object) const
{
    return add(object);
}

bool ComponentTypeInfo::Matches(const Component& component) const
{
    return cast(const_cast<Component*>(&component)) != nullptr;
}

void ComponentTypeInfo::AddField(FieldInfo field)
{
    // A component's JSON object also holds these two keys of the loader's own.
    ENGINE_ASSERT(field.name != "type" && field.name != "enabled" && "\"type\" and \"enabled\" are not field names");
    fields.Add(std::move(field));
}

void ComponentTypeInfo::AddMethod(MethodInfo method)
{
    // Inherit adds the base's methods through here as well, so a class that inherits cannot
    // register one of their names again.
    ENGINE_ASSERT(FindMethod(method.name) == nullptr && "a class registers each method name once");
    methods.push_back(std::move(method));
}

bool ComponentTypeInfo::ReadField(
    Component& component, const FieldInfo& field, const nlohmann::json& value, FieldContext& context) const
{
    // Fields expect a pointer to their own class, which can differ from the Component address
    // under multiple inheritance.
    void* self = cast(&component);
    ENGINE_ASSERT(self != nullptr && "the component is of another class");
    // The context points at this component and field only for the length of the read. It is
    // cleared after a failed read too, since ok is returned afterwards.
    context.SetCurrentField(&component, &field);
    bool ok = field.read(self, value, context);
    context.SetCurrentField(nullptr, nullptr);
    return ok;
}

nlohmann::json ComponentTypeInfo::Write(const Component& component) const
{
    nlohmann::json out = nlohmann::json::object();
    out["type"] = name;
    if (!component.IsEnabled())
        out["enabled"] = false;
    const void* self = cast(const_cast<Component*>(&component));
    if (self == nullptr)
        return out;
    // out[f.name] adds the key with a null value, which the field's writer then fills in.
    for (const FieldInfo& f : fields.All())
        f.write(self, out[f.name]);
    return out;
}

const MethodInfo* ComponentTypeInfo::FindMethod(std::string_view methodName) const
{
    for (const MethodInfo& m : methods) {
        if (m.name == methodName)
            return &m;
    }
    return nullptr;
}

std::string ComponentTypeInfo::MethodList() const
{
    std::string out;
    for (const MethodInfo& m : methods) {
        if (!out.empty())
            out += ", ";
        out += m.name;
    }
    return out.empty() ? "none" : out;
}

} // namespace engine
