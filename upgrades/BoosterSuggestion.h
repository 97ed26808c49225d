#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace game {

// A booster or free-money pickup lying in the world for a while; the booster service places it on a reward spot
// and it removes itself once its time is up.
// FIXME: the money label and the reward action (the booster popup) are still missing; only what the booster
// service relies on exists so far.
class BoosterSuggestion final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BoosterSuggestion>& type);

    // Counts the time out; at its end the pickup goes, and an expiring free-money pickup lets the next free-money
    // interval start from now.
    void Update() override;

    // Starts the pickup's time: it stays `suggestionTime` seconds.
    void Init(int suggestionTime);

    BoosterType type = BoosterType::FreeMoney; // Set in the template (as "boosterType").
    int freeMoneyValue = 0;                    // Coins offered; 0 unless set before Init.
    int activeSeconds = 30;                    // Seconds the pickup stays.

private:
    float timer = 0.0f;
};

} // namespace game
