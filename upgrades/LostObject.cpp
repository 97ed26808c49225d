/*
 * Makes a touched object fly to the HUD counter and adds one to the count on arrival. The player's
 * touch starts the flight, and Update then moves the object a fixed step per frame until it
 * arrives and is destroyed. When a RotatorX is present, its enabled state doubles as the flight
 * state, so touch, movement and arrival all go through IsFlying.
 */
#include "upgrades/LostObject.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "floor/misc/RotatorX.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LostObject);

namespace {

// The counter's local space: where the flight ends, and how far it goes each frame.
constexpr engine::Vec3 kFlightTarget { 2800.0f, 4700.0f, 10000.0f };
constexpr float kStep = 500.0f;

} // namespace

void LostObject::Awake()
{
    spinner = engine::Ref<RotatorX>(GetObject().GetComponent<RotatorX>());
}

// With a spinner, isFlying is not consulted: the RotatorX has to start disabled in the scene, and
// enabling it from elsewhere also starts the flight.
bool LostObject::IsFlying() const
{
    const RotatorX* spin = spinner.Get();
    return spin != nullptr ? spin->IsEnabled() : isFlying;
}

void LostObject::OnTriggerEnter(engine::Collider& other)
{
    // Refusing touches during the flight keeps the sound from replaying.
    if (IsFlying() || !other.GetObject().CompareTag("Player"))
        return;
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->lostObject);
    isFlying = true;
    if (RotatorX* spin = spinner.Get())
        spin->SetEnabled(true);
}

void LostObject::Update()
{
    if (!IsFlying())
        return;
    const UIManager* hud = UIManager::Instance.Get();
    // Reparenting happens once, and keeping the world transform avoids a visible jump. From then
    // on the local position is measured in the counter's space, where the target is defined.
    if (engine::Text* counter = hud != nullptr ? hud->lostObjectText.Get() : nullptr;
        counter != nullptr && GetObject().Parent() != &counter->GetObject())
        GetObject().SetParent(&counter->GetObject(), engine::Object::Keep::World);
    const engine::Vec3 at = GetObject().LocalPosition();
    const engine::Vec3 way { kFlightTarget.x - at.x, kFlightTarget.y - at.y, kFlightTarget.z - at.z };
    const float distance = way.Length();
    // Snapping within the last step prevents overshoot and also keeps a zero distance out of the
    // division below.
    if (distance < kStep)
        GetObject().SetLocalPosition(kFlightTarget);
    else
        GetObject().SetLocalPosition({ at.x + way.x / distance * kStep, at.y + way.y / distance * kStep,
            at.z + way.z / distance * kStep });
    // Arrival is judged by z alone. Straight above the target at z 12000, the object passes 11500,
    // 11000 and 10500 and arrives on the fourth frame.
    if (GetObject().LocalPosition().z <= kFlightTarget.z) {
        if (GameManager* game = GameManager::Instance.Get())
            game->SetLostObjectCount(game->LostObjectCount() + 1);
        // Ends the flight state before the removal, so another Update on this object would return
        // early instead of counting twice.
        isFlying = false;
        if (RotatorX* spin = spinner.Get())
            spin->SetEnabled(false);
        GetWorld().Destroy(GetObject());
    }
}

} // namespace game
