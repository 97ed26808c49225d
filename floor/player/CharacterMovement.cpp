/*
 * Drives the player: reads the stick or the keys, walks and turns the character relative to the
 * camera, picks its animation, and hosts its skin, pet, washing machines, breath and guide arrow.
 * Update reads input, then moves the character or falls back to idle. Standing still has two
 * independent sources, the holds combined into stop and the breath's underwaterStop, and either is
 * enough. InitSkin can replace the animator, so code that animates reads anim afresh and SetBools
 * refreshes its ids. The guide arrow runs apart from Update, in the ShowTargets routine started by
 * Start.
 */
#include "floor/player/CharacterMovement.h"

#include <initializer_list>
#include <iterator>
#include <string_view>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/IndicatorTarget.h"
#include "floor/player/DirectionIndicator.h"
#include "floor/stacks/FrontStackManager.h"
#include "floor/player/KeyboardMove.h"
#include "floor/stacks/StackManager.h"
#include "floor/player/TouchManager.h"
#include "live/shop/ShopManager.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "upgrades/UpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterMovement);

namespace {

constexpr float kMoveThreshold = 0.01f;      // Squared input length at or below which the character stands.
constexpr float kWaterSpeedFactor = 0.7f;
constexpr float kArrowMinDistance = 5.0f;    // Horizontal units within which the guide arrow hides.
constexpr double kTargetProcessDelay = 0.5;  // Seconds between two passes of the guide arrow.
constexpr float kCelebrationSeconds = 2.0f;
constexpr float kMachineShowSeconds = 0.3f;

// One bit per holder: value 0 gives 1, value 3 gives 8. Holder values have to stay below 32 to fit
// the mask.
constexpr uint32_t Bit(MovementHold holder)
{
    return 1u << static_cast<unsigned>(holder);
}

// A camera axis flattened onto the ground; zero when it has no horizontal part.
engine::Vec3 Flat(engine::Vec3 v)
{
    // A camera looking down with a forward of (0, -0.6, 0.8) gives (0, 0, 1): without normalizing,
    // the tilt would slow the walk.
    v.y = 0.0f;
    return v.Length() > 0.00001f ? v.Normalized() : engine::Vec3 {};
}

} // namespace

void CharacterMovement::Describe(engine::ComponentType<CharacterMovement>& type)
{
    type.Field("rotationSpeed", &CharacterMovement::rotationSpeed)
        .Field("anim", &CharacterMovement::anim)
        .Field("foam", &CharacterMovement::foam)
        .Field("directionIndicator", &CharacterMovement::directionIndicator)
        .Field("skate", &CharacterMovement::skate)
        .Field("magnet", &CharacterMovement::magnet)
        .Field("skinParent", &CharacterMovement::skinParent)
        .Field("dumbellVFX", &CharacterMovement::dumbellVFX)
        .Field("speedMultiplier", &CharacterMovement::speedMultiplier)
        .Field("smokeTrail", &CharacterMovement::smokeTrail)
        .Field("moneyTrail", &CharacterMovement::moneyTrail)
        .Field("useKeyboard", &CharacterMovement::useKeyboard)
        .Field("initSkin", &CharacterMovement::initSkin)
        .Field("soapMachine", &CharacterMovement::soapMachine)
        .Field("dryMachine", &CharacterMovement::dryMachine);
    type.Method("DeactiveStopMovement", &CharacterMovement::DeactiveStopMovement)
        .Method("InitSkin", &CharacterMovement::InitSkin)
        .Method("CheckIfPlayerUpgraded", &CharacterMovement::CheckIfPlayerUpgraded)
        .Method("GoToNextAreaAnimation", &CharacterMovement::GoToNextAreaAnimation)
        .Method("AttackAnimation", &CharacterMovement::AttackAnimation);
}

void CharacterMovement::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    characterController = GetComponent<engine::CharacterController>();
    upgradeManager = GetComponent<UpgradeManager>();
    mainCamera = engine::Camera::Main();
    tutorialTargets.clear();
}

void CharacterMovement::Start()
{
    if (TouchManager* touch = TouchManager::Instance())
        mouseUpHandler = Subscribe(touch->MouseUpAction, [] { });
    if (initSkin)
        InitSkin();
    InitPet();
    // The list is filled before the routine starts, so its first pass already sees the scene's
    // markers.
    CalculateTutorialTargets();
    StartRoutine(ShowTargets());
}

void CharacterMovement::OnDestroy()
{
    if (TouchManager* touch = TouchManager::Instance(); touch != nullptr && mouseUpHandler)
        touch->MouseUpAction.Unsubscribe(mouseUpHandler);
    Instance.ClearIf(this);
}

// Input and movement.

bool CharacterMovement::ReadInput()
{
    const GameManager* game = GameManager::Instance.Get();
    const engine::Joystick* joystick = game != nullptr ? game->Joystick.Get() : nullptr;
    if (joystick == nullptr)
        return false;
    InputX = joystick->Horizontal();
    InputZ = joystick->Vertical();
    const KeyboardMove* keys = KeyboardMove::Instance.Get();
    if (keys == nullptr)
        return true;
    // With useKeyboard on, the keys replace the stick entirely, even when they are at zero, and
    // the popup test below does not apply.
    if (useKeyboard) {
        InputX = keys->Vec.x;
        InputZ = keys->Vec.z;
        return true;
    }
    // The desktop's keys stand in for the finger while it is lifted; a popup that freezes the finger freezes them.
    const bool keysHeld = keys->Vec.x != 0.0f || keys->Vec.z != 0.0f;
    const UIManager* hud = UIManager::Instance.Get();
    const bool popupHolds = hud != nullptr && hud->StopPlayerMovement();
    if (keysHeld && joystick->IsPointerUp() && !popupHolds) {
        InputX = keys->Vec.x;
        InputZ = keys->Vec.z;
    }
    return true;
}

void CharacterMovement::Update()
{
    if (!ReadInput())
        return;
    // This is the squared length, not a speed: a stick at (0.6, 0.8) gives 1. The animator gets
    // 0.5 more, so its WalkSpeed stays at 0.5 when the stick is centred.
    speed = InputX * InputX + InputZ * InputZ;
    if (engine::Animator* animator = anim.Get())
        animator->SetFloat("WalkSpeed", speed + 0.5f);
    const GameManager* game = GameManager::Instance.Get();
    // At the end of an area the method leaves before choosing an animation, so the animator bools
    // last set stay as they are.
    if (game != nullptr && game->EndArea) {
        if (engine::Object* f = foam.Get())
            f->SetActive(false);
        return;
    }
    if (stop || underwaterStop) {
        speed = 0.0f;
    } else {
        speed = InputX * InputX + InputZ * InputZ;
        // A deflection of 0.09 squares to 0.0081 and stands; 0.2 squares to 0.04 and walks.
        if (speed > kMoveThreshold) {
            SetMovingAnimation();
            PlayerMoveAndRotate();
            return;
        }
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->StopFootStep();
    SetIdleAnimation();
}

// Sets the bools in on, then clears those in off, so a bool in both ends up false. Bools in
// neither list keep their value, which is why callers name the states they may be leaving.
void CharacterMovement::SetBools(std::initializer_list<MoveBool> on, std::initializer_list<MoveBool> off)
{
    static constexpr std::string_view kNames[] = { "Walk", "Walk_Carry", "SkateRun", "SkateIdle", "FrontCarryRun",
        "FrontCarryIdle", "Idle" };
    // This checks the number of names, not their order: kNames must follow the order of MoveBool,
    // or a state would drive the wrong parameter.
    static_assert(std::size(kNames) == static_cast<size_t>(MoveBool::Count));
    engine::Animator* animator = anim.Get();
    if (animator == nullptr)
        return;
    // Names are looked up once per animator, not every frame.
    if (!(moveBoolsOf == anim)) {
        for (size_t i = 0; i < moveBoolIds.size(); ++i)
            moveBoolIds[i] = animator->ParameterId(kNames[i]);
        moveBoolsOf = anim;
    }
    for (MoveBool b : on)
        animator->SetBool(moveBoolIds[static_cast<size_t>(b)], true);
    for (MoveBool b : off)
        animator->SetBool(moveBoolIds[static_cast<size_t>(b)], false);
}

bool CharacterMovement::CarriesInFront() const
{
    const FrontStackManager* front = FrontStackManager::Instance.Get();
    const StackManager* stack = StackManager::Instance();
    // Washing counts as carrying, so the front-carry poses show even with an empty front stack.
    return (front != nullptr && front->GetCurrentStackCount() >= 1) || (stack != nullptr && stack->IsWashingEnabled);
}

void CharacterMovement::SetMovingAnimation()
{
    const MetaManager* meta = MetaManager::Instance.Get();
    const StackManager* stack = StackManager::Instance();
    AudioManager* audio = AudioManager::Instance.Get();
    // The speed booster comes first and returns early, so skating asks for no footstep sound.
    if (meta != nullptr && meta->PlayerSpeedMultiplier > 1.0f) {
        SetBools({ MoveBool::SkateRun }, { MoveBool::Walk, MoveBool::WalkCarry });
        return;
    }
    if (stack != nullptr && stack->IsVacuumEnabled)
        SetBools({ MoveBool::WalkCarry }, { MoveBool::Walk });
    else if (CarriesInFront())
        SetBools({ MoveBool::FrontCarryRun }, { MoveBool::FrontCarryIdle, MoveBool::Walk, MoveBool::Idle });
    else
        SetBools({ MoveBool::Walk },
            { MoveBool::WalkCarry, MoveBool::FrontCarryRun, MoveBool::Idle, MoveBool::SkateRun, MoveBool::SkateIdle });
    if (audio != nullptr)
        audio->PlayFootstep();
}

void CharacterMovement::SetIdleAnimation()
{
    const MetaManager* meta = MetaManager::Instance.Get();
    const StackManager* stack = StackManager::Instance();
    // Cleaning is tested before the booster here, while the moving case tests the booster first: a
    // boosted player who stops in cleaning mode gets Idle, not SkateIdle.
    if (stack != nullptr && stack->InCleaningMode)
        SetBools(
            { MoveBool::Idle }, { MoveBool::Walk, MoveBool::WalkCarry, MoveBool::FrontCarryRun, MoveBool::SkateIdle });
    else if (meta != nullptr && meta->PlayerSpeedMultiplier > 1.0f)
        SetBools({ MoveBool::SkateIdle }, { MoveBool::SkateRun, MoveBool::Idle });
    else if (CarriesInFront())
        SetBools({ MoveBool::FrontCarryIdle }, { MoveBool::FrontCarryRun, MoveBool::Idle });
    else
        SetBools({ MoveBool::Idle },
            { MoveBool::WalkCarry, MoveBool::FrontCarryIdle, MoveBool::FrontCarryRun, MoveBool::Walk,
                MoveBool::SkateIdle });
}

void CharacterMovement::PlayerMoveAndRotate()
{
    const GameManager* game = GameManager::Instance.Get();
    if (stop || underwaterStop || (game != nullptr && game->EndArea))
        return;
    if (!ReadInput())
        return;
    engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) {
        // The camera may have been made after the player; look once more.
        mainCamera = engine::Camera::Main();
        camera = mainCamera.Get();
    }
    engine::Vec3 forward;
    engine::Vec3 right;
    if (camera != nullptr) {
        forward = Flat(camera->Transform().Forward());
        right = Flat(camera->Transform().Right());
    }
    // The input is not normalized, so half a stick gives a vector of half length and half the
    // speed.
    moveDirection = forward * InputZ + right * InputX;
    const float dt = engine::Time::deltaTime();
    // Turning uses the level direction, before gravity is added, so the character stays upright. A
    // zero vector has no direction to look in and is skipped.
    if (moveDirection.SqrLength() > 1e-8f) {
        const engine::Quat look = engine::Quat::LookRotation(moveDirection);
        // Covers a share of the remaining turn per frame: at a rotationSpeed of 10 and a frame of
        // 0.02 s, a fifth of it.
        Transform().SetRotation(engine::Quat::Slerp(Transform().Rotation(), look, rotationSpeed * dt));
    }
    // moveDirection is rebuilt on each call, so gravity is a steady pull and does not build up.
    moveDirection.y += engine::CharacterController::kGravity;
    float s = RunSpeed();
    if (inWater)
        s *= kWaterSpeedFactor;
    if (engine::CharacterController* mover = characterController.Get())
        (void)mover->Move(moveDirection * (dt * s));
    else
        Transform().Translate(moveDirection * (dt * s));
    engine::Vec3 p = Transform().Position();
    // Ground level is 0; the downward pull above could otherwise carry the character below it.
    if (p.y < 0.0f) {
        p.y = 0.0f;
        Transform().SetPosition(p);
    }
}

float CharacterMovement::RunSpeed() const
{
    const UpgradeManager* upgrades = upgradeManager.Get();
    const float stat = upgrades != nullptr ? upgrades->Speed() : RemoteConfigManager::PlayerBaseSpeed();
    float cleaning = 1.0f;
    const StackManager* stack = StackManager::Instance();
    const CleanBotUpgradeManager* cleanBot = CleanBotUpgradeManager::Instance.Get();
    if (stack != nullptr && stack->InCleaningMode && cleanBot != nullptr)
        cleaning = cleanBot->ManualSpeedMultiplier();
    const MetaManager* meta = MetaManager::Instance.Get();
    const float booster = meta != nullptr ? meta->PlayerSpeedMultiplier : 1.0f;
    // The booster and the cleaning bonus don't stack; the larger counts. With a stat of 5, a
    // booster of 1.5, a cleaning bonus of 1.2, a skin of 1.1 and a speedMultiplier of 1 the result
    // is 5 * 1.5 * 1.1 = 8.25.
    const float larger = booster > cleaning ? booster : cleaning;
    float skin = 1.0f;
    if (const ShopManager* shop = ShopManager::instance.Get()) {
        if (const ShopItem* item = shop->SelectedSkinItem())
            skin = item->speedMultiplier;
    }
    return stat * larger * skin * speedMultiplier;
}

bool CharacterMovement::IsPointerUp() const
{
    const GameManager* game = GameManager::Instance.Get();
    const engine::Joystick* joystick = game != nullptr ? game->Joystick.Get() : nullptr;
    return joystick == nullptr || joystick->IsPointerUp();
}

// Holding still.

bool CharacterMovement::IsHeldBy(MovementHold holder) const
{
    return (holds & Bit(holder)) != 0;
}

// Each holder owns one bit, so releasing one doesn't free a player another still holds: with
// SoapMachine and UpgradeCelebration both set, ending the celebration leaves stop true. Holding
// twice equals holding once, and releasing an absent hold changes nothing in the mask.
void CharacterMovement::StopMovement(bool isStopped, MovementHold holder)
{
    if (isStopped)
        holds |= Bit(holder);
    else
        holds &= ~Bit(holder);
    // stop is derived from the mask here, so a change to holds made elsewhere would leave it out
    // of date.
    stop = holds != 0;
    SetBools({ MoveBool::Idle }, { MoveBool::Walk });
}

void CharacterMovement::DeactiveStopMovement()
{
    StopMovement(false, MovementHold::UpgradeCelebration);
}

void CharacterMovement::CheckIfPlayerUpgraded()
{
    UpgradeManager* upgrades = upgradeManager.Get();
    if (upgrades == nullptr || !upgrades->IsUpgraded)
        return;
    StopMovement(true, MovementHold::UpgradeCelebration);
    // Cleared at once, so one upgrade is celebrated once however often this is called.
    upgrades->IsUpgraded = false;
    if (engine::Animator* animator = anim.Get())
        animator->SetTrigger("Upgrade");
    if (engine::ParticleSystem* effect = upgrades->upgradeVFX.Get())
        effect->Play();
    // A second upgrade restarts the wait: celebrated at 0 s and 1.5 s, the player is released at
    // 3.5 s, not at 2 s.
    CancelInvoke("DeactiveStopMovement");
    Invoke("DeactiveStopMovement", kCelebrationSeconds, [this] { DeactiveStopMovement(); });
}

// Skin, pet, trails and machines.

void CharacterMovement::InitSkin()
{
    engine::Object* holder = skinParent.Get();
    const ShopManager* shop = ShopManager::instance.Get();
    const ShopItem* item = shop != nullptr ? shop->SelectedSkinItem() : nullptr;
    // Without a skin to wear the character keeps the body it has, rather than walking on invisible.
    if (holder == nullptr || item == nullptr || !item->model.IsSet())
        return;
    // A copy of the list, since destroying children may change the holder's own.
    const std::vector<engine::Object*> old = holder->Children();
    for (engine::Object* child : old)
        GetWorld().Destroy(*child);
    engine::Object* model = engine::Instantiate(GetWorld(), item->model, holder);
    if (model == nullptr)
        return;
    model->SetLocalPosition({});
    model->SetLocalRotation(engine::Quat {});
    // anim has to point into the new model, because the old body and any animator on it are gone.
    if (engine::Animator* animator = model->GetComponentInChildren<engine::Animator>(true))
        anim = animator;
}

void CharacterMovement::InitPet()
{
    if (ShopManager::SelectedPetVersion() == VersionName::None)
        return;
    const ShopManager* shop = ShopManager::instance.Get();
    const ShopItem* item = shop != nullptr ? shop->SelectedPetItem() : nullptr;
    if (item == nullptr || !item->model.IsSet())
        return;
    const GameManager* game = GameManager::Instance.Get();
    engine::Object* parent = game != nullptr ? game->petParent.Get() : nullptr;
    (void)engine::Instantiate(GetWorld(), item->model, parent,
        Transform().Position() + engine::Vec3 { 0, 0, 2 }, engine::Quat {});
}

void CharacterMovement::ActiveMoneyTrail(bool active)
{
    if (engine::ParticleSystem* money = moneyTrail.Get())
        money->GetObject().SetActive(active);
    if (engine::ParticleSystem* smoke = smokeTrail.Get())
        smoke->GetObject().SetActive(!active);
}

// Shows the machine and grows it to full size; its sound starts when the tween ends, 0.3 s later.
// releaseAfter picks which hold is released then.
void CharacterMovement::ShowMachine(engine::Object& machine, bool releaseAfter, const char* clip)
{
    machine.SetActive(true);
    // The tween runs on the machine, so the player is reached through a Ref that is tested before
    // use.
    engine::Ref<CharacterMovement> self(this);
    // Copied because the callback runs later, when the caller's pointer may no longer be valid.
    const std::string clipName = clip;
    const MovementHold holder = releaseAfter ? MovementHold::SoapMachine : MovementHold::DryMachine;
    engine::Tween::Scale(machine, 1.0f, kMachineShowSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, holder, clipName] {
            if (CharacterMovement* player = self.Get())
                player->StopMovement(false, holder);
            if (AudioManager* audio = AudioManager::Instance.Get())
                audio->PlayVacuum(clipName);
        });
}

void CharacterMovement::ActiveSoapMachine()
{
    StopMovement(true, MovementHold::SoapMachine);
    // These flags also steer other methods: RunSpeed takes the cleaning bonus when InCleaningMode
    // is set, and CarriesInFront reads IsWashingEnabled.
    if (StackManager* stack = StackManager::Instance()) {
        stack->InCleaningMode = true;
        stack->IsWashingEnabled = true;
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->StopVacuum();
    // With no machine there is no tween to end the hold, so it is released here; otherwise the
    // player would stay stuck.
    if (engine::Object* machine = soapMachine.Get())
        ShowMachine(*machine, true, "soaping");
    else
        StopMovement(false, MovementHold::SoapMachine);
}

void CharacterMovement::ActiveDryMachine()
{
    if (StackManager* stack = StackManager::Instance()) {
        stack->InCleaningMode = true;
        stack->IsWashingEnabled = true;
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->StopVacuum();
    // The drying machine does not hold the player, so its end releases only its own (absent) hold: a camera tour
    // under way keeps the player still.
    if (engine::Object* machine = dryMachine.Get())
        ShowMachine(*machine, false, "drying");
}

void CharacterMovement::DeactiveSoapMachine()
{
    if (engine::Object* machine = soapMachine.Get())
        machine->SetActive(false);
    // Both machines share these flags, so hide the old machine before starting the next; the other
    // order would end with washing off.
    if (StackManager* stack = StackManager::Instance()) {
        stack->InCleaningMode = false;
        stack->IsWashingEnabled = false;
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->StopVacuum();
}

void CharacterMovement::DeactiveDryMachine()
{
    if (engine::Object* machine = dryMachine.Get())
        machine->SetActive(false);
    if (StackManager* stack = StackManager::Instance()) {
        stack->InCleaningMode = false;
        stack->IsWashingEnabled = false;
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->StopVacuum();
}

void CharacterMovement::AttackAnimation()
{
    if (engine::Animator* animator = anim.Get())
        animator->SetTrigger("Attack");
}

void CharacterMovement::GoToNextAreaAnimation()
{
    if (engine::Animator* animator = anim.Get())
        animator->SetBool("NextArea", true);
}

// Breath under water.

void CharacterMovement::IncreaseUnderWaterProgress()
{
    // Time adds up until it passes the maximum, then the player is stopped. The last step may
    // overshoot a little, so the ratio sent to the HUD can be slightly above 1.
    if (underWaterTimer > UnderWaterMaxTime) {
        underwaterStop = true;
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->PlaySFX("breathe");
    } else {
        underWaterTimer += engine::Time::deltaTime();
    }
    if (UIManager* hud = UIManager::Instance.Get())
        hud->UpdateUnderWaterProgress(underWaterTimer / UnderWaterMaxTime);
}

// Breath returns at twice the rate it is used: 10 s under water take 5 s to recover.
// underwaterStop clears when the timer is back at 0, not when it drops below the maximum, so a
// player out of breath waits for the whole recovery.
void CharacterMovement::DecreaseUnderWaterProgress()
{
    if (underWaterTimer <= 0.0f)
        underwaterStop = false;
    else
        underWaterTimer -= 2.0f * engine::Time::deltaTime();
    if (UIManager* hud = UIManager::Instance.Get())
        hud->UpdateUnderWaterProgress(underWaterTimer / UnderWaterMaxTime);
}

// The guide arrow.

void CharacterMovement::CalculateTutorialTargets()
{
    tutorialTargets.clear();
    for (engine::IndicatorTarget* marker : GetWorld().FindAll<engine::IndicatorTarget>(true))
        tutorialTargets.emplace_back(marker);
}

void CharacterMovement::AddToTutorialTargets(engine::IndicatorTarget* target)
{
    if (target == nullptr)
        return;
    for (const engine::Ref<engine::IndicatorTarget>& listed : tutorialTargets) {
        if (listed.Get() == target)
            return;
    }
    tutorialTargets.emplace_back(target);
}

void CharacterMovement::ShowDirectionIndicator(engine::Vec3 target)
{
    DirectionIndicator* arrow = directionIndicator.Get();
    if (arrow == nullptr)
        return;
    arrow->target = target;
    const engine::Vec3 p = Transform().Position();
    const float dx = target.x - p.x;
    const float dz = target.z - p.z;
    // Compared as squares and without height: offsets of 3 and 4 give 25, which is not above 25,
    // so the arrow hides; 4 and 4 give 32 and it shows.
    arrow->GetObject().SetActive(dx * dx + dz * dz > kArrowMinDistance * kArrowMinDistance);
}

void CharacterMovement::HideDirectioinIndicator()
{
    if (DirectionIndicator* arrow = directionIndicator.Get())
        arrow->GetObject().SetActive(false);
}

engine::Routine CharacterMovement::ShowTargets()
{
    while (true) {
        tutTargetFound = false;
        // The first active marker in list order wins, not the nearest. The loop doesn't suspend,
        // so the list can grow between passes without upsetting the iteration.
        for (const engine::Ref<engine::IndicatorTarget>& ref : tutorialTargets) {
            const engine::IndicatorTarget* marker = ref.Get();
            if (marker == nullptr || !marker->GetObject().ActiveInHierarchy())
                continue;
            ShowDirectionIndicator(marker->Transform().Position());
            tutTargetFound = true;
            break;
        }
        if (!tutTargetFound)
            HideDirectioinIndicator();
        // The arrow's target and visibility are therefore refreshed about twice a second, not
        // every frame.
        co_await engine::WaitSeconds(kTargetProcessDelay);
    }
}

} // namespace game
