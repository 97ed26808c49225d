#pragma once

#include "engine/scene/Component.h"

namespace game {

// On a skin model shown for its own sake (a choice of characters, say): the model plays its walk.
// The shop shows its items as pictures, so no shipped scene or template carries one.
class ShopPlayerSkin final : public engine::Component {
public:
    // Sets the bool "Walk" of the animator on its own object, when there is one.
    void Awake() override;
};

} // namespace game
