#include "core/UIManager.h"

#include "cleaning/NightManager.h"
#include "core/RemoteConfigManager.h"
#include "core/RewardedISPanel.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

void SetShown(engine::Object* object, bool shown)
{
    if (object != nullptr)
        object->SetActive(shown);
}

} // namespace

void UIManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void UIManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void UIManager::AddToPopupQ(Popup popup)
{
    popupQ.push_back(popup);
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

void UIManager::ShowBoosterTimer(BoosterType type, bool active)
{
    switch (type) {
    case BoosterType::Skateboard:
        SetShown(speedBoosterTimerBox.Get(), active);
        break;
    case BoosterType::Stack2X:
        SetShown(capacityBoosterTimerBox.Get(), active);
        break;
    case BoosterType::NightBooster:
        if (const NightManager* night = NightManager::Instance.Get()) {
            if (engine::Text* text = night->daylightTimerText.Get())
                SetShown(&text->GetObject(), active);
        }
        break;
    default:
        break;
    }
}

void UIManager::ShowDayStartPanel()
{
    AddToPopupQ(Popup(dayStartPanel, false, true));
}

} // namespace game
