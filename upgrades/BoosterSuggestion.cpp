/*
 * Gives a pickup its limited life and its link to the booster popup. Init sets how long it stays
 * and shows its coins, Update counts the time, and RewardAction passes the offer to the HUD's
 * popup. Both running out of time and being granted end in Remove, which returns the pickup to the
 * meta manager. ResetForNextOffer then readies it for another round.
 */
#include "upgrades/BoosterSuggestion.h"

#include "core/MetaManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "upgrades/BoosterPanel.h"

namespace game {

void BoosterSuggestion::Describe(engine::ComponentType<BoosterSuggestion>& type)
{
    // Scene data keeps "type" for the component's own class, so the booster type goes by another name there.
    type.Field("boosterType", &BoosterSuggestion::type)
        .Field("freeMoneyValue", &BoosterSuggestion::freeMoneyValue)
        .Field("activeSeconds", &BoosterSuggestion::activeSeconds)
        .Field("txtMoneyValue", &BoosterSuggestion::txtMoneyValue);
    type.Method("RewardAction", &BoosterSuggestion::RewardAction);
}
ENGINE_REGISTER_COMPONENT(BoosterSuggestion);

void BoosterSuggestion::Update()
{
    timerTick += engine::Time::deltaTime();
    // The limit itself still counts as alive: with 30 seconds the pickup goes on the first frame
    // whose total is above 30.
    if (timerTick <= static_cast<float>(activeSeconds))
        return;
    Remove();
    if (type == BoosterType::FreeMoney) {
        if (MetaManager* meta = MetaManager::Instance.Get()) {
            meta->freeMoneyIntervalTimer = 0;
            meta->FreeMoneyIsSuggesting = false;
        }
    }
}

void BoosterSuggestion::Init(int suggestionTime)
{
    activeSeconds = suggestionTime;
    engine::Text* money = txtMoneyValue.Get();
    if (money == nullptr)
        return;
    // Hidden first and shown only for a positive amount, so a reused pickup does not keep the sign
    // of its last offer.
    money->GetObject().SetActive(false);
    if (freeMoneyValue > 0) {
        money->GetObject().SetActive(true);
        money->SetText(UIManager::NumberToDisplayText(freeMoneyValue));
    }
}

void BoosterSuggestion::Remove()
{
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->ReturnPickup(*this);
    else
        GetWorld().Destroy(GetObject());
}

void BoosterSuggestion::ResetForNextOffer()
{
    freeMoneyValue = 0;
    timerTick = 0.0f;
    // Runs after the coins are cleared, so Init hides the sign; passing activeSeconds back in
    // keeps the duration unchanged.
    Init(activeSeconds);
}

void BoosterSuggestion::RewardAction()
{
    UIManager* hud = UIManager::Instance.Get();
    if (hud == nullptr)
        return;
    if (BoosterPanel* panel = hud->boosterPanel.Get())
        panel->Init(engine::Ref<engine::Object>(&GetObject()), type, freeMoneyValue);
}

} // namespace game
