#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The camera of the staged promotional scenes. It opens with a tour of two viewpoints (markers whose local position
// and rotation are the camera's pose there, taken as world values): 1.5 s flying to `bigVac`, held 3 s from arrival,
// 1.5 s to `secondPos`, held 2.5 s, then 1.5 s back behind the player; so the stops are reached at 1.5 s and 6 s and
// the camera is home at 10 s. After that it follows the player over the ground after each frame's movement, at the
// height of its follow base: each frame it covers clamp(5 x frame time, 0, 1) of the way to
// base + (player - player's start), with y never changing.
//
// Two toggles for the recording, each ignored while a tour move or another toggle runs: ToggleZoom moves the base
// 12 up and 12.5 back over 1 s, and back on the next press; ToggleRotation turns the camera to (48, 180, 0) over 1 s,
// narrows the field of view to 45 degrees over 0.5 s and moves the base by (+8, 0, +3), and back to (51, 140, 0),
// 60 degrees and (-8, 0, -3). The upgrade zone asks for the turned view by state instead (SetRunnerView): the
// camera keeps the latest request and applies it as soon as the running move ends, so a quick walk in and out, or an
// entry during the tour, never leaves the view turned the wrong way.
class RunnerZoomManager2 final : public engine::Singleton<RunnerZoomManager2> {
public:
    static void Describe(engine::ComponentType<RunnerZoomManager2>& type);

    void Start() override;
    void LateUpdate() override;

    // The scene's buttons.
    void ToggleZoom();
    void ToggleRotation();
    // The turned runner view (true) or the normal one, now or once the running move ends.
    void SetRunnerView(bool isRunnerView);

    bool IsProcessing() const { return isProcessing; }
    bool IsZoomedOut() const { return isZoomedOut; }
    bool IsRotated() const { return isRotated; }
    engine::Vec3 FollowBase() const { return initialCameraPosition; }

    engine::Ref<engine::Object> target;    // The followed player; null: the camera stays where it is.
    engine::Ref<engine::Object> bigVac;    // The tour's first viewpoint; null skips it.
    engine::Ref<engine::Object> secondPos; // The tour's second viewpoint; null skips it.

private:
    [[nodiscard]] engine::Routine IntroTour();
    void MoveEnded();
    void RecomputeOffset();
    engine::Vec3 PlayerPosition() const;

    std::vector<engine::Ref<engine::Object>> zoomArray2; // Stops still to visit, in order.
    std::optional<bool> requestedRunnerView;             // The upgrade zone's latest wish, until applied.
    bool isProcessing = false;
    bool isReturning = false; // The tour's way back runs (the follow already does).
    engine::Vec3 initialCameraPosition; // The follow base: where the camera stands for the player at its start.
    engine::Vec3 initialPlayerPosition;
    engine::Quat initialCameraRotation;
    engine::Vec3 playerOffset; // Player minus camera, at start and after each toggle.
    bool isZoomedOut = false;
    bool isRotated = false;
    bool firstZoom = true; // Until the flight to the first stop begins.
};

} // namespace game
