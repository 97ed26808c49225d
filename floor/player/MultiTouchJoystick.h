#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Joystick;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A joystick image that follows one finger among several: the first touch to begin inside the ring is tracked; while
// it moves, the knob sits at the finger's offset from the ring's anchored position, no further than half the ring's
// width, and the input vector is that offset over the half width; when it ends everything returns to rest. Nothing
// moves the player by it: the restaurants steer with their on-screen joystick, so no shipped scene carries it.
class MultiTouchJoystick final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MultiTouchJoystick>& type);
    void Update() override;

    engine::Vec2 GetInputVector() const { return inputVector; }

    float speed = 10.0f;                  // Not used.
    engine::Ref<engine::Image> joystickBg; // The ring; may be null (nothing is tracked).
    engine::Ref<engine::Image> joystick;   // The knob; may be null.
    engine::Vec2 inputVector;
    int fingerId = -1; // The tracked finger; -1 when none is.
    engine::Ref<engine::Joystick> joy;     // Not used.

private:
    void PlaceKnob(engine::Vec2 at, bool isEnabled);
};

} // namespace game
