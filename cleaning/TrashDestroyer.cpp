/*
 * Destroys loose trash that enters its trigger and, at the first catch, schedules its own removal.
 */
#include "cleaning/TrashDestroyer.h"

#include "cleaning/VacuumMagnet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashDestroyer);

void TrashDestroyer::Describe(engine::ComponentType<TrashDestroyer>& type)
{
    type.Field("trashTag", &TrashDestroyer::trashTag).Field("trashLayer", &TrashDestroyer::trashLayer);
}

void TrashDestroyer::OnTriggerEnter(engine::Collider& other)
{
    engine::Object& touched = other.GetObject();
    // The collider may sit on a child of the piece, so the object holding the rigidbody is the one
    // tested and destroyed.
    engine::Rigidbody* body = other.AttachedRigidbody();
    engine::Object& piece = body != nullptr ? body->GetObject() : touched;
    if (!IsLooseTrash(piece, trashTag, trashLayer))
        return;
    GetWorld().Destroy(piece);
    // Later catches still destroy their piece but must not schedule the removal again.
    if (isLeaving)
        return;
    isLeaving = true;
    Invoke("DestroySelf", kSelfDestroyAfter, [this] { GetWorld().Destroy(GetObject()); });
}

} // namespace game
