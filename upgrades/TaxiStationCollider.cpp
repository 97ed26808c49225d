/*
 * Passes the player's entry and exit on to the HUD as OpenMap(true) and OpenMap(false); other
 * colliders, or a missing HUD, leave the map as it is.
 */
#include "upgrades/TaxiStationCollider.h"

#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaxiStationCollider);

void TaxiStationCollider::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetObject().CompareTag("Player"))
        return;
    if (UIManager* hud = UIManager::Instance.Get())
        hud->OpenMap(true);
}

void TaxiStationCollider::OnTriggerExit(engine::Collider& other)
{
    if (!other.GetObject().CompareTag("Player"))
        return;
    if (UIManager* hud = UIManager::Instance.Get())
        hud->OpenMap(false);
}

} // namespace game
