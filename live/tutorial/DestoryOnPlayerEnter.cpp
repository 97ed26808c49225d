/*
 * Destroys its own object at the first trigger contact tagged Player; the IsAlive check drops
 * another contact that comes while the object is already going.
 */
#include "live/tutorial/DestoryOnPlayerEnter.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DestoryOnPlayerEnter);

void DestoryOnPlayerEnter::Describe(engine::ComponentType<DestoryOnPlayerEnter>& type)
{
    (void)type;
}

void DestoryOnPlayerEnter::OnTriggerEnter(engine::Collider& other)
{
    if (other.CompareTag("Player") && IsAlive())
        GetWorld().Destroy(GetObject());
}

} // namespace game
