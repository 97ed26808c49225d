#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace game {

class Station;

// One buyable position of a restaurant. It is covered by a pre-builder, shows its buy point, or shows its bought
// building; two saved flags, keyed by the object's name, tell which. Object names of blocks are therefore unique
// across all restaurant scenes.
class Block final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Block>& type);

    // The building has been bought ("Building_" + object name + "_Unlocked").
    bool IsBuildingUnlocked() const;
    void SetIsBuildingUnlocked(bool value);
    // The buy point is available ("Builder_" + object name + "_Unlocked").
    bool IsBuilderUnlocked() const;
    void SetIsBuilderUnlocked(bool value);

    // Shows the state that the saved flags give. Nothing is drawn for a block yet.
    void InitBlock(bool newBlock);

    // The station on the same object; null for a block that is no service point.
    Station* GetStation() const;
    // Seats of the block's station; 0 without one.
    int CustomerCapacity() const;
    // No trash lies at the block and it has been washed. Until tables make trash, every table is clean.
    bool IsClean() const { return true; }

    ZoneName zoneName = ZoneName::Zone1;  // Zone of the block.
    FoodType foodType = FoodType::Burger; // The customer line it seats.
    bool isRelaxPosition = false;         // Customers sit here; only bought relax positions count as tables.
    bool isVIPTable = false;              // A VIP table: customers pay 1.5 times the profit.

    // Run-time marks, not saved: a customer sits here; customers have been sent here.
    bool IsBusy = false;
    bool IsTargeted = false;
};

} // namespace game
