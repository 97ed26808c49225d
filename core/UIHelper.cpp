#include "core/UIHelper.h"

#include "engine/time/Clock.h"

namespace game {

int64_t UIHelper::GetCurrentTimestamp()
{
    return engine::Clock::Now();
}

} // namespace game
