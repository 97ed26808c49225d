/*
 * Opens the clean bot's view and queues it on the HUD when the player enters the trigger, and
 * hides it again when the player leaves.
 */
#include "upgrades/CleanBotUpgradeStation.h"

#include <string_view>

#include "core/Popup.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanBotUpgradeStation);

namespace {

constexpr std::string_view kPlayerTag = "Player";

} // namespace

void CleanBotUpgradeStation::Describe(engine::ComponentType<CleanBotUpgradeStation>& type)
{
    type.Field("cleanBotUpgradePanel", &CleanBotUpgradeStation::cleanBotUpgradePanel);
}

void CleanBotUpgradeStation::OnTriggerEnter(engine::Collider& other)
{
    engine::Object* panel = cleanBotUpgradePanel.Get();
    UIManager* hud = UIManager::Instance.Get();
    if (!other.CompareTag(kPlayerTag) || panel == nullptr || hud == nullptr)
        return;
    // Reached only with the player, a panel and a HUD, so no click is heard when nothing can open.
    upgrade_track::PlayClick();
    panel->SetActive(true);
    hud->AddToPopupQ(Popup(engine::Ref<engine::Object>(*panel), true, true));
}

void CleanBotUpgradeStation::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag(kPlayerTag))
        return;
    // Hiding needs only the panel, so it works even when the HUD is already gone.
    if (engine::Object* panel = cleanBotUpgradePanel.Get())
        panel->SetActive(false);
}

} // namespace game
