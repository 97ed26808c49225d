/*
 * Maps the values of an enumeration to names and back, with one table per enumeration type. The
 * macros at the end fill a table from a static initialiser; the look-ups then scan it in order, so
 * with a repeated name or value the first entry wins. Nothing locks the table, so registration has
 * to be finished before several threads look names up.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

// One name and value pair as passed to Register, which copies the name, so the view need only last
// for that call.
template <typename E>
struct EnumMember final {
    std::string_view name;
    E value;
};

// The member names of an enumeration, so scene data can give a value as its name ("Burger") or its integer. Each
// enumeration used in a scene field registers once, in one .cpp:
//     ENGINE_REGISTER_ENUM(FoodType, { "Burger", FoodType::Burger }, { "Fish", FoodType::Fish });
// or, when the values are 0, 1, 2... in the order of a table of names:
//     ENGINE_REGISTER_ENUM_NAMES(FoodType, kFoodTypeNames.names);
template <typename E>
class EnumTable final {
    static_assert(std::is_enum_v<E>);

public:
    static bool Register(std::string_view typeName, std::initializer_list<EnumMember<E>> members)
    {
        Data& d = Get();
        ENGINE_ASSERT(d.members.empty() && "an enumeration registers its names once");
        d.typeName = ShortName(typeName);
        for (const EnumMember<E>& m : members)
            d.members.push_back({ std::string(m.name), static_cast<int64_t>(m.value) });
        return true;
    }
    template <typename Names>
    static bool RegisterNames(std::string_view typeName, const Names& names)
    {
        Data& d = Get();
        ENGINE_ASSERT(d.members.empty() && "an enumeration registers its names once");
        d.typeName = ShortName(typeName);
        int64_t value = 0;
        // Values count up from 0 in table order: { "Burger", "Fish" } gives Burger 0 and Fish 1.
        // An enumeration with gaps or another start needs Register.
        for (std::string_view name : names)
            d.members.push_back({ std::string(name), value++ });
        return true;
    }

    static bool IsRegistered() { return !Get().members.empty(); }
    static const std::string& TypeName() { return Get().typeName; }
    static std::optional<E> Parse(std::string_view name)
    {
        for (const Member& m : Get().members) {
            if (m.name == name)
                return static_cast<E>(m.value);
        }
        return std::nullopt;
    }
    // Only integers that belong to a registered member convert, so a number in scene data cannot
    // become an enum value without a name.
    static std::optional<E> FromInteger(int64_t value)
    {
        for (const Member& m : Get().members) {
            if (m.value == value)
                return static_cast<E>(m.value);
        }
        return std::nullopt;
    }
    // Empty for a value without a registered name.
    static std::string_view NameOf(E value)
    {
        // The returned view points into the table's own string, so it stays valid as long as
        // nothing is added to the table.
        for (const Member& m : Get().members) {
            if (m.value == static_cast<int64_t>(value))
                return m.name;
        }
        return {};
    }
    // "Burger, Fish, Pizza": for messages.
    static std::string NameList()
    {
        std::string out;
        for (const Member& m : Get().members) {
            if (!out.empty())
                out += ", ";
            out += m.name;
        }
        return out;
    }

private:
    struct Member {
        std::string name;
        int64_t value;
    };
    struct Data {
        std::string typeName;
        std::vector<Member> members;
    };
    // The table is a local static, made at the first call. Static initialisers in different files
    // run in no fixed order, and this way the table exists whichever of them comes first.
    static Data& Get()
    {
        static Data data;
        return data;
    }
    static std::string ShortName(std::string_view qualified)
    {
        size_t colon = qualified.rfind("::");
        return std::string(colon == std::string_view::npos ? qualified : qualified.substr(colon + 2));
    }
};

} // namespace engine

// The extra step lets __COUNTER__ expand before ## joins it; joined directly, each name would end
// in the literal text __COUNTER__ and a second registration in a file would clash.
#define ENGINE_SCENE_CONCAT_INNER(a, b) a##b
#define ENGINE_SCENE_CONCAT(a, b) ENGINE_SCENE_CONCAT_INNER(a, b)

// The member list is variadic because the preprocessor splits at the commas inside braces;
// __VA_ARGS__ puts the pieces back together.
#define ENGINE_REGISTER_ENUM(E, ...)                                                                                   \
    [[maybe_unused]] static const bool ENGINE_SCENE_CONCAT(engineEnumNames_, __COUNTER__)                              \
        = ::engine::EnumTable<E>::Register(#E, { __VA_ARGS__ })

#define ENGINE_REGISTER_ENUM_NAMES(E, names)                                                                           \
    [[maybe_unused]] static const bool ENGINE_SCENE_CONCAT(engineEnumNames_, __COUNTER__)                              \
        = ::engine::EnumTable<E>::RegisterNames(#E, names)
