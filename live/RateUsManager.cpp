/*
 * Keeps the shared rate-us instance and reads and writes its submitted flag straight through the
 * prefs, with no cached copy.
 */
#include "live/RateUsManager.h"

#include <string_view>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
constexpr std::string_view kRateSubmited = "RateSM";
}

ENGINE_REGISTER_COMPONENT(RateUsManager);

void RateUsManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void RateUsManager::OnDestroy()
{
    Instance.ClearIf(this);
}

bool RateUsManager::RateSubmited() const
{
    // Exactly 1 counts as submitted; a missing key reads as 0, so as not submitted.
    return engine::Services::GetPrefs().GetInt(kRateSubmited, 0) == 1;
}

void RateUsManager::SetRateSubmited(bool value)
{
    engine::Services::GetPrefs().SetInt(kRateSubmited, value ? 1 : 0);
}

} // namespace game
