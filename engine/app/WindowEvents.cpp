/*
 * Handle takes one SDL event at a time and either pushes it to the input system, records window
 * state, or returns a notice that the caller must act on. Positions are converted to pixels with a
 * bottom-left origin before they are pushed. Mouse buttons and fingers share one id space: buttons
 * get negative ids and fingers get slots from 0 up. The finger slots and the held-button mask
 * persist between calls, so downs and ups have to arrive in order.
 */
#include "engine/app/WindowEvents.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Window.h"

namespace engine {

namespace {
// SDL numbers the buttons left 1, middle 2, right 3; the engine left 0, right 1, middle 2.
int ButtonOf(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// Left gives -1, right -2 and middle -3, so a mouse pointer cannot share an id with a finger.
PointerId PointerOfButton(int button)
{
    return -button - 1;
}
} // namespace

WindowEvents::WindowEvents(Window& target, InputSystem& inputSystem)
    : window(target)
    , input(inputSystem)
{
}

// Letters, digits and function keys are mapped by offset: SDLK_c is 2 past SDLK_a and becomes
// Key::A + 2. This needs each of those runs in Key to stay unbroken and in the same order.
Key WindowEvents::KeyFromSdl(int32_t keycode)
{
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
    switch (keycode) {
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    case SDLK_LALT:
        return Key::LeftAlt;
    case SDLK_RALT:
        return Key::RightAlt;
    default:
        // Handle drops keys that map to None.
        return Key::None;
    }
}

// SDL counts window points down from the top, so y is scaled and then flipped. At 2 pixels per
// point and a height of 1200 pixels, (100, 50) becomes (200, 1100).
Vec2 WindowEvents::FromPoints(int x, int y) const
{
    Vec2 scale = window.PixelsPerPoint();
    float height = static_cast<float>(window.PixelHeight());
    return { static_cast<float>(x) * scale.x, height - static_cast<float>(y) * scale.y };
}

// A finger keeps its slot while it is down, and a new one takes the lowest free slot. If fingers 0
// and 1 are down and 0 lifts, the next to land is 0 again.
PointerId WindowEvents::FingerId(int64_t sdlFinger, bool isNew)
{
    for (size_t i = 0; i < fingers.size(); ++i) {
        if (fingers[i] == sdlFinger)
            return static_cast<PointerId>(i);
    }
    // A move or lift of a finger that has no slot gets a negative id, which makes Handle ignore
    // it.
    if (!isNew)
        return -100;
    for (size_t i = 0; i < fingers.size(); ++i) {
        if (fingers[i] == -1) {
            fingers[i] = sdlFinger;
            return static_cast<PointerId>(i);
        }
    }
    fingers.push_back(sdlFinger);
    return static_cast<PointerId>(fingers.size() - 1);
}

// The slot is marked free, not erased, because erasing would shift the ids of fingers still down.
void WindowEvents::ReleaseFinger(int64_t sdlFinger)
{
    for (int64_t& f : fingers) {
        if (f == sdlFinger)
            f = -1;
    }
}

WindowEvents::Notice WindowEvents::Handle(const SDL_Event& e)
{
    Notice notice;
    switch (e.type) {
    case SDL_QUIT:
        notice.isQuit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.windowID != window.Id())
            break;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            notice.isQuit = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            isFocused = true;
            // Never cleared again: until the first focus arrives, a lack of focus does not count
            // as inactive.
            hasHadFocus = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            isFocused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            isMinimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            isMinimised = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Must come before the notice is returned, as the runner reads the window's pixel size
            // when it sees isResized.
            window.UpdateSize();
            notice.isResized = true;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key is pushed as one down, without the repeats.
        if (e.key.repeat != 0)
            break;
        Key key = KeyFromSdl(e.key.keysym.sym);
        if (key != Key::None)
            input.Push({ e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, key });
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID)
            break;
        int button = ButtonOf(e.button.button);
        if (button < 0)
            break;
        bool isDown = e.type == SDL_MOUSEBUTTONDOWN;
        if (isDown)
            heldButtons |= 1u << button;
        else
            heldButtons &= ~(1u << button);
        input.Push({ isDown ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp, PointerOfButton(button),
            FromPoints(e.button.x, e.button.y), Key::None });
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break;
        Vec2 at = FromPoints(e.motion.x, e.motion.y);
        // The left pointer moves even with no button held, while right and middle move only during
        // a press. Dragging with the right button thus pushes two moves, one of them for id -2.
        input.Push({ InputEvent::Kind::PointerMove, kMouseLeft, at, Key::None });
        for (int button = 1; button < 3; ++button) {
            if ((heldButtons & (1u << button)) != 0)
                input.Push({ InputEvent::Kind::PointerMove, PointerOfButton(button), at, Key::None });
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives touches as fractions of the window from the top left: (0.25, 0.25) in 800 x
        // 600 pixels is (200, 450).
        Vec2 at { e.tfinger.x * static_cast<float>(window.PixelWidth()),
            (1.0f - e.tfinger.y) * static_cast<float>(window.PixelHeight()) };
        PointerId id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0)
            break;
        InputEvent::Kind kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
            : e.type == SDL_FINGERUP                     ? InputEvent::Kind::PointerUp
                                                         : InputEvent::Kind::PointerMove;
        input.Push({ kind, id, at, Key::None });
        // Released only after the push, so that the up event carries the same id as its down.
        if (e.type == SDL_FINGERUP)
            ReleaseFinger(e.tfinger.fingerId);
        break;
    }
    default:
        break;
    }
    return notice;
}

} // namespace engine
