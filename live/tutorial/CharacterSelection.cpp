/*
 * Handles the two buttons of the character choice. Both play the same sound and end in Close; only
 * the girl's button also changes the selected skin.
 */
#include "live/tutorial/CharacterSelection.h"

#include "core/AudioManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "floor/player/CharacterMovement.h"
#include "live/shop/ShopManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterSelection);

namespace {

void PlayUpgradeSound()
{
    // Without an audio manager the choice still goes through, only silently.
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->upgrade);
}

} // namespace

void CharacterSelection::Describe(engine::ComponentType<CharacterSelection>& type)
{
    type.Method("OnBoyClicked", &CharacterSelection::OnBoyClicked)
        .Method("OnGirlClicked", &CharacterSelection::OnGirlClicked);
}

void CharacterSelection::OnBoyClicked()
{
    PlayUpgradeSound();
    Close();
}

void CharacterSelection::OnGirlClicked()
{
    PlayUpgradeSound();
    // The selection is set first and does not depend on a player in the scene; with none, only
    // InitSkin is skipped.
    ShopManager::SetSelectedSkinVersion(VersionName::Version1);
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->InitSkin();
    Close();
}

void CharacterSelection::Close()
{
    // A second tap in the same frame finds the panel already going.
    if (IsAlive())
        GetWorld().Destroy(GetObject());
}

} // namespace game
