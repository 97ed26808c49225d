#include "core/AudioManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void AudioManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void AudioManager::PlaySFX(std::string_view clip)
{
    (void)clip;
}

} // namespace game
