#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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
} // namespace fields

template <typename V>
struct FieldCodec {
    static_assert(sizeof(V) == 0, "this field type cannot be set from scene data (see engine/scene/FieldCodec.h)");
};

template <>
struct FieldCodec<bool> {
    static std::string Kind() { return "true or false"; }
    static bool Read(const nlohmann::json& v, bool& out, FieldContext& c)
    {
        if (!v.is_boolean())
            return c.Fail("expected " + Kind());
        out = v.get<bool>();
        return true;
    }
    static nlohmann::json Write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
    static std::string Kind() { return "an integer"; }
    static bool Read(const nlohmann::json& v, int& out, FieldContext& c)
    {
        int64_t wide = 0;
        if (!fields::ReadInteger(v, wide, INT32_MIN, INT32_MAX, c))
            return false;
        out = static_cast<int>(wide);
        return true;
    }
    static nlohmann::json Write(int v) { return v; }
};

template <>
struct FieldCodec<int64_t> {
    static std::string Kind() { return "an integer"; }
    static bool Read(const nlohmann::json& v, int64_t& out, FieldContext& c)
    {
        return fields::ReadInteger(v, out, INT64_MIN, INT64_MAX, c);
    }
    static nlohmann::json Write(int64_t v) { return v; }
};

template <>
struct FieldCodec<float> {
    static std::string Kind() { return "a number"; }
    static bool Read(const nlohmann::json& v, float& out, FieldContext& c) { return fields::ReadFloat(v, out, c); }
    static nlohmann::json Write(float v) { return fields::WriteFloat(v); }
};

template <>
struct FieldCodec<double> {
    static std::string Kind() { return "a number"; }
    static bool Read(const nlohmann::json& v, double& out, FieldContext& c) { return fields::ReadNumber(v, out, c); }
    static nlohmann::json Write(double v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static std::string Kind() { return "a text"; }
    static bool Read(const nlohmann::json& v, std::string& out, FieldContext& c)
    {
        if (!v.is_string())
            return c.Fail("expected " + Kind());
        out = v.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static std::string Kind() { return "[x, y]"; }
    static bool Read(const nlohmann::json& v, Vec2& out, FieldContext& c)
    {
        float f[2];
        if (!fields::ReadFloats(v, f, 2, Kind(), c))
            return false;
        out = { f[0], f[1] };
        return true;
    }
    static nlohmann::json Write(Vec2 v)
    {
        float f[2] { v.x, v.y };
        return fields::WriteFloats(f, 2);
    }
};

template <>
struct FieldCodec<Vec3> {
    static std::string Kind() { return "[x, y, z]"; }
    static bool Read(const nlohmann::json& v, Vec3& out, FieldContext& c)
    {
        float f[3];
        if (!fields::ReadFloats(v, f, 3, Kind(), c))
            return false;
        out = { f[0], f[1], f[2] };
        return true;
    }
    static nlohmann::json Write(Vec3 v)
    {
        float f[3] { v.x, v.y, v.z };
        return fields::WriteFloats(f, 3);
    }
};

// Rotations are written as Euler degrees, applied Z, X, Y.
template <>
struct FieldCodec<Quat> {
    static std::string Kind() { return "Euler degrees [x, y, z]"; }
    static bool Read(const nlohmann::json& v, Quat& out, FieldContext& c)
    {
        float f[3];
        if (!fields::ReadFloats(v, f, 3, Kind(), c))
            return false;
        out = Quat::Euler(f[0], f[1], f[2]);
        return true;
    }
    static nlohmann::json Write(Quat v)
    {
        // Rounded to a thousandth of a degree so that authored angles come back as written.
        Vec3 e = v.EulerAngles();
        float f[3];
        const float parts[3] { e.x, e.y, e.z };
        for (int i = 0; i < 3; ++i) {
            float r = std::round(parts[i] * 1000.0f) / 1000.0f;
            f[i] = r >= 360.0f ? r - 360.0f : r;
        }
        return fields::WriteFloats(f, 3);
    }
};

// [r, g, b] (opaque), [r, g, b, a] with channels 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static std::string Kind() { return "a colour [r, g, b], [r, g, b, a] or \"#rrggbb[aa]\""; }
    static bool Read(const nlohmann::json& v, Color& out, FieldContext& c) { return fields::ReadColor(v, out, c); }
    static nlohmann::json Write(Color v)
    {
        float f[4] { v.r, v.g, v.b, v.a };
        return fields::WriteFloats(f, 4);
    }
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
        if (v.is_string()) {
            if (std::optional<E> e = EnumTable<E>::Parse(v.get_ref<const std::string&>())) {
                out = *e;
                return true;
            }
            return c.Fail("unknown member \"" + v.get<std::string>() + "\" of " + type
                + " (members: " + EnumTable<E>::NameList() + ")");
        }
        if (v.is_number_integer()) {
            int64_t i = v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                ? INT64_MAX
                : v.get<int64_t>();
            if (std::optional<E> e = EnumTable<E>::FromInteger(i)) {
                out = *e;
                return true;
            }
            return c.Fail("no member of " + type + " has the value " + v.dump());
        }
        return c.Fail("expected a member name of " + type + " or its integer");
    }
    static nlohmann::json Write(E v)
    {
        std::string_view name = EnumTable<E>::NameOf(v);
        if (name.empty())
            return static_cast<int64_t>(v);
        return std::string(name);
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
        if (v.is_null()) {
            out.Reset();
            return true;
        }
        if (!v.is_string())
            return c.Fail("expected " + Kind());
        out.Reset();
        Ref<T>* slot = &out;
        return c.DeferReference(v.get_ref<const std::string&>(), [slot](const ReferenceTarget& t, FieldContext& ctx) {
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
    static nlohmann::json Write(const Ref<T>& v)
    {
        T* target = v.Get();
        if constexpr (kIsObject) {
            return fields::WriteReference(target, nullptr);
        } else {
            const Component* c = dynamic_cast<const Component*>(target);
            return fields::WriteReference(c != nullptr ? &c->GetObject() : nullptr, c);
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
    static bool Read(const nlohmann::json& v, TemplateRef& out, FieldContext& c)
    {
        if (v.is_null()) {
            out = {};
            return true;
        }
        if (!v.is_string())
            return c.Fail("expected " + Kind());
        out.name = v.get<std::string>();
        return out.name.empty() || fields::CheckTemplate(out.name, c);
    }
    static nlohmann::json Write(const TemplateRef& v) { return v.IsSet() ? nlohmann::json(v.name) : nlohmann::json(); }
};

template <>
struct FieldCodec<BindingList> {
    static std::string Kind() { return "a list of {\"target\", \"method\", \"arg\"}"; }
    static bool Read(const nlohmann::json& v, BindingList& out, FieldContext& c) { return out.Read(v, c); }
    static nlohmann::json Write(const BindingList& v) { return v.Write(); }
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static std::string Kind() { return "a list, each " + FieldCodec<V>::Kind(); }
    static bool Read(const nlohmann::json& v, std::vector<V>& out, FieldContext& c)
    {
        if (!v.is_array())
            return c.Fail("expected " + Kind());
        // Sized first: references resolved later point into the elements, which must not move again.
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            PathScope at(c, i);
            if constexpr (std::is_same_v<V, bool>) {
                bool b = false;
                if (!FieldCodec<bool>::Read(v[i], b, c))
                    return false;
                out[i] = b;
            } else if (!FieldCodec<V>::Read(v[i], out[i], c)) {
                return false;
            }
        }
        return true;
    }
    static nlohmann::json Write(const std::vector<V>& v)
    {
        nlohmann::json out = nlohmann::json::array();
        for (size_t i = 0; i < v.size(); ++i) {
            if constexpr (std::is_same_v<V, bool>)
                out.push_back(static_cast<bool>(v[i]));
            else
                out.push_back(FieldCodec<V>::Write(v[i]));
        }
        return out;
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
        if (!v.is_object())
            return c.Fail("expected an object with the fields " + RecordType<R>::Table().NameList());
        const FieldTable& table = RecordType<R>::Table();
        for (auto it = v.begin(); it != v.end(); ++it) {
            PathScope at(c, it.key());
            const FieldInfo* field = table.Find(it.key());
            if (field == nullptr)
                return c.Fail(
                    "unknown field of " + fields::TypeLabel(typeid(R)) + " (fields: " + table.NameList() + ")");
            if (!field->read(&out, it.value(), c))
                return false;
        }
        return true;
    }
    static nlohmann::json Write(const R& v)
    {
        nlohmann::json out = nlohmann::json::object();
        for (const FieldInfo& field : RecordType<R>::Table().All())
            out[field.name] = field.write(&v);
        return out;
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
    field.write
        = [member](const void* owner) { return FieldCodec<V>::Write(static_cast<const Owner*>(owner)->*member); };
    return field;
}

} // namespace engine
