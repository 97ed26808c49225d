/*
 * Turns the referenced object to a yaw of -180 degrees one second after a trigger entry, keeping
 * its pitch and roll; the entry handler schedules the turn and Rotate carries it out.
 */
#include "cleaning/BarCleanerRestCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BarCleanerRestCollider);

void BarCleanerRestCollider::Describe(engine::ComponentType<BarCleanerRestCollider>& type)
{
    type.Field("barCleaner", &BarCleanerRestCollider::barCleaner);
    type.Method("Rotate", &BarCleanerRestCollider::Rotate);
}

void BarCleanerRestCollider::OnTriggerEnter(engine::Collider& other)
{
    (void)other;
    Invoke("Rotate", 1.0f, [this] { Rotate(); });
}

void BarCleanerRestCollider::Rotate()
{
    // Looked up when the delay is over, not at the entry, so a reference that is null by then just
    // ends the call.
    engine::Object* cleaner = barCleaner.Get();
    if (cleaner == nullptr)
        return;
    const engine::Vec3 e = cleaner->EulerAngles();
    engine::Tween::Rotate(*cleaner, engine::Vec3 { e.x, -180.0f, e.z }, 0.2f).SetEase(engine::Ease::Linear);
}

} // namespace game
