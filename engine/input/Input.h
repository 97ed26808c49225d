#pragma once

#include <string_view>

#include "engine/input/InputTypes.h"

namespace engine {

// The running world's input, for game code: reads what InputSystem sampled at the start of this frame. With no
// input system in the world every query reads as nothing pressed.
class Input final {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static Vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKey();

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
};

} // namespace engine
