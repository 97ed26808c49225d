#pragma once

#include "engine/scene/Component.h"

namespace game {

// The coin gift that may accompany a timed interstitial.
// FIXME: only the amount the HUD hands over exists so far; the get button comes with the ad work.
class RewardedISPanel final : public engine::Component {
public:
    // Stores the gift.
    void Init(int amount);

    int rewardAmount = 0; // Coins granted by the get button.
};

} // namespace game
