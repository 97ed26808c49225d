#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "live/rewards/DailyRewardRewards.h"

namespace engine {
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// One day cell of the daily-reward calendar: its day of the cycle, what it pays and its looks, all set in the scene.
class DailyRewardItem final : public engine::Component {
public:
    enum class State { ClaimedReward = 0, RewardAvailable = 1, RewardNotAvailable = 2, RewardReceivedToday = 3 };

    static void Describe(engine::ComponentType<DailyRewardItem>& type);

    // Taken days grey out; the day that can be taken now gets the today looks and grows to 1.1. Looks are only ever
    // turned on here, never off.
    void UpdateUI(State state);
    void SetDayText(std::string_view dayStr);

    int day = 1;                                   // 1 .. the days of the cycle.
    engine::Ref<engine::Object> content;           // The visible content.
    engine::Ref<engine::Object> disableLayer;      // Grey layer over a past or taken day.
    engine::Ref<engine::Object> checkMark;         // Check mark.
    engine::Ref<engine::Text> dayText;             // "Day N".
    engine::Ref<engine::Image> background;         // Cell background.
    engine::Ref<engine::Image> titleBGImage;       // Title background.
    std::string todayBG;                           // Sprite of the background while the day can be taken.
    std::string titleTodayBG;                      // Sprite of the title background while the day can be taken.
    std::vector<DailyRewardRewards> rewards;       // What the day pays, in order.
    DailyRewardRewards::DailyRewardChestType chestType = DailyRewardRewards::DailyRewardChestType::None;
};

} // namespace game
