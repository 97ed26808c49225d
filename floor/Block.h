#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace game {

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

    ZoneName zoneName = ZoneName::Zone1; // Zone of the block.
};

} // namespace game
