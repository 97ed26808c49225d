/*
 * Turns joystick tilt into a walking character, frame by frame: Update samples the stick, then
 * either shows idle and returns, or turns the object toward the camera-relative direction and
 * moves it through the controller. The controller and camera are looked up once in Awake, and each
 * reference is tested before use, so a missing one only drops its share of the work. StopMovement
 * sets a flag that Update reads as zero speed.
 */
#include "floor/player/CharacterSimpleMove.h"

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "live/shop/ShopManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterSimpleMove);

namespace {

// Drops the height and rescales to length 1, so a tilted camera does not slow the walk: (0, -0.8,
// 0.6) becomes (0, 0, 1). A vector pointing straight up or down gives zero, as it has no level
// direction to normalize.
engine::Vec3 Flat(engine::Vec3 v)
{
    v.y = 0.0f;
    return v.Length() > 0.00001f ? v.Normalized() : engine::Vec3 {};
}

} // namespace

void CharacterSimpleMove::Describe(engine::ComponentType<CharacterSimpleMove>& type)
{
    type.Field("RunSpeed", &CharacterSimpleMove::RunSpeed)
        .Field("rotationSpeed", &CharacterSimpleMove::rotationSpeed)
        .Field("joystick", &CharacterSimpleMove::joystick)
        .Field("anim", &CharacterSimpleMove::anim);
}

void CharacterSimpleMove::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    characterController = GetComponent<engine::CharacterController>();
    mainCamera = engine::Camera::Main();
}

void CharacterSimpleMove::OnDestroy()
{
    Instance.ClearIf(this);
}

bool CharacterSimpleMove::IsPointerUp() const
{
    const engine::Joystick* stick = joystick.Get();
    return stick == nullptr || stick->IsPointerUp();
}

// The `off` names are written last, so a name in both lists ends up false.
void CharacterSimpleMove::SetBools(std::initializer_list<const char*> on, std::initializer_list<const char*> off)
{
    engine::Animator* animator = anim.Get();
    if (animator == nullptr)
        return;
    for (const char* name : on)
        animator->SetBool(name, true);
    for (const char* name : off)
        animator->SetBool(name, false);
}

void CharacterSimpleMove::StopMovement(bool isStopped)
{
    // A release shows idle too; the next Update switches to Walk if the stick is tilted.
    stop = isStopped;
    SetBools({ "Idle" }, { "Walk" });
}

void CharacterSimpleMove::Update()
{
    const engine::Joystick* stick = joystick.Get();
    InputX = stick != nullptr ? stick->Horizontal() : 0.0f;
    InputZ = stick != nullptr ? stick->Vertical() : 0.0f;
    if (engine::Animator* animator = anim.Get())
        animator->SetFloat("WalkSpeed", InputZ * InputZ + InputX * InputX + 0.5f);
    speed = stop ? 0.0f : InputX * InputX + InputZ * InputZ;
    // The speed is a squared length, so 0.01 means a tilt of 0.1. Returning here also skips the
    // turn, gravity and the height clamp below.
    if (speed <= 0.01f) {
        SetBools({ "Idle" }, { "FrontCarryIdle", "Walk", "SkateIdle" });
        return;
    }
    SetBools({ "Walk" }, { "FrontCarryRun", "Idle", "Swim", "SkateRun", "SkateIdle" });
    const engine::Camera* camera = mainCamera.Get();
    const engine::Vec3 forward = camera != nullptr ? Flat(camera->Transform().Forward()) : engine::Vec3 {};
    const engine::Vec3 right = camera != nullptr ? Flat(camera->Transform().Right()) : engine::Vec3 {};
    moveDirection = forward * InputZ + right * InputX;
    const float dt = engine::Time::deltaTime();
    // Without a camera the direction is zero and gives no heading, so the last rotation stays.
    if (moveDirection.SqrLength() > 1e-8f) {
        // The factor is a share of the remaining turn: 10 at a 0.02 s frame covers 0.2 of it.
        Transform().SetRotation(engine::Quat::Slerp(
            Transform().Rotation(), engine::Quat::LookRotation(moveDirection), rotationSpeed * dt));
    }
    // Added after the turn, so that the pull downward does not tilt the heading.
    moveDirection.y += engine::CharacterController::kGravity;
    if (engine::CharacterController* mover = characterController.Get())
        (void)mover->Move(moveDirection * (dt * RunSpeed));
    engine::Vec3 p = Transform().Position();
    if (p.y < 0.0f) {
        p.y = 0.0f;
        Transform().SetPosition(p);
    }
}

void CharacterSimpleMove::InitPet()
{
    if (ShopManager::SelectedPetVersion() == VersionName::None)
        return;
    const ShopManager* shop = ShopManager::instance.Get();
    const ShopItem* item = shop != nullptr ? shop->SelectedPetItem() : nullptr;
    if (item == nullptr || !item->model.IsSet())
        return;
    (void)engine::Instantiate(
        GetWorld(), item->model, nullptr, Transform().Position() + engine::Vec3 { 0, 0, 2 }, engine::Quat {});
}

} // namespace game
