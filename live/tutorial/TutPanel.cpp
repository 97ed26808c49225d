/*
 * Queues the referenced panel as a popup whenever the component is enabled. Without a HUD or a
 * panel the request is dropped until the next enable.
 */
#include "live/tutorial/TutPanel.h"

#include "core/Popup.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutPanel);

void TutPanel::Describe(engine::ComponentType<TutPanel>& type)
{
    type.Field("panel", &TutPanel::panel);
}

void TutPanel::OnEnable()
{
    UIManager* hud = UIManager::Instance.Get();
    if (hud != nullptr && panel.Get() != nullptr)
        hud->AddToPopupQ(Popup(panel, false, true));
}

} // namespace game
