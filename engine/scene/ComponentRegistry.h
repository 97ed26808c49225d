#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Result.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/ComponentTypeInfo.h"
#include "engine/scene/EnumTable.h"
#include "engine/scene/Object.h"
#include "engine/scene/RecordType.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

// Component classes by the name scene data gives them. Each class registers once from its .cpp:
//     ENGINE_REGISTER_COMPONENT(TrashBin);
// (a static initialiser; every object file is linked, so no list of classes is kept anywhere). The class's
// `static void Describe(engine::ComponentType<T>&)` runs the first time the type is looked up, so it may use
// enumerations and records registered in other files.
class ComponentRegistry final {
public:
    static ComponentRegistry& Instance();

    // The name defaults to the unqualified class name. A second class under one name is a programming mistake.
    template <typename T>
    bool Register(std::string_view name);

    // Null when no class has the name.
    const ComponentTypeInfo* Find(std::string_view name);
    // The registered class of the component's own type, else the first registered class it derives from; null when
    // neither.
    const ComponentTypeInfo* FindFor(const Component& component);
    const ComponentTypeInfo* FindType(const std::type_info& type);
    template <typename T>
    const ComponentTypeInfo* Of()
    {
        return FindType(typeid(T));
    }
    // The registered name of a class without describing it; null when it is not registered.
    const std::string* NameOf(const std::type_info& type) const;
    std::vector<std::string> Names() const;

    // Methods of the object itself that bindings may call: "SetActive" (bool).
    static const MethodInfo* FindObjectMethod(std::string_view name);

private:
    struct Entry {
        std::unique_ptr<ComponentTypeInfo> info;
        void (*describe)(ComponentTypeInfo& info) = nullptr;
        bool described = false;
    };
    ComponentRegistry() = default;
    bool Add(std::string_view name, const std::type_info& type, ComponentTypeInfo::AddFunction add,
        ComponentTypeInfo::CastFunction cast, void (*describe)(ComponentTypeInfo&));
    const ComponentTypeInfo* Ready(size_t index);

    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> byName;
    std::unordered_map<std::type_index, size_t> byType;
};

// Calls a registered method of the component's class by name. Fails, naming the method, when the class registers no
// such method or the argument does not fit (an int is accepted for a float).
Status CallMethod(Component& target, std::string_view method, const MethodArg& arg = {});
// On an object: one of its own methods ("SetActive"), else the first component whose class registers the method.
Status CallMethod(Object& target, std::string_view method, const MethodArg& arg = {});

template <typename T>
bool ComponentRegistry::Register(std::string_view name)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(std::is_default_constructible_v<T>, "scene data makes components without arguments");
    size_t colon = name.rfind("::");
    std::string_view shortName = colon == std::string_view::npos ? name : name.substr(colon + 2);
    void (*describe)(ComponentTypeInfo&) = nullptr;
    if constexpr (requires(ComponentType<T> & type) { T::Describe(type); }) {
        describe = [](ComponentTypeInfo& info) {
            ComponentType<T> type(info);
            T::Describe(type);
        };
    }
    return Add(
        shortName, typeid(T), [](Object& o) -> Component& { return o.AddComponent<T>(); },
        [](Component* c) -> void* { return dynamic_cast<T*>(c); }, describe);
}

template <typename T>
template <typename B>
ComponentType<T>& ComponentType<T>::Inherit()
{
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Inherit names a base class");
    const ComponentTypeInfo* base = ComponentRegistry::Instance().template Of<B>();
    ENGINE_ASSERT(base != nullptr && "Inherit names a registered base class");
    if (base == nullptr)
        return *this;
    for (const FieldInfo& f : base->Fields().All()) {
        FieldInfo adjusted = f;
        // The base's fields expect a pointer to the base part of the instance.
        adjusted.read = [read = f.read](void* owner, const nlohmann::json& v, FieldContext& c) {
            return read(static_cast<B*>(static_cast<T*>(owner)), v, c);
        };
        adjusted.write = [write = f.write](const void* owner, nlohmann::json& out) {
            write(static_cast<const B*>(static_cast<const T*>(owner)), out);
        };
        info.AddField(std::move(adjusted));
    }
    for (const MethodInfo& m : base->Methods())
        info.AddMethod(m);
    return *this;
}

} // namespace engine

// Registers a component class for scene data, in its .cpp (inside or outside its namespace).
#define ENGINE_REGISTER_COMPONENT(T)                                                                                   \
    [[maybe_unused]] static const bool ENGINE_SCENE_CONCAT(engineComponent_, __COUNTER__)                              \
        = ::engine::ComponentRegistry::Instance().Register<T>(#T)
// The same under another scene name.
#define ENGINE_REGISTER_COMPONENT_AS(T, name)                                                                          \
    [[maybe_unused]] static const bool ENGINE_SCENE_CONCAT(engineComponent_, __COUNTER__)                              \
        = ::engine::ComponentRegistry::Instance().Register<T>(name)
