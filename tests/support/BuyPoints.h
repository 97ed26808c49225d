#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class World;
} // namespace engine

namespace testing_support {

class ScriptedPlayer;

// The buy points a person sees on a restaurant's floor and the way a new player spends coins on them: walk to the
// cheapest one in view and stand on it until it goes. It reads only what is drawn (the buy point and its cost sign)
// and moves only through the scripted player.
//
//     testing_support::BuyPoints shop(W(), Person(), { "Zones/Zone1" });
//     EXPECT_EQ(shop.BuyCheapest(), "R1_CashDesk");
class BuyPoints final {
public:
    struct Seen {
        std::string block; // The name of what it builds, as the scene names it.
        engine::Vec3 position;
        int cost = 0;
    };

    // How a cost sign is read.
    enum class Signs {
        Digits,      // Only plain numbers ("40"); "1.2K" is passed over.
        Abbreviated, // Also the short forms "1.2K" and "5M".
    };

    // `zones`: the paths of the zone objects whose blocks are looked at, in order. `standTries`: how many tenths
    // of a second the player stands on a point before it counts as not bought.
    BuyPoints(engine::World& world, ScriptedPlayer& person,
        std::initializer_list<const char*> zones = { "Zones/Zone1", "Zones/Zone2", "Zones/Zone3" },
        Signs signs = Signs::Digits, int standTries = 40);

    // The buy points drawn with a readable cost sign, zone by zone in scene order.
    std::vector<Seen> Shown() const;
    // Walks to the cheapest buy point in view and stands on it until it goes; the name of what it built, else a
    // text in brackets saying what went wrong.
    std::string BuyCheapest() const;

    // A cost sign as a person reads it; -1 for anything that is not a cost.
    static int CostOf(const std::string& label, Signs signs);

private:
    engine::World& world;
    ScriptedPlayer& person;
    std::vector<std::string> zones;
    Signs signs = Signs::Digits;
    int standTries = 40;
};

} // namespace testing_support
