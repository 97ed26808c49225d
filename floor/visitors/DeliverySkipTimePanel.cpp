/*
 * Offers to end the wait for the next delivery, paid for with a skip-it ticket or, when there is
 * none, a rewarded ad. Both ways end in Skip, which moves the delivery customer's interval counter
 * to its limit and closes the popup.
 */
#include "floor/visitors/DeliverySkipTimePanel.h"

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "floor/visitors/DeliveryCustomer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliverySkipTimePanel);

void DeliverySkipTimePanel::Describe(engine::ComponentType<DeliverySkipTimePanel>& type)
{
    type.Field("btnNoThanks", &DeliverySkipTimePanel::btnNoThanks).Field("timerText", &DeliverySkipTimePanel::timerText);
    type.Method("OnSkipTime", &DeliverySkipTimePanel::OnSkipTime).Method("OnNoThanks", &DeliverySkipTimePanel::OnNoThanks);
}

void DeliverySkipTimePanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    if (engine::Object* button = btnNoThanks.Get())
        button->SetActive(false);
    if (UIManager* hud = UIManager::Instance.Get(); hud != nullptr && hud->deliveryTutBox.Get() != nullptr)
        hud->deliveryTutBox->SetActive(false);
    // The refusal button appears one second after the popup opens.
    Invoke("ActiveNoThanks", 1.0f, [this] {
        if (engine::Object* button = btnNoThanks.Get())
            button->SetActive(true);
    });
    EventManager::RewardedAdSuggested("SkipDeliveryTimer");
}

// Copies the text that DeliveryCustomer's tick writes to the HUD, so both timers show the same
// time and nothing is counted here.
void DeliverySkipTimePanel::Update()
{
    const UIManager* hud = UIManager::Instance.Get();
    engine::Text* own = timerText.Get();
    if (hud != nullptr && own != nullptr && hud->deliveryTimerText.Get() != nullptr)
        own->SetText(hud->deliveryTimerText->GetText());
}

// The customer does not leave within this call: the next tick sees the interval as over and then
// makes its own checks.
void DeliverySkipTimePanel::Skip()
{
    if (DeliveryCustomer* delivery = DeliveryCustomer::Instance.Get())
        delivery->ResetIntervalTimer();
    GetObject().SetActive(false);
}

void DeliverySkipTimePanel::OnSkipTime()
{
    GameManager* hub = GameManager::Instance.Get();
    if (hub != nullptr && hub->SkipItAmount() > 0) {
        hub->SetSkipItAmount(hub->SkipItAmount() - 1);
        Skip();
        return;
    }
    AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr)
        return;
    // The ad may outlast the popup, so the callback looks the panel up again and does nothing if
    // it is gone.
    engine::Ref<DeliverySkipTimePanel> self(this);
    ads->ShowRewardedAd(
        [self](const engine::AdReward&, const engine::AdInfo&) {
            if (DeliverySkipTimePanel* panel = self.Get())
                panel->Skip();
        },
        "SkipDeliveryTimer", false);
}

// The interval counter is left alone, so the wait simply goes on.
void DeliverySkipTimePanel::OnNoThanks()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    GetObject().SetActive(false);
}

} // namespace game
