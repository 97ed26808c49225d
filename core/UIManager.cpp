#include "core/UIManager.h"

#include "core/RemoteConfigManager.h"
#include "core/RewardedISPanel.h"
#include "engine/scene/Object.h"

namespace game {

void UIManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void UIManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void UIManager::ShowISAdNotifyBox(bool show)
{
    (void)show;
}

void UIManager::ShowRewardedIsPanel()
{
    RewardedISPanel* panel = rewardedISPanel.Get();
    if (panel == nullptr)
        return;
    panel->Init(RemoteConfigManager::RewardedIS());
    panel->GetObject().SetActive(true);
}

} // namespace game
