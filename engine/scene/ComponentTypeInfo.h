#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/SceneTypes.h"

namespace engine {

class Component;
class FieldContext;
class Object;

// What the registry knows of one component class: its scene name, how to add it to an object, its fields and the
// methods scene data may call. Made by ComponentRegistry::Register and filled by the class's Describe.
class ComponentTypeInfo final {
public:
    using AddFunction = Component& (*)(Object& object);
    // The class instance inside a component (as the fields expect it), or nullptr when it is not of this class.
    using CastFunction = void* (*)(Component* component);

    ComponentTypeInfo(std::string name, const std::type_info& type, AddFunction add, CastFunction cast);

    const std::string& Name() const { return name; }
    const std::type_info& Type() const { return *type; }

    // Adds a component of this class through Object::AddComponent, so per-frame callbacks are detected.
    Component& AddTo(Object& object) const;
    // Whether the component is of this class or derives from it.
    bool Matches(const Component& component) const;

    const FieldTable& Fields() const { return fields; }
    // Reads one field of a component of this class; the component must match.
    bool ReadField(
        Component& component, const FieldInfo& field, const nlohmann::json& value, FieldContext& context) const;
    // {"type": name, field: value, ...} with every field ("enabled": false too when the component is disabled).
    nlohmann::json Write(const Component& component) const;

    const std::vector<MethodInfo>& Methods() const { return methods; }
    const MethodInfo* FindMethod(std::string_view methodName) const;
    std::string MethodList() const;

    // Registration, from ComponentType<T>.
    void AddField(FieldInfo field);
    void AddMethod(MethodInfo method);
    void* Cast(Component& component) const { return cast(&component); }

private:
    std::string name;
    const std::type_info* type;
    AddFunction add;
    CastFunction cast;
    FieldTable fields;
    std::vector<MethodInfo> methods;
};

} // namespace engine
