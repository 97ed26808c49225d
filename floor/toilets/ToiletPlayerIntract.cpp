/*
 * Links the ring's completion to a washed flag: CallService activates the ring, and completing it
 * sets the flag and deactivates the ring again.
 */
#include "floor/toilets/ToiletPlayerIntract.h"

#include "engine/scene/ComponentRegistry.h"
#include "floor/toilets/PlayerActionIntract.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ToiletPlayerIntract);

void ToiletPlayerIntract::Describe(engine::ComponentType<ToiletPlayerIntract>& type)
{
    type.Field("actionIntract", &ToiletPlayerIntract::actionIntract);
    type.Method("CallService", &ToiletPlayerIntract::CallService);
}

void ToiletPlayerIntract::Awake()
{
    if (PlayerActionIntract* ring = actionIntract.Get()) {
        completed = Subscribe(ring->ActionCompleted,
            [this] {
                ToiletIsWashed = true;
                // The ring does not clear its active flag itself on completing.
                if (PlayerActionIntract* r = actionIntract.Get())
                    r->SetIntractActive(false);
            });
    }
}

void ToiletPlayerIntract::OnDestroy()
{
    // The handler captures a bare this, so it must not outlive the component.
    if (PlayerActionIntract* ring = actionIntract.Get())
        ring->ActionCompleted.Unsubscribe(completed);
}

void ToiletPlayerIntract::CallService()
{
    if (PlayerActionIntract* ring = actionIntract.Get())
        ring->Activate();
}

} // namespace game
