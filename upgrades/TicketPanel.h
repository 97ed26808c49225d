#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The ticket popup the HUD makes from a template: it shows a number of tickets and, when collected, flies a ticket
// to the HUD's ticket counter, which shows the wallet out of 6. It does not change the wallet.
class TicketPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TicketPanel>& type);

    void OnEnable() override;

    void OnCollectButtonClicked();

    int ticketAmount = 1;                       // Tickets shown, set on the template.
    engine::Ref<engine::Text> textTicketAmount; // Shows "x" and the number; may be null.
};

} // namespace game
