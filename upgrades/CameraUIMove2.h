#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Joystick;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// Pans a map camera with an on-screen joystick: each frame it moves by the stick's sideways and forward reading
// times the frame time, along the camera's own axes. The shipped maps are HUD panels and the restaurant camera
// follows the player, so no shipped scene carries it; a scene with a free-roaming camera sets its joystick.
class CameraUIMove2 final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CameraUIMove2>& type);

    void Update() override;

    engine::Ref<engine::Joystick> joystick; // May be null (no panning).
};

} // namespace game
