#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

// Screen positions are pixels of the drawn frame with the origin at the bottom-left corner and y going up.

// Touches have ids 0 and up (the platform's finger ids); the mouse buttons are pointers of their own.
using PointerId = int;
constexpr PointerId kMouseLeft = -1;
constexpr PointerId kMouseRight = -2;
constexpr PointerId kMouseMiddle = -3;
constexpr bool IsMousePointer(PointerId id) { return id < 0 && id >= kMouseMiddle; }
// The mouse button number (0 left, 1 right, 2 middle) of a mouse pointer.
constexpr int MouseButtonOf(PointerId id) { return -id - 1; }

enum class TouchPhase {
    Began,      // Went down this frame.
    Moved,      // Moved this frame.
    Stationary, // Held still this frame.
    Ended,      // Lifted this frame; gone next frame.
    Canceled,   // Taken away by the platform this frame (focus loss, too many fingers); gone next frame.
};

struct Touch final {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition; // Movement since the previous frame.
    TouchPhase phase = TouchPhase::Began;
    Vec2 pressPosition; // Where the finger went down.
};

enum class Key : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};

// "A".."Z", "0".."9", "Left", "Right", "Up", "Down", "Space", "Return", "Escape", "Tab", "Backspace", "Delete",
// "LeftShift" ..., "F1".."F12"; Key::None for anything else.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// Which axes an on-screen joystick reports.
enum class AxisOptions { Both, Horizontal, Vertical };

// One raw event from a platform or a script, applied at the start of the next frame.
struct InputEvent final {
    enum class Kind : uint8_t { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    PointerId pointer = 0;
    Vec2 position;
    Key key = Key::None;
};

} // namespace engine
