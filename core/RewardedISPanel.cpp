#include "core/RewardedISPanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RewardedISPanel);

void RewardedISPanel::Init(int amount)
{
    rewardAmount = amount;
}

} // namespace game
