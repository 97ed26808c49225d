#pragma once

#include "engine/scene/Component.h"

namespace game {

// The area-complete reward popup.
// FIXME: only the amount the HUD hands over exists so far; paying it out comes with the upgrade work.
class FreeRewardPanel final : public engine::Component {
public:
    // Stores the coin reward the panel pays out when the player collects.
    void InitRewardAmount(int amount);

    int RewardAmount = 0; // Coins.
};

} // namespace game
