/*
 * Makes a zone the current one in MetaManager when a collider on one of the contact layers enters
 * the volume.
 */
#include "floor/blocks/ZoneCollider.h"

#include "core/MetaManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZoneCollider);

void ZoneCollider::Describe(engine::ComponentType<ZoneCollider>& type)
{
    type.Field("currentZone", &ZoneCollider::currentZone).Field("contactLayers", &ZoneCollider::contactLayers);
}

void ZoneCollider::OnTriggerEnter(engine::Collider& other)
{
    if ((contactLayers & engine::LayerBit(other.Layer())) == 0)
        return;
    // Nothing here resets it on leaving, so the last volume entered counts.
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->PlayerCurrentZone = currentZone;
}

} // namespace game
