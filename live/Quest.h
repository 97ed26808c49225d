#pragma once

namespace game {

// One chain mission.
// FIXME: only the kinds of deeds that feed missions exist so far; the mission fields come with the missions work.
class Quest final {
public:
    enum class QuestType {
        CleanTable = 0, DeliveryOrder, UseCleanBot, QDisturbingCustomer, TableSleepCustomer, PickupTrash
    };
};

} // namespace game
