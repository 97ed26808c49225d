#include "core/Loader.h"

#include "core/PlayerPrefsManager.h"

namespace game {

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

engine::Routine Loader::PlayClock()
{
    // The first second counts as soon as the clock starts.
    while (true) {
        ++gamePlayCounter;
        co_await engine::WaitSeconds(1.0);
    }
}

} // namespace game
