/*
 * Writes its label from ticketAmount when enabled; on collect it hands the same number to the
 * HUD's ticket effect, rewrites the HUD counter and destroys itself.
 */
#include "upgrades/TicketPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TicketPanel);

namespace {

constexpr int kMaxTickets = 6;

} // namespace

void TicketPanel::Describe(engine::ComponentType<TicketPanel>& type)
{
    type.Field("ticketAmount", &TicketPanel::ticketAmount).Field("textTicketAmount", &TicketPanel::textTicketAmount);
    type.Method("OnCollectButtonClicked", &TicketPanel::OnCollectButtonClicked);
}

void TicketPanel::OnEnable()
{
    if (engine::Text* label = textTicketAmount.Get())
        label->SetText("x" + std::to_string(ticketAmount));
}

void TicketPanel::OnCollectButtonClicked()
{
    if (UIManager* hud = UIManager::Instance.Get()) {
        hud->UITicketEffect(ticketAmount);
        if (engine::Text* counter = hud->ticketAmountText.Get()) {
            const GameManager* game = GameManager::Instance.Get();
            // The counter shows the wallet, not ticketAmount: a wallet of 4 reads "4/6", and a
            // missing game manager reads "0/6".
            const int tickets = game != nullptr ? game->TicketAmount() : 0;
            counter->SetText(std::to_string(tickets) + "/" + std::to_string(kMaxTickets));
        }
    }
    // Stands outside the HUD check, so the popup goes away even when there is no HUD to update.
    GetWorld().Destroy(GetObject());
}

} // namespace game
