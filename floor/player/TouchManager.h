#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Singleton.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// A drag tracker for mouse-style input: while a drag lasts, X and Z tell the pointer's offset from the drag's anchor
// in hundreds of screen pixels, each clamped to -1..1 (a drag of (-250, 40) reads X -1, Z 0.4); the anchor creeps
// toward the pointer at 10 pixels a second. It follows the left mouse button over the whole screen; nothing moves
// the player by it. It is a Singleton: the player controller makes the hidden one when it listens for the end of a
// drag, so no shipped scene carries it.
class TouchManager final : public engine::Singleton<TouchManager> {
public:
    static void Describe(engine::ComponentType<TouchManager>& type);
    void Awake() override;
    void Update() override;

    void MouseDown();
    void MouseDrag();
    void MouseUp();

    float X = 0.0f;
    float Z = 0.0f;
    bool isMouseUp = true;
    engine::Event<> MouseUpAction; // Raised when a drag ends.
    engine::Vec3 previouseMousePos; // The drag's anchor, screen pixels.
    engine::Vec3 currentMousePos;
    engine::Vec3 deltaMousePos;
    float tempx = 0.0f;
    float tempz = 0.0f;

    // The pointer position MouseDown and MouseDrag read; the mouse's unless a test sets it.
    static engine::Vec3 PointerPosition();
};

} // namespace game
