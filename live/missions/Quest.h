#pragma once

#include <string>

namespace engine {
template <typename R>
class RecordType;
} // namespace engine

namespace game {

// One chain mission as the scene lists it: which deed feeds it, its icons, and its base goal and reward. The goal
// and the reward the player sees grow with the cycle of the mission index (the list repeats with larger numbers);
// the reward also with the restaurant's income multiplier, so a skip-it mission of base 2 pays 40 tickets in
// restaurant 3 (multiplier 20) in the first cycle.
struct Quest final {
    enum class QuestType {
        CleanTable = 0, DeliveryOrder, UseCleanBot, QDisturbingCustomer, TableSleepCustomer, PickupTrash
    };
    enum class RewardType { Money = 0, Skipit };

    static void Describe(engine::RecordType<Quest>& type);

    // The goal and the reward at the manager's current mission index (index 0 without a manager).
    int Goal() const;
    int Reward() const;
    // The same at any mission index: goal x cycle multiplier; reward x income multiplier x cycle multiplier. Both
    // saturate instead of wrapping in very late cycles.
    int GoalAt(int index, int listLength) const;
    int RewardAt(int index, int listLength) const;

    QuestType type = QuestType::CleanTable;
    std::string icon1;                        // Sprite of the main icon.
    std::string icon2;                        // Sprite of a second icon; empty shows none.
    int goal = 1;                             // Deeds in the first cycle.
    RewardType rewardType = RewardType::Money;
    int reward = 0;                           // Coins or tickets in the first cycle, before the income multiplier.
};

} // namespace game
