/*
 * Shows one set of buy buttons when the player's collider enters the spot and hides it on leaving
 * or when the spot is disabled; other colliders are ignored.
 */
#include "upgrades/ProducerUpgradeStand.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ProducerUpgradeStand);

namespace {

constexpr std::string_view kPlayerTag = "Player";

} // namespace

void ProducerUpgradeStand::Describe(engine::ComponentType<ProducerUpgradeStand>& type)
{
    type.Field("buttons", &ProducerUpgradeStand::buttons);
}

void ProducerUpgradeStand::OnDisable()
{
    // The spot hides under a player who bought the last level: no exit comes then.
    if (engine::Object* shown = buttons.Get())
        shown->SetActive(false);
}

void ProducerUpgradeStand::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag(kPlayerTag))
        return;
    // The click is played only when there are buttons to show, so a spot without them stays
    // silent. It sounds on entry alone, not on leaving.
    if (engine::Object* shown = buttons.Get()) {
        upgrade_track::PlayClick();
        shown->SetActive(true);
    }
}

void ProducerUpgradeStand::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag(kPlayerTag))
        return;
    if (engine::Object* shown = buttons.Get())
        shown->SetActive(false);
}

} // namespace game
