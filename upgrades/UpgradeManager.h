#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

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
    // The player's walk speed: remote base speed + remote speed factor x speed level (4.1 at level 1 by default).
    float Speed() const;
    // Pieces carried on the back: remote base + capacity level x remote factor (5 at level 1 by default).
    int StackCount() const;
    // Coins per binned trash piece: (base + factor x profit level) x the fever-mode money factor.
    float Profit() const;
    // Seconds to wash a table: remote base - remote factor x washing level.
    float WashingTime() const;

    int stackLevel = 1;  // Capacity level, from 1.
    int speedLevel = 1;  // Speed level, from 1.
    int profitLevel = 1; // Profit level, from 1.
    int washLevel = 1;   // Washing level, from 1.
    // Set whenever a level is bought; the player controller clears it when it plays the upgrade celebration.
    bool IsUpgraded = false;
    engine::Ref<engine::ParticleSystem> upgradeVFX; // The upgrade effect on the character; may be null.
};

} // namespace game
