/*
 * Converts JSON values to C++ field values and back. Each FieldCodec specialisation handles one
 * type, and most leave the work to the functions in the fields namespace, which check type and
 * range. A misfit is reported through the context's Fail, whose result the reader returns, so a
 * caller has to stop at false. Small helpers such as Text, Element and Append wrap single
 * operations of the JSON library, so code calling them needs only its forward declaration.
 */
#include "engine/scene/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine::fields {

// Accepts whole numbers only, so 3.0 fails. out is written only when the value fits.
bool ReadInteger(const nlohmann::json& value, int64_t& out, int64_t min, int64_t max, FieldContext& context)
{
    if (!value.is_number_integer())
        return context.Fail("expected an integer");
    bool fits = false;
    // The parser stores non-negative integers as unsigned. They are compared as uint64_t, because
    // a value above INT64_MAX would turn negative if converted first. max is tested for being
    // negative for a like reason: its cast would give a huge limit.
    if (value.is_number_unsigned()) {
        uint64_t u = value.get<uint64_t>();
        fits = max >= 0 && u <= static_cast<uint64_t>(max);
        if (fits)
            out = static_cast<int64_t>(u);
    } else {
        int64_t i = value.get<int64_t>();
        fits = i >= min && i <= max;
        if (fits)
            out = i;
    }
    if (!fits)
        return context.Fail("expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return true;
}

bool ReadNumber(const nlohmann::json& value, double& out, FieldContext& context)
{
    if (!value.is_number())
        return context.Fail("expected a number");
    out = value.get<double>();
    return true;
}

bool ReadFloat(const nlohmann::json& value, float& out, FieldContext& context)
{
    double d = 0;
    if (!ReadNumber(value, d, context))
        return false;
    // Compared as double before narrowing: 1e39 fits a double but is beyond the float range, and
    // converting it would be undefined.
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return context.Fail("the number " + value.dump() + " is too large for a float");
    out = static_cast<float>(d);
    return true;
}

// Needs exactly count elements. Those before a bad one are already in out when this fails, so the
// codecs below pass a local array and assign the field only on success.
bool ReadFloats(const nlohmann::json& value, float* out, size_t count, std::string_view kind, FieldContext& context)
{
    if (!value.is_array() || value.size() != count)
        return context.Fail("expected " + std::string(kind));
    for (size_t i = 0; i < count; ++i) {
        PathScope at(context, i);
        if (!ReadFloat(value[i], out[i], context))
            return false;
    }
    return true;
}

namespace {
    int HexDigit(char ch)
    {
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'a' && ch <= 'f')
            return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F')
            return ch - 'A' + 10;
        return -1;
    }
} // namespace

// Takes "#RRGGBB", "#RRGGBBAA" or an array of three or four numbers. out changes only on success;
// array numbers are not limited to 0..1.
bool ReadColor(const nlohmann::json& value, Color& out, FieldContext& context)
{
    const std::string kind = FieldCodec<Color>::Kind();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() != 7 && text.size() != 9)
            return context.Fail("expected " + kind);
        if (text[0] != '#')
            return context.Fail("expected " + kind);
        // Starting at 1 makes the colour opaque when no alpha is given.
        float channels[4] { 1, 1, 1, 1 };
        // Each channel is two digits after the "#". Seven characters give i = 0, 1, 2 and nine
        // give a fourth; "#FF8000" becomes 1, 128 / 255 (about 0.502) and 0, with alpha 1.
        for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            int hi = HexDigit(text[1 + i * 2]);
            int lo = HexDigit(text[2 + i * 2]);
            if (hi < 0 || lo < 0)
                return context.Fail("expected " + kind);
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = { channels[0], channels[1], channels[2], channels[3] };
        return true;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        return context.Fail("expected " + kind);
    float channels[4] { 1, 1, 1, 1 };
    for (size_t i = 0; i < value.size(); ++i) {
        PathScope at(context, i);
        if (!ReadFloat(value[i], channels[i], context))
            return false;
    }
    out = { channels[0], channels[1], channels[2], channels[3] };
    return true;
}

// Checks that the library can supply the template; the pointer it finds is not kept. Without a
// library every name fails.
bool CheckTemplate(const std::string& name, FieldContext& context)
{
    TemplateLibrary* library = context.Templates();
    if (library == nullptr)
        return context.Fail("unknown template \"" + name + "\" (no template library is set)");
    Result<const SceneTemplate*> found = library->Find(name);
    if (!found)
        return context.Fail(found.ErrorText());
    return true;
}

nlohmann::json WriteFloat(float value)
{
    // The shortest decimal that reads back as the same float is parsed as a double, so 0.1f is
    // written as 0.1 and not as 0.10000000149011612.
    char buffer[32];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, r.ptr, shortest);
    // Whole values come back as integers, as a person would write them.
    if (shortest == std::trunc(shortest) && std::abs(shortest) < 1e15)
        return static_cast<int64_t>(shortest);
    // Fractions and values from 1e15 up stay floating point; the limit keeps the cast above within
    // int64_t.
    return shortest;
}

nlohmann::json WriteFloats(const float* values, size_t count)
{
    nlohmann::json out;
    WriteFloats(values, count, out);
    return out;
}

nlohmann::json WriteReference(const Object* object, const Component* component)
{
    nlohmann::json out;
    WriteReference(object, component, out);
    return out;
}

// Gives "@Table/Cup:TrashBin" for a TrashBin on Cup, a child of Table. A null or destroyed object
// gives JSON null; a null component leaves out the ":" part.
void WriteReference(const Object* object, const Component* component, nlohmann::json& out)
{
    if (object == nullptr || object->IsDestroyed()) {
        out = nullptr;
        return;
    }
    std::string path = object->Name();
    for (const Object* p = object->Parent(); p != nullptr; p = p->Parent())
        path = p->Name() + "/" + path;
    std::string text = "@" + path;
    // FindFor may return a registered base class, so the name can be a base's; when it finds none,
    // the text names the object alone.
    if (component != nullptr) {
        if (const ComponentTypeInfo* info = ComponentRegistry::Instance().FindFor(*component))
            text += ":" + info->Name();
    }
    out = std::move(text);
}

bool IsNull(const nlohmann::json& value)
{
    return value.is_null();
}

const std::string* Text(const nlohmann::json& value)
{
    return value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
}

// Gives no value for anything but an integer and reports nothing. Values above INT64_MAX are held
// at INT64_MAX; a plain conversion would turn 18446744073709551615 into -1.
std::optional<int64_t> Integer(const nlohmann::json& value)
{
    if (!value.is_number_integer())
        return std::nullopt;
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return INT64_MAX;
    return value.get<int64_t>();
}

std::string Dump(const nlohmann::json& value)
{
    return value.dump();
}

std::optional<size_t> ArraySize(const nlohmann::json& value)
{
    if (!value.is_array())
        return std::nullopt;
    return value.size();
}

// index must be below the array's size: the const operator[] does not check it.
const nlohmann::json& Element(const nlohmann::json& array, size_t index)
{
    return array[index];
}

// False has two meanings: value is not an object, or visit returned false and ended the walk.
// Members come in key order, not in file order.
bool ForEachMember(
    const nlohmann::json& value, const std::function<bool(const std::string& key, const nlohmann::json&)>& visit)
{
    if (!value.is_object())
        return false;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!visit(it.key(), it.value()))
            return false;
    }
    return true;
}

void WriteNull(nlohmann::json& out)
{
    out = nullptr;
}

void WriteInteger(int64_t value, nlohmann::json& out)
{
    out = value;
}

void WriteText(std::string_view value, nlohmann::json& out)
{
    out = std::string(value);
}

void WriteFloat(float value, nlohmann::json& out)
{
    out = WriteFloat(value);
}

void WriteFloats(const float* values, size_t count, nlohmann::json& out)
{
    // Starting from an empty array drops what out held and makes a count of 0 give [] and not
    // null.
    out = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i)
        out.push_back(WriteFloat(values[i]));
}

void WriteArray(nlohmann::json& out)
{
    out = nlohmann::json::array();
}

// The reference is good until the next Append to the same array, which may move the elements.
nlohmann::json& Append(nlohmann::json& array)
{
    array.push_back(nullptr);
    return array.back();
}

void WriteObject(nlohmann::json& out)
{
    out = nlohmann::json::object();
}

// A missing key is added with a null value for the caller to fill.
nlohmann::json& Member(nlohmann::json& object, const std::string& key)
{
    return object[key];
}

// The name a class is registered under comes first; other types get their demangled name without
// qualifiers, so "game::Door" becomes "Door".
std::string TypeLabel(const std::type_info& type)
{
    if (const std::string* registered = ComponentRegistry::Instance().NameOf(type))
        return *registered;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it. On failure
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace engine::fields

namespace engine {

bool FieldCodec<bool>::Read(const nlohmann::json& v, bool& out, FieldContext& c)
{
    if (!v.is_boolean())
        return c.Fail("expected " + Kind());
    out = v.get<bool>();
    return true;
}

void FieldCodec<bool>::Write(bool v, nlohmann::json& out)
{
    out = v;
}

bool FieldCodec<int>::Read(const nlohmann::json& v, int& out, FieldContext& c)
{
    // Read at full width and checked against the int range first, so 3000000000 fails where a cast
    // would wrap.
    int64_t wide = 0;
    if (!fields::ReadInteger(v, wide, INT32_MIN, INT32_MAX, c))
        return false;
    out = static_cast<int>(wide);
    return true;
}

void FieldCodec<int>::Write(int v, nlohmann::json& out)
{
    out = v;
}

bool FieldCodec<int64_t>::Read(const nlohmann::json& v, int64_t& out, FieldContext& c)
{
    return fields::ReadInteger(v, out, INT64_MIN, INT64_MAX, c);
}

void FieldCodec<int64_t>::Write(int64_t v, nlohmann::json& out)
{
    out = v;
}

bool FieldCodec<float>::Read(const nlohmann::json& v, float& out, FieldContext& c)
{
    return fields::ReadFloat(v, out, c);
}

void FieldCodec<float>::Write(float v, nlohmann::json& out)
{
    out = fields::WriteFloat(v);
}

bool FieldCodec<double>::Read(const nlohmann::json& v, double& out, FieldContext& c)
{
    return fields::ReadNumber(v, out, c);
}

void FieldCodec<double>::Write(double v, nlohmann::json& out)
{
    out = v;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& v, std::string& out, FieldContext& c)
{
    if (!v.is_string())
        return c.Fail("expected " + Kind());
    out = v.get<std::string>();
    return true;
}

void FieldCodec<std::string>::Write(const std::string& v, nlohmann::json& out)
{
    out = v;
}

bool FieldCodec<Vec2>::Read(const nlohmann::json& v, Vec2& out, FieldContext& c)
{
    float f[2];
    if (!fields::ReadFloats(v, f, 2, Kind(), c))
        return false;
    out = { f[0], f[1] };
    return true;
}

void FieldCodec<Vec2>::Write(Vec2 v, nlohmann::json& out)
{
    float f[2] { v.x, v.y };
    fields::WriteFloats(f, 2, out);
}

bool FieldCodec<Vec3>::Read(const nlohmann::json& v, Vec3& out, FieldContext& c)
{
    float f[3];
    if (!fields::ReadFloats(v, f, 3, Kind(), c))
        return false;
    out = { f[0], f[1], f[2] };
    return true;
}

void FieldCodec<Vec3>::Write(Vec3 v, nlohmann::json& out)
{
    float f[3] { v.x, v.y, v.z };
    fields::WriteFloats(f, 3, out);
}

bool FieldCodec<Quat>::Read(const nlohmann::json& v, Quat& out, FieldContext& c)
{
    float f[3];
    if (!fields::ReadFloats(v, f, 3, Kind(), c))
        return false;
    // The three numbers are Euler angles in degrees; the field keeps the rotation, not the angles.
    out = Quat::Euler(f[0], f[1], f[2]);
    return true;
}

void FieldCodec<Quat>::Write(Quat v, nlohmann::json& out)
{
    // Rounded to a thousandth of a degree so that authored angles come back as written.
    Vec3 e = v.EulerAngles();
    float f[3];
    const float parts[3] { e.x, e.y, e.z };
    for (int i = 0; i < 3; ++i) {
        float r = std::round(parts[i] * 1000.0f) / 1000.0f;
        // Rounding can reach a full turn: 359.9996 becomes 360 and is written as 0.
        f[i] = r >= 360.0f ? r - 360.0f : r;
    }
    fields::WriteFloats(f, 3, out);
}

bool FieldCodec<Color>::Read(const nlohmann::json& v, Color& out, FieldContext& c)
{
    return fields::ReadColor(v, out, c);
}

// Writes the array form with alpha, so a colour read from "#FF8000" comes out as four numbers.
void FieldCodec<Color>::Write(Color v, nlohmann::json& out)
{
    float f[4] { v.r, v.g, v.b, v.a };
    fields::WriteFloats(f, 4, out);
}

bool FieldCodec<TemplateRef>::Read(const nlohmann::json& v, TemplateRef& out, FieldContext& c)
{
    if (v.is_null()) {
        out = {};
        return true;
    }
    if (!v.is_string())
        return c.Fail("expected " + Kind());
    out.name = v.get<std::string>();
    // An empty name passes without a look-up; any other must be found in the template library.
    return out.name.empty() || fields::CheckTemplate(out.name, c);
}

void FieldCodec<TemplateRef>::Write(const TemplateRef& v, nlohmann::json& out)
{
    out = v.IsSet() ? nlohmann::json(v.name) : nlohmann::json();
}

bool FieldCodec<BindingList>::Read(const nlohmann::json& v, BindingList& out, FieldContext& c)
{
    return out.Read(v, c);
}

void FieldCodec<BindingList>::Write(const BindingList& v, nlohmann::json& out)
{
    out = v.Write();
}

} // namespace engine
