/*
 * Forwards static input queries to the current InputSystem and keeps no state of its own. The
 * system is looked up afresh on every call, so a change of world takes effect at once. Without a
 * system, positions and axes read zero and buttons and keys read as not pressed.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
InputSystem* Current()
{
    return InputSystem::Current();
}
} // namespace

int Input::touchCount()
{
    InputSystem* s = Current();
    return s != nullptr ? s->TouchCount() : 0;
}

Touch Input::GetTouch(int index)
{
    InputSystem* s = Current();
    return s != nullptr ? s->GetTouch(index) : Touch {};
}

// Reads true without a system, which matches the default of the field in InputSystem.
bool Input::multiTouchEnabled()
{
    InputSystem* s = Current();
    return s == nullptr || s->multiTouchEnabled;
}

// Goes through the world rather than Current(), since it needs a system to write to. With no
// current world the call does nothing, and the setting is not kept for a later one.
void Input::SetMultiTouchEnabled(bool enabled)
{
    if (World* world = World::Current())
        InputSystem::Of(*world).multiTouchEnabled = enabled;
}

Vec2 Input::mousePosition()
{
    InputSystem* s = Current();
    return s != nullptr ? s->MousePosition() : Vec2 {};
}

bool Input::GetMouseButton(int button)
{
    InputSystem* s = Current();
    return s != nullptr && s->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button)
{
    InputSystem* s = Current();
    return s != nullptr && s->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button)
{
    InputSystem* s = Current();
    return s != nullptr && s->GetMouseButtonUp(button);
}

bool Input::GetKey(Key key)
{
    InputSystem* s = Current();
    return s != nullptr && s->GetKey(key);
}

bool Input::GetKeyDown(Key key)
{
    InputSystem* s = Current();
    return s != nullptr && s->GetKeyDown(key);
}

bool Input::GetKeyUp(Key key)
{
    InputSystem* s = Current();
    return s != nullptr && s->GetKeyUp(key);
}

bool Input::anyKey()
{
    InputSystem* s = Current();
    return s != nullptr && s->AnyKey();
}

float Input::GetAxis(std::string_view name)
{
    InputSystem* s = Current();
    return s != nullptr ? s->GetAxis(name) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name)
{
    InputSystem* s = Current();
    return s != nullptr ? s->GetAxisRaw(name) : 0.0f;
}

} // namespace engine
