/*
 * Registers the names of the reward enums and the two fields of a reward line, so that lines can
 * be filled in as scene data.
 */
#include "live/rewards/DailyRewardRewards.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RecordType.h"

namespace game {

// A new reward type needs a name here and a case in DailyRewardManager::Pay, which otherwise pays
// nothing for it.
ENGINE_REGISTER_ENUM(DailyRewardRewards::RewardsType, { "Gem", DailyRewardRewards::RewardsType::Gem },
    { "Coin", DailyRewardRewards::RewardsType::Coin }, { "Chest", DailyRewardRewards::RewardsType::Chest });
ENGINE_REGISTER_ENUM(DailyRewardRewards::DailyRewardChestType,
    { "None", DailyRewardRewards::DailyRewardChestType::None },
    { "Silver", DailyRewardRewards::DailyRewardChestType::Silver },
    { "Golden", DailyRewardRewards::DailyRewardChestType::Golden },
    { "Legendary", DailyRewardRewards::DailyRewardChestType::Legendary });

void DailyRewardRewards::Describe(engine::RecordType<DailyRewardRewards>& type)
{
    type.Field("rewardType", &DailyRewardRewards::rewardType).Field("rewardAmount", &DailyRewardRewards::rewardAmount);
}

} // namespace game
