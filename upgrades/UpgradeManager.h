#pragma once

#include "engine/scene/Component.h"

namespace game {

// The upgrade state of one character; the player's is a component on the player's object.
// FIXME: only the prices of the next levels exist so far; the levels live in memory, starting at 1, until the
// upgrade work saves them and applies their stats.
class UpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UpgradeManager>& type);

    // Coins for the next capacity, speed or profit level: entry (level - 1) of the player's remote price list, or -10
    // at the highest level.
    int StackCost() const;
    int SpeedCost() const;
    int ProfitCost() const;

    // Stats of the levels, read from the remote tuning at every call.
    // Pieces carried on the back: base + level x factor.
    int StackCount() const;
    // Walking speed: base + factor x level.
    float Speed() const;
    // Coins per binned trash piece: (base + factor x level) x the fever-mode money factor.
    float Profit() const;
    // Seconds to wash a table: base - factor x level.
    float WashingTime() const;

    int stackLevel = 1;  // Capacity level, from 1.
    int speedLevel = 1;  // Speed level, from 1.
    int profitLevel = 1; // Profit level, from 1.
    int washLevel = 1;   // Washing level, from 1.
};

} // namespace game
