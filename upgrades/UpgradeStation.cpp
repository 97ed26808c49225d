/*
 * Turns the player's entering and leaving of a trigger volume into showing and hiding the HUD's
 * upgrade popup.
 */
#include "upgrades/UpgradeStation.h"

#include <string_view>

#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradeStation);

namespace {

constexpr std::string_view kPlayerTag = "Player";

} // namespace

void UpgradeStation::OnTriggerEnter(engine::Collider& other)
{
    // Other colliders that cross the volume must not open the popup; the exit test mirrors this
    // one.
    if (!other.CompareTag(kPlayerTag))
        return;
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowUpgradePopup();
}

void UpgradeStation::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag(kPlayerTag))
        return;
    if (UIManager* hud = UIManager::Instance.Get())
        hud->HideUpgradePopup();
}

} // namespace game
