#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "floor/player/IWaterAnim.h"

namespace engine {
class Animator;
class Camera;
class CharacterController;
class IndicatorTarget;
class Object;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class DirectionIndicator;
class UpgradeManager;

// Who holds the player still. Each part that stops the player releases only its own hold, so a camera tour that
// ends does not free a player the decoration screen still needs, and the upgrade celebration's delayed release does
// not end a tour early. Parts that have no member of their own use Other.
enum class MovementHold : uint8_t {
    Other,
    CameraTour,
    CameraTarget, // The camera follows another object for a while (the investor).
    UpgradeCelebration,
    SoapMachine,
    DryMachine,
    Decoration,
    Map,
    CleanUp,
    Count,
};

// The player character of a restaurant scene. Every frame it reads the joystick the game chose (or the keyboard),
// turns toward the direction of travel as the camera sees it and walks through its character controller at the run
// speed: the speed stat of its upgrades, times the larger of the booster factor and the clean-bot factor while
// cleaning (never their product), times the worn skin's and its own factor; 0.7 of that in water. It drives the
// animator's walk, carry, skate and idle parameters and the footstep loop, fits the worn skin and the chosen pet at
// start, points the guide arrow at the first active tutorial target every 0.5 s, shows the cleaning machines and plays
// the short celebration after a bought player upgrade.
//
// Held still: StopMovement(true, holder) holds the player until the same holder releases it; the player walks again
// once nobody holds it. A release by a part that holds nothing changes nothing.
//
// The keyboard: with useKeyboard the keyboard vector replaces the joystick. Without it, arrow keys and WASD still
// steer while no finger is on the joystick, so the desktop window plays with either (a phone has no keys, so nothing
// changes there).
class CharacterMovement final : public engine::Component, public IWaterAnim {
public:
    // The scene's player: the first copy; a later copy stays alive without the instance.
    static inline engine::StaticInstance<CharacterMovement> Instance;
    static constexpr float UnderWaterMaxTime = 5.0f; // Seconds of breath under water.

    static void Describe(engine::ComponentType<CharacterMovement>& type);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Whether no finger is on the game's joystick (true before a joystick is chosen).
    bool IsPointerUp() const;
    bool InWater() const override { return inWater; }
    void InWater(bool value) override { inWater = value; }
    float RunSpeed() const;
    float SwimSpeed() const { return RunSpeed() * 0.7f; }
    // Held still by anyone.
    bool Stop() const { return stop; }
    bool IsHeldBy(MovementHold holder) const;
    // Holds (true) or releases (false) the player for one holder; either way the animator shows idle.
    void StopMovement(bool isStopped, MovementHold holder = MovementHold::Other);
    // Ends the upgrade celebration's hold (its delayed call by name).
    void DeactiveStopMovement();
    void InitSkin();
    void InitPet();
    void CalculateTutorialTargets();
    void AddToTutorialTargets(engine::IndicatorTarget* target);
    void ShowDirectionIndicator(engine::Vec3 target);
    void HideDirectioinIndicator();
    void CheckIfPlayerUpgraded();
    void ActiveMoneyTrail(bool active);
    void ActiveSoapMachine();
    void DeactiveSoapMachine();
    void ActiveDryMachine();
    void DeactiveDryMachine();
    void AttackAnimation();
    void GoToNextAreaAnimation();
    void IncreaseUnderWaterProgress();
    void DecreaseUnderWaterProgress();
    bool TutTargetFound() const { return tutTargetFound; }

    float rotationSpeed = 10.0f; // Turn-rate factor of the heading interpolation (per second).
    engine::Ref<engine::Animator> anim;        // The character's animator; the skin's replaces it. May be null.
    engine::Ref<engine::Object> foam;          // Hidden while the end-area flag is set; may be null.
    engine::Ref<DirectionIndicator> directionIndicator; // The guide arrow, a child of the character; may be null.
    engine::Ref<engine::Object> skate;         // Skateboard model, shown while the speed or night booster runs.
    engine::Ref<engine::Object> magnet;        // Where collected money flies to; may be null.
    engine::Ref<engine::Object> skinParent;    // Parent of the skin model; may be null (no skin is fitted).
    engine::Ref<engine::ParticleSystem> dumbellVFX; // Plays while the capacity booster runs.
    float speedMultiplier = 1.0f;              // Last factor of the run speed.
    engine::Ref<engine::ParticleSystem> smokeTrail; // Trail under the character; may be null.
    engine::Ref<engine::ParticleSystem> moneyTrail; // Replaces the smoke trail in fever mode; may be null.
    bool useKeyboard = false; // Read only the keyboard vector, never the joystick.
    bool initSkin = true;     // Fit the selected skin at start.
    engine::Ref<engine::Object> soapMachine; // Shown in front of the character while soaping; may be null.
    engine::Ref<engine::Object> dryMachine;  // Shown while drying; may be null.

    // This frame's input and move, for the animation and for tests.
    float speed = 0.0f; // Squared length of this frame's input; 0 while held.
    engine::Vec3 moveDirection;
    float InputX = 0.0f;
    float InputZ = 0.0f;
    bool underwaterStop = false;
    float underWaterTimer = 0.0f;

private:
    engine::Routine ShowTargets();
    // The joystick's (or keyboard's) input; false while the game has chosen no joystick yet.
    bool ReadInput();
    void SetMovingAnimation();
    void SetIdleAnimation();
    void PlayerMoveAndRotate();
    // The animator's bools that movement sets.
    enum class MoveBool : uint8_t { Walk, WalkCarry, SkateRun, SkateIdle, FrontCarryRun, FrontCarryIdle, Idle, Count };
    void SetBools(std::initializer_list<MoveBool> on, std::initializer_list<MoveBool> off);
    bool CarriesInFront() const;
    void ShowMachine(engine::Object& machine, bool releaseAfter, const char* clip);

    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<UpgradeManager> upgradeManager;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<engine::IndicatorTarget>> tutorialTargets;
    uint32_t holds = 0; // One bit per MovementHold.
    bool stop = false;
    bool inWater = false;
    bool tutTargetFound = false;
    engine::SubscriptionId mouseUpHandler;
    // The ids of the MoveBools in the animator they were taken from (a skin brings another animator).
    engine::Ref<engine::Animator> moveBoolsOf;
    std::array<int, static_cast<size_t>(MoveBool::Count)> moveBoolIds {};
};

} // namespace game
