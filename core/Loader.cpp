#include "core/Loader.h"

#include <string_view>
#include <vector>

#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/core/Services.h"
#include "engine/prefs/Prefs.h"

namespace game {

namespace {
constexpr std::string_view kCurrentLevelIndex = "CurrentLevelIndex";
}

void Loader::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void Loader::Start()
{
    if (const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get())
        gamePlayCounter = saves->GamePlayCounter();
    StartRoutine(PlayClock());
}

void Loader::OnDestroy()
{
    Instance.ClearIf(this);
}

RestaurantName Loader::CurrentArea()
{
    const int index = engine::Services::GetPrefs().GetInt(kCurrentLevelIndex, 0);
    const std::vector<int> order = RemoteConfigManager::RestaurantsOrder();
    if (index < 0 || static_cast<size_t>(index) >= order.size())
        return RestaurantName::Restaurant1;
    const int number = order[static_cast<size_t>(index)];
    if (number < 1 || number > kRestaurantNameCount)
        return RestaurantName::Restaurant1;
    return static_cast<RestaurantName>(number - 1);
}

engine::Routine Loader::PlayClock()
{
    // The first second counts as soon as the clock starts.
    while (true) {
        ++gamePlayCounter;
        co_await engine::WaitSeconds(1.0);
    }
}

} // namespace game
