#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/ComponentTypeInfo.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/RecordType.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

class Component;
class ComponentRegistry;

namespace detail {
    template <typename A>
    constexpr ArgKind ArgKindOf()
    {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, int>)
            return ArgKind::Int;
        else if constexpr (std::is_same_v<D, bool>)
            return ArgKind::Bool;
        else if constexpr (std::is_same_v<D, float>)
            return ArgKind::Float;
        else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
            return ArgKind::Text;
        else
            static_assert(sizeof(A) == 0, "a method scene data calls takes nothing, an int, a bool, a float or a text");
    }

    template <typename A>
    decltype(auto) ArgValue(const MethodArg& arg)
    {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, std::string_view>)
            return std::string_view(std::get<std::string>(arg));
        else
            return std::get<D>(arg);
    }
} // namespace detail

// Handed to a component class's `static void Describe(engine::ComponentType<T>& type)`, which names the fields that
// scene data sets and the methods it may call:
//     void TrashBin::Describe(engine::ComponentType<TrashBin>& type)
//     {
//         type.Field("capacity", &TrashBin::capacity).Field("takeInterval", &TrashBin::takeInterval);
//         type.Method("Empty", &TrashBin::Empty);
//     }
// and the class's .cpp registers it once with ENGINE_REGISTER_COMPONENT(TrashBin).
template <typename T>
class ComponentType final {
public:
    template <typename V, typename U>
    ComponentType& Field(std::string_view name, V U::*member)
    {
        static_assert(std::is_base_of_v<U, T>, "the field belongs to another class");
        info.AddField(MakeField<T, V>(name, static_cast<V T::*>(member)));
        return *this;
    }

    // A method taking nothing, an int, a bool, a float or a text (std::string, const std::string& or
    // std::string_view). A return value is ignored.
    template <typename R, typename U, typename... A>
    ComponentType& Method(std::string_view name, R (U::*method)(A...))
    {
        AddMethod<U, A...>(name, method);
        return *this;
    }
    template <typename R, typename U, typename... A>
    ComponentType& Method(std::string_view name, R (U::*method)(A...) const)
    {
        AddMethod<U, A...>(name, method);
        return *this;
    }

    // Takes over the fields and methods of a registered base class.
    template <typename B>
    ComponentType& Inherit();

    explicit ComponentType(ComponentTypeInfo& target)
        : info(target)
    {
    }

private:
    template <typename U, typename... A, typename M>
    void AddMethod(std::string_view name, M method)
    {
        static_assert(std::is_base_of_v<U, T>, "the method belongs to another class");
        static_assert(sizeof...(A) <= 1, "a method scene data calls takes at most one argument");
        MethodInfo m;
        m.name = std::string(name);
        if constexpr (sizeof...(A) == 0) {
            m.argKind = ArgKind::None;
            m.call = [method](Object&, Component* c, const MethodArg&) { (static_cast<T*>(c)->*method)(); };
        } else {
            m.argKind = detail::ArgKindOf<A...>();
            m.call = [method](Object&, Component* c, const MethodArg& arg) {
                (static_cast<T*>(c)->*method)(detail::ArgValue<A...>(arg));
            };
        }
        info.AddMethod(std::move(m));
    }

    ComponentTypeInfo& info;
};

} // namespace engine
