#include "engine/scene/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine::fields {

bool ReadInteger(const nlohmann::json& value, int64_t& out, int64_t min, int64_t max, FieldContext& context)
{
    if (!value.is_number_integer())
        return context.Fail("expected an integer");
    bool fits = false;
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
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return context.Fail("the number " + value.dump() + " is too large for a float");
    out = static_cast<float>(d);
    return true;
}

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

bool ReadColor(const nlohmann::json& value, Color& out, FieldContext& context)
{
    const std::string kind = FieldCodec<Color>::Kind();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() != 7 && text.size() != 9)
            return context.Fail("expected " + kind);
        if (text[0] != '#')
            return context.Fail("expected " + kind);
        float channels[4] { 1, 1, 1, 1 };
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
    char buffer[32];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, r.ptr, shortest);
    // Whole values come back as integers, as a person would write them.
    if (shortest == std::trunc(shortest) && std::abs(shortest) < 1e15)
        return static_cast<int64_t>(shortest);
    return shortest;
}

nlohmann::json WriteFloats(const float* values, size_t count)
{
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i)
        out.push_back(WriteFloat(values[i]));
    return out;
}

nlohmann::json WriteReference(const Object* object, const Component* component)
{
    if (object == nullptr || object->IsDestroyed())
        return nullptr;
    std::string path = object->Name();
    for (const Object* p = object->Parent(); p != nullptr; p = p->Parent())
        path = p->Name() + "/" + path;
    std::string text = "@" + path;
    if (component != nullptr) {
        if (const ComponentTypeInfo* info = ComponentRegistry::Instance().FindFor(*component))
            text += ":" + info->Name();
    }
    return text;
}

std::string TypeLabel(const std::type_info& type)
{
    if (const std::string* registered = ComponentRegistry::Instance().NameOf(type))
        return *registered;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace engine::fields
