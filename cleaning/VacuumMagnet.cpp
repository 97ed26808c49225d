/*
 * Collects loose trash bodies as they enter the trigger, then pulls, shrinks and finally destroys
 * them in the physics step. OnTriggerEnter filters and lists a body without a deadline;
 * FixedUpdate sets the deadline at the first pull and acts on it later.
 */
#include "cleaning/VacuumMagnet.h"

#include <initializer_list>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RecordType.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VacuumMagnet);

bool IsLooseTrash(const engine::Object& object, const std::string& trashTag, int trashLayer)
{
    // The excluded tags are tested first, so an object on the trash layer is still refused when it
    // carries one of them.
    for (const char* tag : { "Player", "PlayerRoot", "StackFront", "Swimmer", "Magnet" }) {
        if (object.CompareTag(tag))
            return false;
    }
    if (object.GetComponentInParent<CharacterMovement>() != nullptr)
        return false;
    const bool byTag = !trashTag.empty() && object.CompareTag(trashTag);
    const bool byLayer = trashLayer >= 0 && object.Layer() == trashLayer;
    return byTag || byLayer;
}

void VacuumMagnet::Describe(engine::ComponentType<VacuumMagnet>& type)
{
    type.Field("vacuumForce", &VacuumMagnet::vacuumForce)
        .Field("trashTarget", &VacuumMagnet::trashTarget)
        .Field("trashScaleFactor", &VacuumMagnet::trashScaleFactor)
        .Field("trashTag", &VacuumMagnet::trashTag)
        .Field("trashLayer", &VacuumMagnet::trashLayer);
}

void VacuumMagnet::OnTriggerEnter(engine::Collider& other)
{
    engine::Rigidbody* body = other.AttachedRigidbody();
    // The test looks at the body's object, not the collider's, because FixedUpdate scales and
    // destroys the body's object.
    if (body == nullptr || !IsLooseTrash(body->GetObject(), trashTag, trashLayer))
        return;
    affectedTrashObjects.push_back({ engine::Ref<engine::Rigidbody>(body), -1.0 });
}

void VacuumMagnet::FixedUpdate()
{
    if (affectedTrashObjects.empty())
        return;
    const float step = engine::Time::fixedDeltaTime();
    const double now = engine::Time::timeAsDouble();
    const engine::Object* nozzle = trashTarget.Get();
    const engine::Vec3 target = nozzle != nullptr ? nozzle->Position() : GetObject().Position();
    // A factor of 1.05 multiplies the scale by about 0.952 per step; zero or a negative factor
    // keeps the size and avoids a division by zero.
    const float shrink = trashScaleFactor > 0.0f ? 1.0f / trashScaleFactor : 1.0f;
    for (Pulled& pulled : affectedTrashObjects) {
        engine::Rigidbody* body = pulled.body.Get();
        if (body == nullptr)
            continue;
        engine::Object& piece = body->GetObject();
        body->AddForce((target - piece.Position()) * (vacuumForce * step));
        piece.SetLocalScale(piece.LocalScale() * shrink);
        // The small tolerance absorbs rounding in the summed step times, which could otherwise
        // delay the removal by one step.
        if (pulled.destroyAt < 0.0)
            pulled.destroyAt = now + kDestroyAfter;
        else if (now >= pulled.destroyAt - 1e-9)
            GetWorld().Destroy(piece);
    }
}

} // namespace game
