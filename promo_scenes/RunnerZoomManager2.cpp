/*
 * Moves one camera by three means: the intro tour, the follow in LateUpdate and the two toggles.
 * isProcessing is their shared lock: while it is set the follow pauses and the tour starts no new
 * flight. Finished moves end in MoveEnded, the one place where a view asked for through
 * SetRunnerView is applied. Start must record the camera and player poses before the tour begins,
 * because the follow and the way back are computed from them.
 */
#include "promo_scenes/RunnerZoomManager2.h"

#include "core/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "floor/player/CameraToggle.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RunnerZoomManager2);

namespace {

constexpr float kFollowRate = 5.0f;   // Share of the remaining way per second.
constexpr float kTourFlight = 1.5f;   // Seconds of each tour flight and of the way back.
constexpr double kFirstStopHold = 3.0;
constexpr double kLaterStopHold = 2.5;
constexpr double kTourLook = 0.1;     // Seconds between two looks at the stops when there is nothing to do.
constexpr engine::Vec3 kRunnerAngles { 48.0f, 180.0f, 0.0f };
constexpr engine::Vec3 kNormalAngles { 51.0f, 140.0f, 0.0f };
constexpr float kRunnerFieldOfView = 45.0f;
constexpr float kNormalFieldOfView = 60.0f;
constexpr float kFieldOfViewSeconds = 0.5f;
constexpr engine::Vec3 kRunnerStep { 8.0f, 0.0f, 3.0f };

} // namespace

void RunnerZoomManager2::Describe(engine::ComponentType<RunnerZoomManager2>& type)
{
    type.Field("target", &RunnerZoomManager2::target)
        .Field("bigVac", &RunnerZoomManager2::bigVac)
        .Field("secondPos", &RunnerZoomManager2::secondPos);
    type.Method("ToggleZoom", &RunnerZoomManager2::ToggleZoom)
        .Method("ToggleRotation", &RunnerZoomManager2::ToggleRotation);
}

void RunnerZoomManager2::Start()
{
    zoomArray2.clear();
    zoomArray2.push_back(bigVac);
    zoomArray2.push_back(secondPos);
    initialCameraPosition = Transform().Position();
    initialCameraRotation = Transform().Rotation();
    initialPlayerPosition = PlayerPosition();
    playerOffset = initialPlayerPosition - Transform().Position();
    StartRoutine(IntroTour());
}

engine::Vec3 RunnerZoomManager2::PlayerPosition() const
{
    if (const CharacterMovement* player = CharacterMovement::Instance.Get())
        return player->GetObject().Position();
    if (const engine::Object* followed = target.Get())
        return followed->Position();
    // With neither player nor target the stored offset stands in. PlayerPosition() - playerOffset
    // is then the camera's own position, so the tour's way back moves it nowhere.
    return Transform().Position() + playerOffset;
}

void RunnerZoomManager2::RecomputeOffset()
{
    playerOffset = PlayerPosition() - Transform().Position();
}

void RunnerZoomManager2::LateUpdate()
{
    const engine::Object* followed = target.Get();
    if (followed == nullptr || isProcessing)
        return;
    const engine::Vec3 at = followed->Position();
    // The goal is the base shifted by the player's travel: with base x 10 and a player gone from x
    // 2 to x 5, it is x 13.
    const engine::Vec3 goal { initialCameraPosition.x + at.x - initialPlayerPosition.x, initialCameraPosition.y,
        initialCameraPosition.z + at.z - initialPlayerPosition.z };
    const engine::Vec3 from = Transform().Position();
    // A 0.02 s frame covers a tenth of the way; the clamp makes a frame longer than 0.2 s land on
    // the goal instead of passing it.
    const float share = engine::Mathf::Clamp01(kFollowRate * engine::Time::deltaTime());
    Transform().SetPosition(from + (goal - from) * share);
}

engine::Routine RunnerZoomManager2::IntroTour()
{
    while (true) {
        while (!zoomArray2.empty() && !isProcessing) {
            engine::Object* stop = zoomArray2.front().Get();
            if (stop == nullptr) {
                // A missing stop is dropped before firstZoom is touched, so with bigVac null,
                // secondPos counts as the first stop and is held 3 s.
                zoomArray2.erase(zoomArray2.begin());
                continue;
            }
            // Held through flight and stay, or the follow would pull the camera off the viewpoint.
            isProcessing = true;
            const bool isFirst = firstZoom;
            firstZoom = false;
            engine::Tween::Move(GetObject(), stop->LocalPosition(), kTourFlight).SetEase(engine::Ease::Linear);
            engine::Tween::Rotate(GetObject(), stop->LocalRotation(), kTourFlight);
            // The hold counts from the arrival.
            co_await engine::WaitSeconds(kTourFlight);
            co_await engine::WaitSeconds(isFirst ? kFirstStopHold : kLaterStopHold);

            isProcessing = false;
            if (!zoomArray2.empty())
                zoomArray2.erase(zoomArray2.begin());
            if (zoomArray2.empty()) {
                isReturning = true;
                engine::Tween::Move(GetObject(), PlayerPosition() - playerOffset, kTourFlight)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete(*this, [this] {
                        isReturning = false;
                        MoveEnded();
                    });
                engine::Tween::Rotate(GetObject(), initialCameraRotation, kTourFlight);
            } else {
                // A requested view may start turning here, between two stops. While a toggle keeps
                // isProcessing set, the inner loop ends and the next flight waits for a later
                // look.
                MoveEnded();
            }
        }
        co_await engine::WaitSeconds(kTourLook);
    }
}

void RunnerZoomManager2::ToggleZoom()
{
    // The wanted state is fixed at the press, but isZoomedOut changes only on completion, so a
    // refused press leaves the flag and the icon as they were.
    const bool zoomingOut = !isZoomedOut;
    camera_toggle::Start(*this, isProcessing, initialCameraPosition,
        zoomingOut ? camera_toggle::kZoomStep : camera_toggle::kZoomStep * -1.0f, [this, zoomingOut] {
            isZoomedOut = zoomingOut;
            RecomputeOffset();
            if (UIManager* hud = UIManager::Instance.Get())
                hud->ChangeZoomIcon(isZoomedOut);
            MoveEnded();
        });
}

void RunnerZoomManager2::ToggleRotation()
{
    const bool rotating = !isRotated;
    if (!camera_toggle::Start(*this, isProcessing, initialCameraPosition,
            rotating ? kRunnerStep : kRunnerStep * -1.0f, [this, rotating] {
                isRotated = rotating;
                RecomputeOffset();
                MoveEnded();
            }))
        return;
    // Angles and field of view change only once the base move was accepted; otherwise a refused
    // press would turn the camera over an unmoved base.
    engine::Tween::Rotate(GetObject(), rotating ? kRunnerAngles : kNormalAngles, camera_toggle::kSeconds);
    if (engine::Camera* camera = engine::Camera::Main())
        engine::Tween::FieldOfView(*camera, rotating ? kRunnerFieldOfView : kNormalFieldOfView, kFieldOfViewSeconds);
}

void RunnerZoomManager2::SetRunnerView(bool isRunnerView)
{
    requestedRunnerView = isRunnerView;
    MoveEnded();
}

void RunnerZoomManager2::MoveEnded()
{
    // The way back from the tour turns the camera too; a requested view waits for it.
    if (isProcessing || isReturning || !requestedRunnerView.has_value())
        return;
    const bool wanted = *requestedRunnerView;
    // Cleared before toggling, so a wish arriving during the turn is stored afresh and handled
    // when the toggle's completion comes back here. Asking for true and then false during the tour
    // leaves just false, which equals an unturned isRotated, and nothing moves.
    requestedRunnerView.reset();
    if (wanted != isRotated)
        ToggleRotation();
}

} // namespace game
