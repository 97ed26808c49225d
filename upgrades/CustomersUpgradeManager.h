#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The customers' upgrade track of the current restaurant: how fast customers walk and what each one pays.
// FIXME: only the stats at the saved starting level and the speed event exist so far; buying levels comes with the
// upgrade tracks.
class CustomersUpgradeManager final : public engine::Component {
public:
    static inline engine::StaticInstance<CustomersUpgradeManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Walking speed, units per second: remote base speed + remote speed factor x speed level.
    float Speed() const;
    // Coins one customer pays: remote base profit + profit level x remote profit factor.
    float Profit() const;
    // The stats at the starting level, for a scene without the manager.
    static float DefaultSpeed();
    static float DefaultProfit();

    // Raised after a speed upgrade; every enabled customer applies Speed again.
    engine::Event<> UpgradeSpeedEvent;

    int speedLevel = 1;
    int profitLevel = 1;
};

} // namespace game
