#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "floor/blocks/ObjectMesh.h"

namespace game {

// The decoration of one block: every model of the block swaps to the look of the chosen variant. The choice is
// saved per block ("Building_<name>_SIndex", absent means 0) and shown again at start where the remote switch for
// decorations of this restaurant is on ("B_DECORATION_UPGRADES_CHOICE_ENABLE" in restaurant 1,
// "B_DECORATION_UPGRADES_ALL_RESTAURANTS" elsewhere); otherwise the models keep the looks the scene gives them.
class DecorationHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DecorationHandler>& type);

    void Start() override;

    // Puts variant `index` on every model of the block.
    void Preview(int index);
    int SkinIndex() const;
    void SetSkinIndex(int value);

    std::vector<ObjectMesh> objectsMeshes; // The block's models, each with one look per choice.
};

} // namespace game
