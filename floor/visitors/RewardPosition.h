#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace game {

class Block;

// A spot where a booster pickup or a visitor can be placed. A reward placed here becomes the spot's child, so a
// spot with a child is taken.
class RewardPosition final : public engine::Component {
public:
    static void Describe(engine::ComponentType<RewardPosition>& type);
    // Room for the reward placed here and the one that takes its place, so a first pickup here makes nothing.
    void Awake() override { GetObject().ReserveChildren(2); }

    engine::Ref<Block> zoneBlock; // The block whose zone the spot belongs to; may be null.
};

} // namespace game
