/*
 * Styles one day's cell of the daily rewards according to the state it is given. UpdateUI only
 * adds styling: no state removes what an earlier call applied, so it relies on starting from the
 * template's look. The day's text is set separately and does not depend on the state.
 */
#include "live/rewards/DailyRewardItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DailyRewardItem);

namespace {

constexpr float kTodayScale = 1.1f;

} // namespace

void DailyRewardItem::Describe(engine::ComponentType<DailyRewardItem>& type)
{
    type.Field("day", &DailyRewardItem::day)
        .Field("content", &DailyRewardItem::content)
        .Field("disableLayer", &DailyRewardItem::disableLayer)
        .Field("checkMark", &DailyRewardItem::checkMark)
        .Field("dayText", &DailyRewardItem::dayText)
        .Field("background", &DailyRewardItem::background)
        .Field("titleBGImage", &DailyRewardItem::titleBGImage)
        .Field("todayBG", &DailyRewardItem::todayBG)
        .Field("titleTodayBG", &DailyRewardItem::titleTodayBG)
        .Field("rewards", &DailyRewardItem::rewards)
        .Field("chestType", &DailyRewardItem::chestType);
}

void DailyRewardItem::UpdateUI(State state)
{
    switch (state) {
    // Both claimed states look the same: the layer is switched on, and sprites and scale are left
    // alone.
    case State::ClaimedReward:
    case State::RewardReceivedToday:
        if (engine::Object* layer = disableLayer.Get())
            layer->SetActive(true);
        break;
    case State::RewardAvailable:
        if (engine::Image* image = background.Get())
            image->SetSprite(todayBG);
        if (engine::Image* image = titleBGImage.Get())
            image->SetSprite(titleTodayBG);
        // Sets the scale outright instead of multiplying it, so repeated calls keep the item at
        // 1.1.
        GetObject().SetLocalScale({ kTodayScale, kTodayScale, kTodayScale });
        break;
    case State::RewardNotAvailable:
        break;
    }
}

void DailyRewardItem::SetDayText(std::string_view dayStr)
{
    if (engine::Text* label = dayText.Get())
        label->SetText(std::string(dayStr));
}

} // namespace game
