/*
 * Gives the scene a shared daily-reward manager, claimed in Awake and released in OnDestroy, whose
 * one action is to hand its popup to the HUD's queue.
 */
#include "live/DailyRewardManager.h"

#include "core/Popup.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DailyRewardManager);

void DailyRewardManager::Describe(engine::ComponentType<DailyRewardManager>& type)
{
    type.Field("rewardPopup", &DailyRewardManager::rewardPopup);
}

void DailyRewardManager::Awake()
{
    engine::ClaimIfEmpty(instance, this);
}

void DailyRewardManager::OnDestroy()
{
    instance.ClearIf(this);
}

void DailyRewardManager::OpenRewardPopup()
{
    // Without a HUD the request is dropped, not kept for later.
    if (UIManager* hud = UIManager::Instance.Get())
        hud->AddToPopupQ(Popup(rewardPopup, false, true));
}

} // namespace game
