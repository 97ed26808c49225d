#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/BindingList.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnumTable.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/TemplateRef.h"

// How each kind of field value is read from scene JSON and written back. A field type is supported when
// FieldCodec<V> has a specialisation: bool, int, int64_t, float, double, std::string, Vec2, Vec3, Quat (Euler degrees),
// Color, registered enumerations, Ref<Object>, Ref<C> of a component class or interface, TemplateRef, BindingList,
// plain records with a static Describe(RecordType<R>&), and std::vector of any of these.
//
// Every header a component includes reaches this one, so it sees the JSON value only as a declared type: the codecs
// for plain types are defined in FieldCodec.cpp, and the templates below go through the small set of calls in
// `fields`, which is where the parser is used. A codec reads with `Read(value, out, context)` and writes with
// `Write(v, out)`, filling the (null) value `out`.
namespace engine {

class Component;
class Object;
template <typename R>
class RecordType;

namespace fields {
    // The non-template parts, in FieldCodec.cpp. Each reader fails on `context` with "expected <kind>".
    bool ReadInteger(const nlohmann::json& value, int64_t& out, int64_t min, int64_t max, FieldContext& context);
    bool ReadNumber(const nlohmann::json& value, double& out, FieldContext& context);
    bool ReadFloat(const nlohmann::json& value, float& out, FieldContext& context);
    bool ReadFloats(
        const nlohmann::json& value, float* out, size_t count, std::string_view kind, FieldContext& context);
    bool ReadColor(const nlohmann::json& value, Color& out, FieldContext& context);
    bool CheckTemplate(const std::string& name, FieldContext& context);
    // A float written as the shortest decimal that reads back as the same float (0.1f as 0.1).
    nlohmann::json WriteFloat(float value);
    nlohmann::json WriteFloats(const float* values, size_t count);
    // "@Root/Child" or "@Root/Child:Type"; null for a null target.
    nlohmann::json WriteReference(const Object* object, const Component* component);
    // A display name for a class: its registered component name, or its unqualified C++ name.
    std::string TypeLabel(const std::type_info& type);

    // What the templates below ask of a value, so that they need no parser.
    bool IsNull(const nlohmann::json& value);
    // The text of a string value; null for any other value.
    const std::string* Text(const nlohmann::json& value);
    // An integer value (an unsigned one above the int64_t range reads as INT64_MAX); empty for any other value.
    std::optional<int64_t> Integer(const nlohmann::json& value);
    // The value as JSON text, for messages.
    std::string Dump(const nlohmann::json& value);
    // The number of elements of an array; empty for any other value.
    std::optional<size_t> ArraySize(const nlohmann::json& value);
    const nlohmann::json& Element(const nlohmann::json& array, size_t index);
    // Calls `visit` with each key and value of an object, in order, until it gives false; false for a value that is
    // not an object or when `visit` stopped.
    bool ForEachMember(
        const nlohmann::json& value, const std::function<bool(const std::string& key, const nlohmann::json&)>& visit);

    void WriteNull(nlohmann::json& out);
    void WriteInteger(int64_t value, nlohmann::json& out);
    void WriteText(std::string_view value, nlohmann::json& out);
    void WriteFloat(float value, nlohmann::json& out);
    void WriteFloats(const float* values, size_t count, nlohmann::json& out);
    void WriteReference(const Object* object, const Component* component, nlohmann::json& out);
    // Makes `out` an empty array, or appends a null element to it and gives that element.
    void WriteArray(nlohmann::json& out);
    nlohmann::json& Append(nlohmann::json& array);
    // Makes `out` an empty object, or gives its (null) member `key`.
    void WriteObject(nlohmann::json& out);
    nlohmann::json& Member(nlohmann::json& object, const std::string& key);
} // namespace fields

template <typename V>
struct FieldCodec {
    static_assert(sizeof(V) == 0, "this field type cannot be set from scene data (see engine/scene/FieldCodec.h)");
};

template <>
struct FieldCodec<bool> {
    static std::string Kind() { return "true or false"; }
    static bool Read(const nlohmann::json& v, bool& out, FieldContext& c);
    static void Write(bool v, nlohmann::json& out);
};

template <>
struct FieldCodec<int> {
    static std::string Kind() { return "an integer"; }
    static bool Read(const nlohmann::json& v, int& out, FieldContext& c);
    static void Write(int v, nlohmann::json& out);
};

template <>
struct FieldCodec<int64_t> {
    static std::string Kind() { return "an integer"; }
    static bool Read(const nlohmann::json& v, int64_t& out, FieldContext& c);
    static void Write(int64_t v, nlohmann::json& out);
};

template <>
struct FieldCodec<float> {
    static std::string Kind() { return "a number"; }
    static bool Read(const nlohmann::json& v, float& out, FieldContext& c);
    static void Write(float v, nlohmann::json& out);
};

template <>
struct FieldCodec<double> {
    static std::string Kind() { return "a number"; }
    static bool Read(const nlohmann::json& v, double& out, FieldContext& c);
    static void Write(double v, nlohmann::json& out);
};

template <>
struct FieldCodec<std::string> {
    static std::string Kind() { return "a text"; }
    static bool Read(const nlohmann::json& v, std::string& out, FieldContext& c);
    static void Write(const std::string& v, nlohmann::json& out);
};

template <>
struct FieldCodec<Vec2> {
    static std::string Kind() { return "[x, y]"; }
    static bool Read(const nlohmann::json& v, Vec2& out, FieldContext& c);
    static void Write(Vec2 v, nlohmann::json& out);
};

template <>
struct FieldCodec<Vec3> {
    static std::string Kind() { return "[x, y, z]"; }
    static bool Read(const nlohmann::json& v, Vec3& out, FieldContext& c);
    static void Write(Vec3 v, nlohmann::json& out);
};

// Rotations are written as Euler degrees, applied Z, X, Y.
template <>
struct FieldCodec<Quat> {
    static std::string Kind() { return "Euler degrees [x, y, z]"; }
    static bool Read(const nlohmann::json& v, Quat& out, FieldContext& c);
    static void Write(Quat v, nlohmann::json& out);
};

// [r, g, b] (opaque), [r, g, b, a] with channels 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static std::string Kind() { return "a colour [r, g, b], [r, g, b, a] or \"#rrggbb[aa]\""; }
    static bool Read(const nlohmann::json& v, Color& out, FieldContext& c);
    static void Write(Color v, nlohmann::json& out);
};

// A registered enumeration, as its member name or its integer value.
template <typename E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static std::string Kind()
    {
        return EnumTable<E>::IsRegistered() ? "a member of " + EnumTable<E>::TypeName() : "a registered enumeration";
    }
    static bool Read(const nlohmann::json& v, E& out, FieldContext& c)
    {
        if (!EnumTable<E>::IsRegistered())
            return c.Fail("the enumeration " + fields::TypeLabel(typeid(E))
                + " registers no member names (ENGINE_REGISTER_ENUM)");
        const std::string& type = EnumTable<E>::TypeName();
        if (const std::string* name = fields::Text(v)) {
            if (std::optional<E> e = EnumTable<E>::Parse(*name)) {
                out = *e;
                return true;
            }
            return c.Fail(
                "unknown member \"" + *name + "\" of " + type + " (members: " + EnumTable<E>::NameList() + ")");
        }
        if (std::optional<int64_t> i = fields::Integer(v)) {
            if (std::optional<E> e = EnumTable<E>::FromInteger(*i)) {
                out = *e;
                return true;
            }
            return c.Fail("no member of " + type + " has the value " + fields::Dump(v));
        }
        return c.Fail("expected a member name of " + type + " or its integer");
    }
    static void Write(E v, nlohmann::json& out)
    {
        std::string_view name = EnumTable<E>::NameOf(v);
        if (name.empty())
            fields::WriteInteger(static_cast<int64_t>(v), out);
        else
            fields::WriteText(name, out);
    }
};

// "@Path" for Ref<Object>; "@Path" (the first component of the field's type, or implementing its interface) or
// "@Path:Type" for Ref<C>; null for none.
template <typename T>
struct FieldCodec<Ref<T>> {
    static constexpr bool kIsObject = std::is_same_v<std::remove_const_t<T>, Object>;

    static std::string Kind()
    {
        if constexpr (kIsObject)
            return "a reference \"@Path\" or null";
        else
            return "a reference \"@Path\" or \"@Path:Type\" to a " + fields::TypeLabel(typeid(T)) + ", or null";
    }
    static bool Read(const nlohmann::json& v, Ref<T>& out, FieldContext& c)
    {
        if (fields::IsNull(v)) {
            out.Reset();
            return true;
        }
        const std::string* text = fields::Text(v);
        if (text == nullptr)
            return c.Fail("expected " + Kind());
        out.Reset();
        Ref<T>* slot = &out;
        return c.DeferReference(*text, [slot](const ReferenceTarget& t, FieldContext& ctx) {
            if constexpr (kIsObject) {
                if (!t.typeName.empty())
                    return ctx.Fail(
                        "this field holds an object, not a component: drop \":" + std::string(t.typeName) + "\"");
                *slot = Ref<T>(&t.object);
                return true;
            } else {
                Component* found = ctx.FindComponent(t.object, t.typeName, &Accepts, fields::TypeLabel(typeid(T)));
                if (found == nullptr)
                    return false;
                *slot = Ref<T>(dynamic_cast<T*>(found));
                return true;
            }
        });
    }
    static void Write(const Ref<T>& v, nlohmann::json& out)
    {
        T* target = v.Get();
        if constexpr (kIsObject) {
            fields::WriteReference(target, nullptr, out);
        } else {
            const Component* c = dynamic_cast<const Component*>(target);
            fields::WriteReference(c != nullptr ? &c->GetObject() : nullptr, c, out);
        }
    }

private:
    static bool Accepts(Component* c)
    {
        if constexpr (kIsObject)
            return false;
        else
            return dynamic_cast<T*>(c) != nullptr;
    }
};

// A template name, checked at load.
template <>
struct FieldCodec<TemplateRef> {
    static std::string Kind() { return "a template name or null"; }
    static bool Read(const nlohmann::json& v, TemplateRef& out, FieldContext& c);
    static void Write(const TemplateRef& v, nlohmann::json& out);
};

template <>
struct FieldCodec<BindingList> {
    static std::string Kind() { return "a list of {\"target\", \"method\", \"arg\"}"; }
    static bool Read(const nlohmann::json& v, BindingList& out, FieldContext& c);
    static void Write(const BindingList& v, nlohmann::json& out);
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static std::string Kind() { return "a list, each " + FieldCodec<V>::Kind(); }
    static bool Read(const nlohmann::json& v, std::vector<V>& out, FieldContext& c)
    {
        std::optional<size_t> size = fields::ArraySize(v);
        if (!size)
            return c.Fail("expected " + Kind());
        // Sized first: references resolved later point into the elements, which must not move again.
        out.clear();
        out.resize(*size);
        for (size_t i = 0; i < *size; ++i) {
            PathScope at(c, i);
            if constexpr (std::is_same_v<V, bool>) {
                bool b = false;
                if (!FieldCodec<bool>::Read(fields::Element(v, i), b, c))
                    return false;
                out[i] = b;
            } else if (!FieldCodec<V>::Read(fields::Element(v, i), out[i], c)) {
                return false;
            }
        }
        return true;
    }
    static void Write(const std::vector<V>& v, nlohmann::json& out)
    {
        fields::WriteArray(out);
        for (size_t i = 0; i < v.size(); ++i) {
            if constexpr (std::is_same_v<V, bool>)
                FieldCodec<bool>::Write(static_cast<bool>(v[i]), fields::Append(out));
            else
                FieldCodec<V>::Write(v[i], fields::Append(out));
        }
    }
};

// A plain record (a struct of fields) with `static void Describe(engine::RecordType<R>& type)`.
template <typename R>
concept DescribedRecord = std::is_class_v<R> && requires(RecordType<R>& type)
{
    R::Describe(type);
};

template <typename R>
requires DescribedRecord<R>
struct FieldCodec<R> {
    static std::string Kind() { return "an object of " + fields::TypeLabel(typeid(R)); }
    static bool Read(const nlohmann::json& v, R& out, FieldContext& c)
    {
        const FieldTable& table = RecordType<R>::Table();
        bool isObject = fields::ForEachMember(v, [&](const std::string& key, const nlohmann::json& value) {
            PathScope at(c, key);
            const FieldInfo* field = table.Find(key);
            if (field == nullptr)
                return c.Fail(
                    "unknown field of " + fields::TypeLabel(typeid(R)) + " (fields: " + table.NameList() + ")");
            return field->read(&out, value, c);
        });
        if (!isObject && !c.HasFailed())
            return c.Fail("expected an object with the fields " + table.NameList());
        return isObject;
    }
    static void Write(const R& v, nlohmann::json& out)
    {
        fields::WriteObject(out);
        for (const FieldInfo& field : RecordType<R>::Table().All())
            field.write(&v, fields::Member(out, field.name));
    }
};

// The field record for a member of Owner (a component class or a record).
template <typename Owner, typename V>
FieldInfo MakeField(std::string_view name, V Owner::*member)
{
    FieldInfo field;
    field.name = std::string(name);
    field.kind = FieldCodec<V>::Kind();
    field.read = [member](void* owner, const nlohmann::json& value, FieldContext& context) {
        return FieldCodec<V>::Read(value, static_cast<Owner*>(owner)->*member, context);
    };
    field.write = [member](const void* owner, nlohmann::json& out) {
        FieldCodec<V>::Write(static_cast<const Owner*>(owner)->*member, out);
    };
    return field;
}

} // namespace engine
