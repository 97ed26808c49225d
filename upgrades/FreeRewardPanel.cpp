#include "upgrades/FreeRewardPanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FreeRewardPanel);

void FreeRewardPanel::InitRewardAmount(int amount)
{
    RewardAmount = amount;
}

} // namespace game
