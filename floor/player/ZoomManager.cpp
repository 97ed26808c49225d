/*
 * Moves the main camera by two means that take turns. LateUpdate places it at a base position plus
 * the followed object's travel since Start; the tour tweens the camera's transform directly while
 * the player is held. Zooms and toggles shift the base, initialCameraPosition, and LateUpdate
 * carries the shift to the camera. isProcessing keeps tour steps, zooms and toggles from starting
 * over one another. playerOffset must be recomputed after each base change, because the tour's
 * return flight aims by it.
 */
#include "floor/player/ZoomManager.h"

#include <cmath>

#include "core/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "floor/player/CameraToggle.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZoomManager);

namespace {

constexpr double kProcessDelay = 0.5;       // Seconds between two looks at the queue.
constexpr float kLerpRate = 5.0f;           // Share of the remaining way per second of smoothed follow.
constexpr float kZoomSeconds = 1.0f;
constexpr float kTargetLerpSeconds = 1.5f;  // How long a follow-target change stays smoothed.
constexpr float kTourDistance = 18.0f;      // Units the camera stays in front of a tour object (z).
constexpr float kZoomedOutTourDistance = 20.0f;
constexpr engine::Vec3 kZoomOutOffset { 0.0f, 10.0f, -8.0f };
constexpr float kZoomOutPitch = 8.0f;
constexpr engine::Vec3 kRotationStep { -1.7f, -3.0f, 15.5f };

float Wrap360(float degrees)
{
    // fmod keeps the sign, so -10 stays -10 and becomes 350 on the next line; 370 becomes 10.
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

} // namespace

void ZoomManager::Describe(engine::ComponentType<ZoomManager>& type)
{
    type.Field("doLerp", &ZoomManager::doLerp);
    type.Method("ToggleZoom", &ZoomManager::ToggleZoom)
        .Method("ZoomOut", &ZoomManager::ZoomOut)
        .Method("ZoomIn", &ZoomManager::ZoomIn)
        .Method("ToggleRotation", &ZoomManager::ToggleRotation)
        .Method("ResetTargetToPlayer", &ZoomManager::ResetTargetToPlayer)
        .Method("ResetLerp", &ZoomManager::ResetLerp);
}

void ZoomManager::Awake()
{
    zoomArray.clear();
    // Callers queue a sight or two at a time and the tour empties the queue within seconds: room for a few bursts
    // is taken now, so a sight queued mid-day (the delivery customer and its producer) does not allocate, nor does
    // a listener waiting for the tour's end.
    zoomArray.reserve(kTourRoom);
    ZoomEndEvent.Reserve(kTourRoom);
    // Taken before ChangeTarget or ResetTargetToPlayer can switch smoothing on, so that ResetLerp
    // has the scene's own value to restore.
    originalDoLerp = doLerp;
}

void ZoomManager::Start()
{
    Duration = CameraMoveDuration;
    PauseTime = CameraPauseTimeOnEnd;
    StartRoutine(TourRoutine());
    target = PlayerObject();
    const engine::Vec3 playerPosition = TargetPosition();
    originalCameraPosition = initialCameraPosition = Transform().Position();
    newCameraPos = Transform().Position();
    initialPlayerPosition = playerPosition;
    originalCameraRotation = initialCameraRotation = Transform().Rotation();
    // Points from the camera to the player, so the camera's place is the target minus this. A
    // player at (0, 0, 0) and a camera at (0, 10, -10) give (0, -10, 10).
    playerOffset = playerPosition - Transform().Position();
}

engine::Object* ZoomManager::PlayerObject() const
{
    CharacterMovement* player = CharacterMovement::Instance.Get();
    return player != nullptr ? &player->GetObject() : nullptr;
}

// Falls back to the player when the followed object is gone, and to the origin when there is no
// player either.
engine::Vec3 ZoomManager::TargetPosition() const
{
    if (const engine::Object* followed = target.Get())
        return followed->Position();
    if (const engine::Object* player = PlayerObject())
        return player->Position();
    return {};
}

void ZoomManager::HoldPlayer(bool isHeld)
{
    // The tour holds the player under its own reason, CameraTour; ChangeTarget and
    // ResetTargetToPlayer use CameraTarget.
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->StopMovement(isHeld, MovementHold::CameraTour);
}

void ZoomManager::RecomputeOffset()
{
    playerOffset = TargetPosition() - Transform().Position();
}

void ZoomManager::ChangeZoomIcon() const
{
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ChangeZoomIcon(isZoomedOut);
}

void ZoomManager::ResetOptions()
{
    DoRotate = false;
    ChangeYPos = false;
    Duration = CameraMoveDuration;
    PauseTime = CameraPauseTimeOnEnd;
}

// Follow.

void ZoomManager::LateUpdate()
{
    const engine::Object* followed = target.Get();
    if (followed == nullptr)
        return;
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    // With the player held, the camera belongs to the tour's tweens, and writing the position here
    // would undo their flight. TargetChanged lifts this for a changed target or a zoom, which need
    // the follow to go on.
    if (player != nullptr && player->Stop() && !TargetChanged)
        return;
    // With the camera base at (0, 10, -10) and a player who went from (0, 0, 0) to (3, 0, 2), this
    // gives (3, 10, -8).
    const engine::Vec3 desired = initialCameraPosition + (followed->Position() - initialPlayerPosition);
    if (doLerp) {
        // A frame of 0.02 s covers a tenth of the remaining way. The clamp stops frames longer
        // than 0.2 s from overshooting.
        const float t = engine::Mathf::Clamp01(kLerpRate * engine::Time::deltaTime());
        newCameraPos = newCameraPos + (desired - newCameraPos) * t;
    } else {
        newCameraPos = desired;
    }
    Transform().SetPosition(newCameraPos);
}

void ZoomManager::ChangeTarget(engine::Object& newTarget)
{
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->StopMovement(true, MovementHold::CameraTarget);
    doLerp = true;
    // The player was just held, so without this flag LateUpdate would return early and the camera
    // would not go to the new target.
    TargetChanged = true;
    target = newTarget;
    Invoke("ResetLerp", kTargetLerpSeconds, [this] { ResetLerp(); });
}

void ZoomManager::ResetTargetToPlayer()
{
    target = PlayerObject();
    doLerp = true;
    TargetChanged = false;
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->StopMovement(false, MovementHold::CameraTarget);
    // The player is released at once, but smoothing lasts 1.5 s longer, so the camera glides back
    // instead of jumping.
    Invoke("ResetLerp", kTargetLerpSeconds, [this] { ResetLerp(); });
}

void ZoomManager::ResetLerp()
{
    doLerp = originalDoLerp;
}

// The tour.

engine::Routine ZoomManager::TourRoutine()
{
    while (true) {
        while (!zoomArray.empty() && !isProcessing) {
            engine::Object* head = zoomArray.front().Get();
            // A queued object may be destroyed before its turn; its entry is dropped without a
            // flight or a wait.
            if (head == nullptr) {
                zoomArray.erase(zoomArray.begin());
                continue;
            }
            isProcessing = true;
            // The way back from an earlier step must not land, and release the player, in the middle of this one.
            returnFlight.Kill();
            returnTurn.Kill();
            HoldPlayer(true);
            const engine::Vec3 headPosition = head->Position();
            const float distance = isZoomedOut ? kZoomedOutTourDistance : kTourDistance;
            // For an object at (4, 1, 20) and a camera at height 12, this is (4, 12, 2), or (4,
            // 12, 0) when zoomed out.
            targetZoomPos = { headPosition.x, ChangeYPos ? headPosition.y : Transform().Position().y,
                headPosition.z - distance };
            engine::Tween::Move(GetObject(), targetZoomPos, Duration).OnComplete([this] { ZoomEndEvent.Raise(); });
            engine::Tween::Rotate(GetObject(), DoRotate ? head->LocalRotation() : initialCameraRotation, Duration);
            co_await engine::WaitSeconds(Duration);
            // PauseTime is read after the flight, so a change made on the way still applies to
            // this stay.
            co_await engine::WaitSeconds(PauseTime);

            isProcessing = false;
            // The queue is public and could have been emptied during the waits; erasing from an
            // empty vector is undefined.
            if (!zoomArray.empty())
                zoomArray.erase(zoomArray.begin());
            if (zoomArray.empty()) {
                // The goal is fixed when the flight starts, which works because the player stays
                // held until it lands. isProcessing is already false by now, so a newly queued
                // sight can begin its step during the return.
                returnFlight = engine::Tween::Move(GetObject(), TargetPosition() - playerOffset, Duration)
                                   .OnComplete([this] {
                                       HoldPlayer(false);
                                       ZoomFinishedEvent.Raise();
                                   });
                returnTurn = engine::Tween::Rotate(GetObject(), initialCameraRotation, Duration);
            }
            // Must come after the return tweens are created, since they still use this step's
            // Duration.
            ResetOptions();
        }
        co_await engine::WaitSeconds(kProcessDelay);
    }
}

// Zoom and rotation.

void ZoomManager::TweenBase(engine::Vec3 to, float seconds, std::function<void()> onEnd)
{
    // Tweens the base and not the transform, so the camera keeps following its target while it
    // zooms.
    engine::Tween::To(
        *this, [this] { return initialCameraPosition; }, [this](engine::Vec3 v) { initialCameraPosition = v; }, to,
        seconds)
        .OnComplete(std::move(onEnd));
}

void ZoomManager::ToggleZoom()
{
    const bool zoomingOut = !isZoomedOut;
    camera_toggle::Start(*this, isProcessing, initialCameraPosition,
        zoomingOut ? camera_toggle::kZoomStep : camera_toggle::kZoomStep * -1.0f, [this, zoomingOut] {
            // The zoom state flips when the move ends, so until then IsZoomedOut and the icon show
            // the old state.
            isZoomedOut = zoomingOut;
            RecomputeOffset();
            ChangeZoomIcon();
        });
}

void ZoomManager::ZoomOut()
{
    StartRoutine(ZoomOutRoutine());
}

void ZoomManager::ZoomIn()
{
    StartRoutine(ZoomInRoutine());
}

engine::Routine ZoomManager::ZoomOutRoutine()
{
    // Unlike the toggles, a zoom asked for while the camera is busy waits its turn, frame by
    // frame.
    while (isProcessing)
        co_await engine::NextFrame();
    isProcessing = true;
    TargetChanged = true;
    // Measured from the original position, so a second ZoomOut does not add to the first.
    TweenBase(originalCameraPosition + kZoomOutOffset, kZoomSeconds, [this] {
        isProcessing = false;
        isZoomedOut = true;
        RecomputeOffset();
        ChangeZoomIcon();
    });
    const engine::Vec3 euler = originalCameraRotation.EulerAngles();
    // Stored as the resting rotation too, so a tour started while zoomed out turns back to this
    // pitch. An original pitch of 45 becomes 53.
    initialCameraRotation
        = engine::Quat::Euler(Wrap360(euler.x) + kZoomOutPitch, Wrap360(euler.y), Wrap360(euler.z));
    engine::Tween::Rotate(GetObject(), initialCameraRotation, kZoomSeconds);
}

engine::Routine ZoomManager::ZoomInRoutine()
{
    while (isProcessing)
        co_await engine::NextFrame();
    isProcessing = true;
    TweenBase(originalCameraPosition, kZoomSeconds, [this] {
        isProcessing = false;
        isZoomedOut = false;
        RecomputeOffset();
        ChangeZoomIcon();
        // Cleared at the end of the move, because LateUpdate needs the flag to apply the moving
        // base while the player is held.
        TargetChanged = false;
    });
    initialCameraRotation = originalCameraRotation;
    engine::Tween::Rotate(GetObject(), initialCameraRotation, kZoomSeconds);
}

void ZoomManager::ToggleRotation()
{
    const bool rotating = !isRotated;
    // When the toggle does not start, the turn and the field of view are left alone too, so they
    // stay in step with isRotated.
    if (!camera_toggle::Start(*this, isProcessing, initialCameraPosition,
            rotating ? kRotationStep : kRotationStep * -1.0f, [this, rotating] {
                isRotated = rotating;
                RecomputeOffset();
            }))
        return;
    engine::Tween::Rotate(GetObject(), rotating ? engine::Vec3 { 30, 130, 0 } : engine::Vec3 { 45, 45, 0 }, 1.0f);
    if (engine::Camera* camera = engine::Camera::Main())
        engine::Tween::FieldOfView(*camera, rotating ? 55.0f : 60.0f, 0.5f);
}

} // namespace game
