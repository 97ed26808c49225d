/*
 * Offers the shortcut through the night's work and passes it on to NightManager. Both ways of
 * paying end in OnAdReward, which has the tables and carpets cleaned and hides the panel;
 * NightManager's own check then notices the clean state and reopens the restaurant. Choosing to
 * clean by hand only closes the panel.
 */
#include "cleaning/NightInstantCleanPanel.h"

#include "cleaning/NightManager.h"
#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NightInstantCleanPanel);

void NightInstantCleanPanel::Describe(engine::ComponentType<NightInstantCleanPanel>& type)
{
    type.Method("CleanInstantly", &NightInstantCleanPanel::CleanInstantly)
        .Method("OnCleanManually", &NightInstantCleanPanel::OnCleanManually);
}

void NightInstantCleanPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    EventManager::RewardedAdSuggested("NightCleanInstantly");
}

void NightInstantCleanPanel::CleanInstantly()
{
    GameManager* game = GameManager::Instance.Get();
    // A ticket is spent before an ad is considered: with 2 held, one press leaves 1 and cleans at
    // once.
    if (game != nullptr && game->SkipItAmount() > 0) {
        game->SetSkipItAmount(game->SkipItAmount() - 1);
        OnAdReward();
        return;
    }
    // The panel stays open until the reward callback runs; with no AdManager the press changes
    // nothing.
    engine::Ref<NightInstantCleanPanel> self(this);
    if (AdManager* ads = AdManager::Instance.Get()) {
        ads->ShowRewardedAd(
            [self](const engine::AdReward&, const engine::AdInfo&) {
                if (NightInstantCleanPanel* panel = self.Get())
                    panel->OnAdReward();
            },
            "NightCleanInstantly", false);
    }
}

void NightInstantCleanPanel::OnAdReward()
{
    if (NightManager* night = NightManager::Instance.Get())
        night->CleanInstantly();
    GetObject().SetActive(false);
}

void NightInstantCleanPanel::OnCleanManually()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    GetObject().SetActive(false);
}

} // namespace game
