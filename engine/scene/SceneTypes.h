#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The records that scene data is read through: what a field of a component (or of a plain record) is called and how
// its value is read from and written to JSON, and which methods scene data may call.
namespace engine {

class Component;
class FieldContext;
class Object;

// The argument scene data passes to a method: nothing, an int, a bool, a float or a text.
using MethodArg = std::variant<std::monostate, int, bool, float, std::string>;

enum class ArgKind { None, Int, Bool, Float, Text };

// "nothing", "an int", "a bool", "a float", "a text": for messages.
std::string_view DescribeArgKind(ArgKind kind);
// The kind a value holds.
ArgKind KindOf(const MethodArg& arg);
// Whether a method taking `kind` accepts the argument, converting it when it may (an int for a float method).
// Gives false when it does not fit; `converted` then is untouched.
bool FitArgument(ArgKind kind, const MethodArg& arg, MethodArg& converted);

// A method scene data may call. `call` receives the target object and, for a component's method, the component
// (nullptr for methods of the object itself), and an argument already of the method's kind.
struct MethodInfo final {
    std::string name;
    ArgKind argKind = ArgKind::None;
    std::function<void(Object& object, Component* component, const MethodArg& arg)> call;
};

// One field that scene data may set. `owner` points at the class instance (the component or record itself).
struct FieldInfo final {
    std::string name;
    std::string kind; // What the value looks like in JSON, for messages: "an integer", "a list of [x, y, z]".
    std::function<bool(void* owner, const nlohmann::json& value, FieldContext& context)> read;
    // Fills `out` (a null value) with the field's value.
    std::function<void(const void* owner, nlohmann::json& out)> write;
};

// The fields of one class, in registration order.
class FieldTable final {
public:
    void Add(FieldInfo field);
    const FieldInfo* Find(std::string_view name) const;
    const std::vector<FieldInfo>& All() const { return fields; }
    // "capacity, takeInterval": for messages.
    std::string NameList() const;

private:
    std::vector<FieldInfo> fields;
};

} // namespace engine
