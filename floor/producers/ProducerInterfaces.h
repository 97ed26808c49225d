#pragma once

#include <vector>

#include "core/GameTypes.h"

namespace game {

// An upgradable producer, as the upgrade positions and panels drive it.
class IProducer {
public:
    virtual ~IProducer() = default;
    // The saved upgrade level, from 1.
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    // Raises the level by one and applies it.
    virtual void UpgradeLevel() = 0;
    // Entry L - 1 is the price of going from level L to L + 1.
    virtual std::vector<int> LevelCosts() const = 0;
    // Upgrades are offered while Level is below it.
    virtual int MaxUpgradeLevel() const = 0;
};

// What a producer makes: its rack's kind.
class IResturantItemType {
public:
    virtual ~IResturantItemType() = default;
    virtual ServiceType ResturantItem() const = 0;
};

} // namespace game
