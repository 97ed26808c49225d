/*
 * Arms a delayed destruction of its own object whenever it is enabled.
 */
#include "floor/misc/DestroyOnTime.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DestroyOnTime);

void DestroyOnTime::Describe(engine::ComponentType<DestroyOnTime>& type)
{
    type.Field("destroyTime", &DestroyOnTime::destroyTime);
}

void DestroyOnTime::OnEnable()
{
    // Drops a pending timer so the count restarts: enabled at 0 s and again at 0.6 s, a 1 s delay
    // ends at 1.6 s.
    CancelInvoke("DestroySelf");
    Invoke("DestroySelf", destroyTime, [this] { GetWorld().Destroy(GetObject()); });
}

} // namespace game
