/*
 * Runs a bin whose lid follows the volumes standing in it and which swallows what it is handed.
 * The trigger callbacks keep a list of those volumes, and the lid turns on that list; Take works
 * apart from it and ends in a tween that destroys the object.
 */
#include "promo_scenes/VideoAdTrashBin.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VideoAdTrashBin);

namespace {
constexpr float kLidOpen = -80.0f;
constexpr float kLidSeconds = 0.2f;
constexpr float kJumpHeight = 6.0f;
constexpr float kJumpSeconds = 0.6f;
} // namespace

void VideoAdTrashBin::Describe(engine::ComponentType<VideoAdTrashBin>& type)
{
    type.Field("trashDestination", &VideoAdTrashBin::trashDestination)
        .Field("trashBinLid", &VideoAdTrashBin::trashBinLid);
}

void VideoAdTrashBin::Awake()
{
    // Only y and z are used later; the lid's own x gives way to 0 when it shuts.
    if (const engine::Object* lid = trashBinLid.Get())
        lidStartAngles = lid->LocalRotation().EulerAngles();
}

void VideoAdTrashBin::OnDisable()
{
    // Switched off, the bin hears no more leaving; it starts from an empty, shut state when it comes back.
    inside.clear();
    if (engine::Object* lid = trashBinLid.Get())
        lid->SetLocalRotation(engine::Quat::Euler(0.0f, lidStartAngles.y, lidStartAngles.z));
}

void VideoAdTrashBin::TurnLid(float x)
{
    engine::Tween::LocalRotate(trashBinLid, engine::Vec3 { x, lidStartAngles.y, lidStartAngles.z }, kLidSeconds);
}

void VideoAdTrashBin::OnTriggerEnter(engine::Collider& other)
{
    const bool isKnown = std::any_of(
        inside.begin(), inside.end(), [&](const engine::Ref<engine::Collider>& c) { return c.Get() == &other; });
    // Held once per volume, so InsideCount counts volumes and not enter events.
    if (!isKnown)
        inside.push_back(engine::Ref<engine::Collider>(other));
    TurnLid(kLidOpen);
}

void VideoAdTrashBin::OnTriggerExit(engine::Collider& other)
{
    // A destroyed volume reads null already: it goes with the one that left.
    std::erase_if(inside, [&](const engine::Ref<engine::Collider>& c) { return c.IsNull() || c.Get() == &other; });
    // With two volumes inside, the first to leave keeps the lid open and the second shuts it.
    if (inside.empty())
        TurnLid(0.0f);
}

void VideoAdTrashBin::Take(engine::Object& obj, GiverType giver)
{
    (void)giver;
    // Keeping the world placement lets the jump start where the object was handed over.
    obj.SetParent(&GetObject(), engine::Object::Keep::World);
    const engine::Object* destination = trashDestination.Get();
    const engine::Vec3 to = destination != nullptr ? destination->Position() : Transform().Position();
    // The callback holds a Ref, not a pointer: an object destroyed in mid-jump reads null on
    // landing and is left alone.
    engine::Ref<engine::Object> taken(obj);
    engine::Tween::Jump(obj, to, kJumpHeight, 1, kJumpSeconds).OnComplete(*this, [this, taken] {
        if (engine::Object* landed = taken.Get())
            GetWorld().Destroy(*landed);
    });
}

} // namespace game
