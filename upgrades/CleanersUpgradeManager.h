#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The cleaners' upgrade tracks of the current restaurant. A later copy removes itself.
// FIXME: only the prices of the next levels exist so far; the levels live in memory, starting at 1, until the
// upgrade work saves them and applies their stats.
class CleanersUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanersUpgradeManager>& type);
    static inline engine::StaticInstance<CleanersUpgradeManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Coins for the next capacity, speed or washing level: entry (level - 1) of the cleaners' remote price list, or
    // -10 at the highest level.
    int StackCost() const;
    int SpeedCost() const;
    int WashCost() const;

    int stackLevel = 1; // Capacity level, from 1.
    int speedLevel = 1; // Speed level, from 1.
    int washLevel = 1;  // Washing level, from 1.
};

} // namespace game
