/*
 * Filters each trigger contact by tag and by ownership, then rolls for haptic and sound feedback
 * and destroys the touched object whatever the rolls gave.
 */
#include "floor/stacks/VaccumInput.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VaccumInput);

namespace {

bool IsPlayers(const engine::Object& o)
{
    for (const char* tag : { "Player", "PlayerRoot", "StackFront", "Swimmer", "Magnet" }) {
        if (o.CompareTag(tag))
            return true;
    }
    // Catches parts of the player that carry none of the tags above.
    return o.GetComponentInParent<CharacterMovement>() != nullptr;
}

} // namespace

void VaccumInput::Describe(engine::ComponentType<VaccumInput>& type)
{
    type.Field("swallowTags", &VaccumInput::swallowTags);
}

void VaccumInput::OnTriggerEnter(engine::Collider& other)
{
    engine::Object& touched = other.GetObject();
    const bool isMeant = std::find(swallowTags.begin(), swallowTags.end(), touched.Tag()) != swallowTags.end();
    // Ownership wins over the list: an object of the player's is spared even when its tag is in
    // swallowTags.
    if (!isMeant || IsPlayers(touched))
        return;
    // The sound roll is nested in the haptic roll, so sound comes with 0.6 x 0.5, about 3 in 10
    // swallowed objects.
    if (engine::Random::Range(0, 10) <= 5) {
        if (GameManager* hub = GameManager::Instance.Get())
            hub->PlayHapticSoft();
        if (engine::Random::Range(0, 10) <= 4) {
            AudioManager* audio = AudioManager::Instance.Get();
            if (audio != nullptr && audio->lowAudioSource != nullptr)
                audio->lowAudioSource->PlayOneShot(audio->objectVaccum);
        }
    }
    GetWorld().Destroy(touched);
}

} // namespace game
