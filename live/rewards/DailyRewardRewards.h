#pragma once

namespace engine {
template <typename R>
class RecordType;
} // namespace engine

namespace game {

// One reward line of a daily-reward day cell, set on the cell in the scene.
struct DailyRewardRewards final {
    enum class RewardsType { Gem = 0, Coin = 1, Chest = 2 };
    // The chest look of a day cell; nothing pays by it.
    enum class DailyRewardChestType { None = 0, Silver = 1, Golden = 2, Legendary = 3 };

    static void Describe(engine::RecordType<DailyRewardRewards>& type);

    RewardsType rewardType = RewardsType::Coin;
    int rewardAmount = 0; // Gems or coins; a chest pays nothing.
};

} // namespace game
