/*
 * Offers to finish a dirty zone at once and closes itself when the player has chosen. A ticket and
 * a watched ad both end in OnAdReward, which marks the zone, while the manual choice leaves the
 * zone as it is.
 */
#include "cleaning/CleanZoneInstantlyPanel.h"

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/sdk/SdkTypes.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanZoneInstantlyPanel);

void CleanZoneInstantlyPanel::Describe(engine::ComponentType<CleanZoneInstantlyPanel>& type)
{
    type.Method("CleanInstantly", &CleanZoneInstantlyPanel::CleanInstantly)
        .Method("OnCleanManually", &CleanZoneInstantlyPanel::OnCleanManually);
}

void CleanZoneInstantlyPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    EventManager::RewardedAdSuggested(kPlacement);
}

void CleanZoneInstantlyPanel::CleanInstantly()
{
    GameManager* hub = GameManager::Instance.Get();
    // A ticket is used before any ad is considered, and the grant follows immediately.
    if (hub != nullptr && hub->SkipItAmount() > 0) {
        hub->SetSkipItAmount(hub->SkipItAmount() - 1);
        OnAdReward();
        return;
    }
    // The ad's callback comes later, when the panel may be gone, so it holds a reference it can
    // test.
    engine::Ref<CleanZoneInstantlyPanel> self(this);
    if (AdManager* ads = AdManager::Instance.Get()) {
        ads->ShowRewardedAd(
            [self](const engine::AdReward&, const engine::AdInfo&) {
                if (CleanZoneInstantlyPanel* panel = self.Get())
                    panel->OnAdReward();
            },
            kPlacement, false);
    }
}

void CleanZoneInstantlyPanel::OnAdReward()
{
    if (DirtyZone* zone = dirtyZone.Get())
        zone->SetInstantClean(true);
    // Closes even when no zone is set.
    GetObject().SetActive(false);
}

void CleanZoneInstantlyPanel::OnCleanManually()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    GetObject().SetActive(false);
}

} // namespace game
