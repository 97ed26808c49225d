#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Block;

// A spot where a booster pickup or a visitor can be placed. A reward placed here becomes the spot's child, so a
// spot with a child is taken.
class RewardPosition final : public engine::Component {
public:
    static void Describe(engine::ComponentType<RewardPosition>& type);

    engine::Ref<Block> zoneBlock; // The block whose zone the spot belongs to; may be null.
};

} // namespace game
