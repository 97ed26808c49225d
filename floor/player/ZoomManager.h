#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/tween/Tween.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// The main camera. After every frame's movement it keeps its starting offset from what it follows (the player, or
// for a while another object), smoothed when doLerp is set. It runs the camera tour: any part of the game appends an
// object to zoomArray; within half a second the camera holds the player, flies to the object (its x, the camera's own
// height unless ChangeYPos, its z minus 18, or 20 zoomed out) in Duration seconds, raises ZoomEndEvent on arrival,
// stays PauseTime seconds, then flies on to the next queued object, or back to the player, whom it releases on
// arrival with ZoomFinishedEvent. With one object queued: arrival 0.5 s after the step starts, release 2.5 s after.
// The per-object options (DoRotate, Duration, PauseTime, ChangeYPos) go back to false, 0.5, 1.5, false after each
// stay. A tour step that starts while the return flight of an earlier one is still under way stops that flight, so
// the player is released only once the whole tour is back.
//
// It also offers the HUD's zoom toggle, the zoom-out and zoom-in pair of the decoration screen and the day's end, and
// a rotation toggle. Tours, toggles and zooms share one busy flag: a toggle pressed during a tour step is ignored and a
// queued tour waits for a running toggle.
class ZoomManager final : public engine::Singleton<ZoomManager> {
public:
    static constexpr float CameraMoveDuration = 0.5f;   // Default flight time of tour steps.
    static constexpr float CameraPauseTimeOnEnd = 1.5f; // Default stay at a tour object.
    static constexpr size_t kTourRoom = 8;               // Sights the tour queue holds before it grows.

    static void Describe(engine::ComponentType<ZoomManager>& type);
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Follow another object for a while (the investor), or the player again.
    void ChangeTarget(engine::Object& newTarget);
    void ResetTargetToPlayer();
    // doLerp back to the scene's value (the delayed call "ResetLerp").
    void ResetLerp();
    void ToggleZoom();
    void ZoomOut();
    void ZoomIn();
    void ToggleRotation();

    bool IsProcessing() const { return isProcessing; }
    bool IsZoomedOut() const { return isZoomedOut; }
    bool IsRotated() const { return isRotated; }
    engine::Object* Target() const { return target.Get(); }

    bool doLerp = false; // Follow smoothly (5 x frame time of the remaining way each frame) instead of exactly.
    // The tour queue; callers append directly. The head is the object being shown.
    std::vector<engine::Ref<engine::Object>> zoomArray;
    // Raised once when the camera arrives at a tour object, and once when it is back after the last one; each is
    // cleared before its handlers run, so subscribe before appending.
    engine::OneShotEvent<> ZoomEndEvent;
    engine::OneShotEvent<> ZoomFinishedEvent;

    bool DoRotate = false;   // The next flight also turns the camera to the object's own local rotation.
    float Duration = CameraMoveDuration; // Seconds of the next flight, turn and return.
    float PauseTime = CameraPauseTimeOnEnd; // Seconds at the next object.
    bool ChangeYPos = false; // The next flight goes to the object's height instead of keeping the camera's.
    bool TargetChanged = false; // The camera keeps following while the player is held.

private:
    engine::Routine TourRoutine();
    engine::Routine ZoomOutRoutine();
    engine::Routine ZoomInRoutine();
    engine::Vec3 TargetPosition() const;
    engine::Object* PlayerObject() const;
    void HoldPlayer(bool isHeld);
    void RecomputeOffset();
    void TweenBase(engine::Vec3 to, float seconds, std::function<void()> onEnd);
    void ChangeZoomIcon() const;
    void ResetOptions();

    bool isProcessing = false;
    engine::Vec3 newCameraPos;
    engine::Vec3 playerOffset;
    engine::Vec3 initialPlayerPosition;
    engine::Vec3 initialCameraPosition;
    engine::Vec3 originalCameraPosition;
    engine::Quat initialCameraRotation;
    engine::Quat originalCameraRotation;
    engine::Vec3 targetZoomPos;
    bool isZoomedOut = false;
    bool isRotated = false;
    engine::Ref<engine::Object> target;
    bool originalDoLerp = false;
    engine::Tween returnFlight;
    engine::Tween returnTurn;
};

} // namespace game
