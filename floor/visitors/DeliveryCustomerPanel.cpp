/*
 * Shows the progress of the delivery order and pays its reward. The amount is fixed when the popup
 * opens, while Update reads the order anew each frame and shows the buttons only when the customer
 * says the reward can be collected. The plain and the doubled payout both go through OnGetButton,
 * where TryCollect decides whether anything is paid. After a payout the popup closes, the customer
 * is sent home and the front pile is emptied.
 */
#include "floor/visitors/DeliveryCustomerPanel.h"

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/visitors/DeliveryCustomer.h"
#include "floor/stacks/FrontStackManager.h"
#include "floor/visitors/VIPCustomerRequestHandler.h"
#include "live/missions/QuestManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryCustomerPanel);

void DeliveryCustomerPanel::Describe(engine::ComponentType<DeliveryCustomerPanel>& type)
{
    type.Field("progressFill", &DeliveryCustomerPanel::progressFill)
        .Field("orderCount", &DeliveryCustomerPanel::orderCount)
        .Field("rewardMoney", &DeliveryCustomerPanel::rewardMoney)
        .Field("buttonsParent", &DeliveryCustomerPanel::buttonsParent);
    type.Method("OnGetButton", &DeliveryCustomerPanel::OnGetButton)
        .Method("On2xGetButton", &DeliveryCustomerPanel::On2xGetButton)
        .Method("Close", &DeliveryCustomerPanel::Close);
}

// A free-money reward of 1250 becomes 1375 and then 1300. One of 90 becomes 99 and then 0, as it
// does not reach the first hundred.
int DeliveryCustomerPanel::DeliveryReward(int freeMoneyReward)
{
    const int raised = SaturatingInt(static_cast<double>(static_cast<float>(freeMoneyReward) * 1.1f));
    return raised / 100 * 100;
}

void DeliveryCustomerPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    const MetaManager* meta = MetaManager::Instance.Get();
    // Kept in the field so that the payout uses the same amount the label shows, even if the
    // free-money reward changes while the popup is open.
    reward = DeliveryReward(meta != nullptr ? meta->CalculateFreeMoneyReward() : 0);
    if (engine::Text* label = rewardMoney.Get())
        label->SetText(UIManager::NumberToDisplayText(static_cast<double>(reward)));
    if (engine::Object* buttons = buttonsParent.Get())
        buttons->SetActive(false);
    rvEventSent = false;
}

void DeliveryCustomerPanel::Update()
{
    const DeliveryCustomer* delivery = DeliveryCustomer::Instance.Get();
    const VIPCustomerRequestHandler* order = delivery != nullptr ? delivery->vipRequestHandler.Get() : nullptr;
    if (order == nullptr)
        return;
    const int total = order->OrderCount;
    const int filled = order->FilledOrder();
    if (engine::Image* fill = progressFill.Get())
        fill->SetFillAmount(order->OrderFillRatio());
    if (engine::Text* count = orderCount.Get())
        count->SetText(std::to_string(filled) + "/" + std::to_string(total));
    const bool collectable = delivery->CanCollect();
    if (engine::Object* buttons = buttonsParent.Get())
        buttons->SetActive(collectable);
    // The flag limits the event to one per opening, though the order stays collectable over many
    // frames; OnEnable lowers it again.
    if (collectable && !rvEventSent) {
        rvEventSent = true;
        EventManager::RewardedAdSuggested("DeliveryCustomer");
    }
}

void DeliveryCustomerPanel::OnGetButton(bool is2x)
{
    DeliveryCustomer* delivery = DeliveryCustomer::Instance.Get();
    // One payout per order, whatever is pressed how often or how late an ad reward comes in.
    if (delivery == nullptr || !delivery->TryCollect())
        return;
    if (QuestManager* quests = QuestManager::Instance.Get())
        quests->CompleteQuest(Quest::QuestType::DeliveryOrder, 1);
    // A reward of 1300 pays 1300, or 2600 when doubled; the analytics entry below reports this
    // final amount.
    const int amount = reward * (is2x ? 2 : 1);
    GameManager* hub = GameManager::Instance.Get();
    if (hub != nullptr)
        hub->AddToCoinWithUIEffect(amount, 10);
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowDeliveryCustomerPanel(false);
    else
        GetObject().SetActive(false);
    delivery->CheckItOut();
    if (FrontStackManager* front = FrontStackManager::Instance.Get())
        front->ClearStack();
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money", amount,
        hub != nullptr ? hub->CoinAmount() : 0.0, "DeliveryCustomer", "", engine::FlowReason::Other);
}

void DeliveryCustomerPanel::On2xGetButton()
{
    // Tested before a ticket is spent or an ad is shown, so neither is used up for an order that
    // cannot be paid.
    const DeliveryCustomer* delivery = DeliveryCustomer::Instance.Get();
    if (delivery == nullptr || !delivery->CanCollect())
        return;
    GameManager* hub = GameManager::Instance.Get();
    // A ticket goes before an ad: with 3 left, one is taken, the doubled reward is paid at once
    // and no ad is requested.
    if (hub != nullptr && hub->SkipItAmount() > 0) {
        hub->SetSkipItAmount(hub->SkipItAmount() - 1);
        OnGetButton(true);
        return;
    }
    AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr)
        return;
    // The ad ends at some later time, when the panel may be gone; the callback therefore asks the
    // reference again instead of holding a bare pointer.
    engine::Ref<DeliveryCustomerPanel> self(this);
    ads->ShowRewardedAd(
        [self](const engine::AdReward&, const engine::AdInfo&) {
            if (DeliveryCustomerPanel* panel = self.Get())
                panel->OnGetButton(true);
        },
        "DeliveryCustomer", false);
}

// Closes the popup without touching the order, so a full order can still be collected at the next
// opening.
void DeliveryCustomerPanel::Close()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowDeliveryCustomerPanel(false);
    else
        GetObject().SetActive(false);
}

} // namespace game
