#include "core/UIHelper.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace game {

int64_t UIHelper::GetCurrentTimestamp()
{
    return engine::Clock::Now();
}

void UIHelper::Notify(std::string_view text, PopupMode mode)
{
    (void)mode;
    engine::World* world = engine::World::Current();
    if (world == nullptr)
        return;
    engine::Object& notice = world->CreateObject("NotifyText");
    notice.visual.shape = "label";
    notice.visual.label = std::string(text);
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
