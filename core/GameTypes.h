/*
 * Gives each enumeration a compile-time table of its member names and converts between the two. A
 * table is indexed by the enumerator's numeric value, which works because the enumerations start
 * at 0 and have no gaps, so a table must list its names in exactly the enumeration's order.
 * MemberName picks the table by argument type and goes from value to text; Parse on a table goes
 * from text back to value. The tables are inline constants, so they need no set-up before use.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The enumerations every subsystem shares. Their member names are part of saved keys ("Restaurant3_CUP") and of
// analytics and ad placement names, so each comes with its exact member-name table.
namespace game {

enum class RestaurantName { Restaurant1 = 0, Restaurant2, Restaurant3, Restaurant4, Restaurant5, Restaurant6 };
// Values are one less than the number in the name: Zone1 is 0 and Zone10 is 9. General (10) and
// Zone0 (11) follow, so Zone0 is neither the zero value nor the one before Zone1.
enum class ZoneName {
    Zone1 = 0, Zone2, Zone3, Zone4, Zone5, Zone6, Zone7, Zone8, Zone9, Zone10, General, Zone0
};
// None takes 0 here, so a group's value equals its number: Group7 is 7.
enum class BlockGroupName {
    None = 0, Group1, Group2, Group3, Group4, Group5, Group6, Group7, Group8, Group9, Group10, Group11, Group12,
    Group13, Group14, Group15
};
// Not interchangeable by value with ServiceType, though some names match: Fish is 2 here and 1
// there, Pizza 4 here and 2 there.
enum class FoodType { Burger = 0, McCoffee, Fish, Shrimp, Pizza, Coffee, Chicken, Donut };
enum class ServiceType {
    Hamber = 0, Fish, Pizza, Coffe, Chicken, Item6, Item7, Item8, Item9, Item10, Spray, ExtraFoodSoda, ExtraFoodDonut,
    ExtraFoodFrenchFries, ExtraFoodSalad, ExtraFood6, ExtraFood7, ExtraFood8, ExtraFood9, ExtraFood10, TrashBag
};
enum class StationType {
    Entrance = 0, CashDesk, NewZone, TrashBin, AssistantStart, UpgradeStation, Assistant, Zone, Table, SunBed,
    CustomerQ, VIPFoodTable, CleanStuffTable, DeliveryCustomerPos, Decoration, Toilet
};
enum class CurrencyType { Gem = 0, Money };
enum class GiverType { Player = 0, Cleaner, Other };
// None is last (7), unlike in BlockGroupName and BlockType, so a zero-initialised BoosterType
// means Skateboard.
enum class BoosterType { Skateboard = 0, AssistantSpeed, Money2X, Stack2X, FreeMoney, LessTrash, NightBooster, None };
enum class TrashLevel { Level1 = 0, Level2, Level3, Level4, Level5 };
// The kind of a buyable block of the floor; it decides, among other things, the stars a finished block grants.
enum class BlockType {
    // LevelSystem uses these values as indices into its star table, so they must stay contiguous
    // from 0.
    None = 0, NormalTable, DeliveryFood, BarCleaner, BigTable, RVTable, VIPTable, Cleaner, Zone, Other, Decoration
};

namespace detail {
// N is written out at each table and must equal the number of enumerators: extra names do not
// compile, but missing ones leave empty entries at the end.
template <typename E, size_t N>
struct NameTable {
    std::array<std::string_view, N> names;
    constexpr std::string_view Of(E e) const
    {
        // A negative value turns into a huge size_t, so the single comparison below rejects both
        // ends of the range.
        auto i = static_cast<size_t>(e);
        return i < N ? names[i] : std::string_view {};
    }
    constexpr std::optional<E> Parse(std::string_view text) const
    {
        // Exact, case-sensitive search: "Zone10" is found at index 9 and gives ZoneName::Zone10,
        // while "zone10" gives no value.
        for (size_t i = 0; i < N; ++i) {
            if (names[i] == text)
                return static_cast<E>(i);
        }
        return std::nullopt;
    }
};
} // namespace detail

inline constexpr detail::NameTable<RestaurantName, 6> kRestaurantNames { { "Restaurant1", "Restaurant2",
    "Restaurant3", "Restaurant4", "Restaurant5", "Restaurant6" } };
inline constexpr detail::NameTable<ZoneName, 12> kZoneNames { { "Zone1", "Zone2", "Zone3", "Zone4", "Zone5", "Zone6",
    "Zone7", "Zone8", "Zone9", "Zone10", "General", "Zone0" } };
inline constexpr detail::NameTable<BlockGroupName, 16> kBlockGroupNames { { "None", "Group1", "Group2", "Group3",
    "Group4", "Group5", "Group6", "Group7", "Group8", "Group9", "Group10", "Group11", "Group12", "Group13", "Group14",
    "Group15" } };
inline constexpr detail::NameTable<FoodType, 8> kFoodTypeNames { { "Burger", "McCoffee", "Fish", "Shrimp", "Pizza",
    "Coffee", "Chicken", "Donut" } };
// Spellings such as "Hamber" and "Coffe" repeat the enumerators letter for letter; changing one
// here changes the keys built from it and what Parse accepts.
inline constexpr detail::NameTable<ServiceType, 21> kServiceTypeNames { { "Hamber", "Fish", "Pizza", "Coffe",
    "Chicken", "Item6", "Item7", "Item8", "Item9", "Item10", "Spray", "ExtraFoodSoda", "ExtraFoodDonut",
    "ExtraFoodFrenchFries", "ExtraFoodSalad", "ExtraFood6", "ExtraFood7", "ExtraFood8", "ExtraFood9", "ExtraFood10",
    "TrashBag" } };
inline constexpr detail::NameTable<StationType, 16> kStationTypeNames { { "Entrance", "CashDesk", "NewZone",
    "TrashBin", "AssistantStart", "UpgradeStation", "Assistant", "Zone", "Table", "SunBed", "CustomerQ",
    "VIPFoodTable", "CleanStuffTable", "DeliveryCustomerPos", "Decoration", "Toilet" } };
inline constexpr detail::NameTable<CurrencyType, 2> kCurrencyTypeNames { { "Gem", "Money" } };
inline constexpr detail::NameTable<GiverType, 3> kGiverTypeNames { { "Player", "Cleaner", "Other" } };
inline constexpr detail::NameTable<BoosterType, 8> kBoosterTypeNames { { "Skateboard", "AssistantSpeed", "Money2X",
    "Stack2X", "FreeMoney", "LessTrash", "NightBooster", "None" } };
inline constexpr detail::NameTable<TrashLevel, 5> kTrashLevelNames { { "Level1", "Level2", "Level3", "Level4",
    "Level5" } };
inline constexpr detail::NameTable<BlockType, 11> kBlockTypeNames { { "None", "NormalTable", "DeliveryFood",
    "BarCleaner", "BigTable", "RVTable", "VIPTable", "Cleaner", "Zone", "Other", "Decoration" } };

// The member name of a value, as saved keys and analytics spell it.
constexpr std::string_view MemberName(RestaurantName v) { return kRestaurantNames.Of(v); }
constexpr std::string_view MemberName(ZoneName v) { return kZoneNames.Of(v); }
constexpr std::string_view MemberName(BlockGroupName v) { return kBlockGroupNames.Of(v); }
constexpr std::string_view MemberName(FoodType v) { return kFoodTypeNames.Of(v); }
constexpr std::string_view MemberName(ServiceType v) { return kServiceTypeNames.Of(v); }
constexpr std::string_view MemberName(StationType v) { return kStationTypeNames.Of(v); }
constexpr std::string_view MemberName(CurrencyType v) { return kCurrencyTypeNames.Of(v); }
constexpr std::string_view MemberName(GiverType v) { return kGiverTypeNames.Of(v); }
constexpr std::string_view MemberName(BoosterType v) { return kBoosterTypeNames.Of(v); }
constexpr std::string_view MemberName(TrashLevel v) { return kTrashLevelNames.Of(v); }
constexpr std::string_view MemberName(BlockType v) { return kBlockTypeNames.Of(v); }

// Kept by hand: a new restaurant needs this count, the enumeration and the size of
// kRestaurantNames changed together.
inline constexpr int kRestaurantNameCount = 6;
// Includes None, so an array of this size has a slot for each type up to Decoration at index 10.
inline constexpr int kBlockTypeCount = 11;

} // namespace game
