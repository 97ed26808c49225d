#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Block;

// On a block of restaurant 1: once that block is bought, zone 3's buy point goes on sale, unless restaurant 1 is
// tuned to two zones ("B_REST1_HAS_TWO_ZONES").
class R1Z3Opener final : public engine::Component {
public:
    static void Describe(engine::ComponentType<R1Z3Opener>& type);

    void Awake() override;

    engine::Ref<Block> zone3; // Zone 3's opening block; may be null.
};

} // namespace game
