#include "core/UIHelper.h"

#include "engine/time/Clock.h"

namespace game {

int64_t UIHelper::GetCurrentTimestamp()
{
    return engine::Clock::Now();
}

void UIHelper::NotifyMoney(int value)
{
    (void)value;
}

void UIHelper::NotifySkipit(int value)
{
    (void)value;
}

} // namespace game
