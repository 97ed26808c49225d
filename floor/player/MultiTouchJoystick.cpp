/*
 * Tracks one finger from touch-down to lift and turns its offset from the ring into an input
 * vector. Update walks through all current touches; `fingerId` carries the tracked finger from
 * frame to frame and decides which touches count, and PlaceKnob mirrors the result on screen.
 */
#include "floor/player/MultiTouchJoystick.h"

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/view/TopDownView.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MultiTouchJoystick);

void MultiTouchJoystick::Describe(engine::ComponentType<MultiTouchJoystick>& type)
{
    type.Field("speed", &MultiTouchJoystick::speed)
        .Field("joystickBg", &MultiTouchJoystick::joystickBg)
        .Field("joystick", &MultiTouchJoystick::joystick)
        .Field("joy", &MultiTouchJoystick::joy);
}

void MultiTouchJoystick::PlaceKnob(engine::Vec2 at, bool isEnabled)
{
    if (engine::Image* knob = joystick.Get()) {
        engine::UIRect::Of(knob->GetObject()).SetAnchoredPosition(at);
        knob->SetEnabled(isEnabled);
    }
}

void MultiTouchJoystick::Update()
{
    engine::Image* ring = joystickBg.Get();
    if (ring == nullptr)
        return;
    engine::UIRect& ringRect = engine::UIRect::Of(ring->GetObject());
    const engine::Vec2 ringPosition = ringRect.AnchoredPosition();
    const int count = engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began && fingerId == -1) {
            const engine::TopDownView view = engine::TopDownView::Main(GetWorld());
            if (ringRect.ScreenCorners(view).Contains(touch.position)) {
                fingerId = touch.fingerId;
                // Only the knob moves here; the input vector stays as it was until the finger
                // first moves.
                PlaceKnob(touch.position - ringPosition, true);
            }
        } else if (touch.fingerId == fingerId && touch.phase == engine::TouchPhase::Moved) {
            engine::Vec2 offset = touch.position - ringPosition;
            const float radius = ringRect.SizeDelta().x * 0.5f;
            // The offset is divided by the radius below, so a ring without width must not get
            // there.
            if (radius <= 0.0f)
                continue;
            // With a ring 200 wide the radius is 100: an offset of (300, 400) is cut to (60, 80),
            // giving (0.6, 0.8).
            if (offset.Length() > radius)
                offset = offset.Normalized() * radius;
            PlaceKnob(offset, true);
            inputVector = offset / radius;
        } else if (touch.fingerId == fingerId && touch.phase == engine::TouchPhase::Ended) {
            // Freed within the loop, so a touch that begins later in the same pass can take over.
            fingerId = -1;
            inputVector = {};
            PlaceKnob({}, false);
        }
    }
}

} // namespace game
