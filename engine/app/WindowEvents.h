#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputTypes.h"

union SDL_Event;

namespace engine {

class InputSystem;
class Window;

// Turns one window's SDL events into what the engine understands: keys, mouse buttons and fingers for the input
// system (in screen pixels, origin bottom-left), and the window's own changes (close, focus, minimise, resize) as a
// notice for the runner. Mouse events that SDL makes up from touches are dropped; the touches come on their own.
class WindowEvents final {
public:
    struct Notice {
        bool isQuit = false;
        bool isResized = false;
    };

    WindowEvents(Window& window, InputSystem& input);

    Notice Handle(const SDL_Event& event);
    // Unfocused (after having had focus) or minimised.
    bool IsInactive() const { return isMinimised || (hasHadFocus && !isFocused); }

    static Key KeyFromSdl(int32_t keycode);

private:
    Vec2 FromPoints(int x, int y) const;
    PointerId FingerId(int64_t sdlFinger, bool isNew);
    void ReleaseFinger(int64_t sdlFinger);

    Window& window;
    InputSystem& input;
    std::vector<int64_t> fingers; // Slot i holds the SDL finger given id i; -1 is free.
    uint32_t heldButtons = 0;     // Bit b: mouse button b (0 left, 1 right, 2 middle) is down.
    bool isFocused = false;
    bool hasHadFocus = false;
    bool isMinimised = false;
};

} // namespace engine
