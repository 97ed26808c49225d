/*
 * Matches arguments from scene data to the kind a method takes, and keeps the field records of a
 * class in a plain list searched by name.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/core/Assert.h"

namespace engine {

std::string_view DescribeArgKind(ArgKind kind)
{
    switch (kind) {
    case ArgKind::None:
        return "nothing";
    case ArgKind::Int:
        return "an int";
    case ArgKind::Bool:
        return "a bool";
    case ArgKind::Float:
        return "a float";
    case ArgKind::Text:
        return "a text";
    }
    return "nothing";
}

ArgKind KindOf(const MethodArg& arg)
{
    // The cases follow the order of the alternatives in MethodArg, so a change there must be
    // repeated here.
    switch (arg.index()) {
    case 1:
        return ArgKind::Int;
    case 2:
        return ArgKind::Bool;
    case 3:
        return ArgKind::Float;
    case 4:
        return ArgKind::Text;
    default:
        return ArgKind::None;
    }
}

bool FitArgument(ArgKind kind, const MethodArg& arg, MethodArg& converted)
{
    ArgKind given = KindOf(arg);
    if (given == kind) {
        converted = arg;
        return true;
    }
    // The one conversion made: an int 2 reaches a float method as 2.0f, while a float given to an
    // int method is refused.
    if (kind == ArgKind::Float && given == ArgKind::Int) {
        converted = static_cast<float>(std::get<int>(arg));
        return true;
    }
    return false;
}

void FieldTable::Add(FieldInfo field)
{
    ENGINE_ASSERT(Find(field.name) == nullptr && "a class registers each field name once");
    // Growing the list may move the records, so a pointer from an earlier Find must not be kept
    // across an Add.
    fields.push_back(std::move(field));
}

const FieldInfo* FieldTable::Find(std::string_view name) const
{
    for (const FieldInfo& f : fields) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

std::string FieldTable::NameList() const
{
    std::string out;
    for (const FieldInfo& f : fields) {
        if (!out.empty())
            out += ", ";
        out += f.name;
    }
    return out.empty() ? "none" : out;
}

} // namespace engine
