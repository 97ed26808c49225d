#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

template <typename T>
class ComponentType;
class UIRect;

// The on-screen joystick: a knob inside a ring. The finger's offset from the ring's centre, in ring radii, is the
// two-axis input in -1..1 (normalised beyond the ring, zero inside the dead zone, optionally one axis only and
// snapped per axis to -1, 0 or 1); the knob follows it within handleRange radii. The variants place the ring: fixed
// where the scene puts it, floating where the finger goes down, dynamic there too and then pulled along by a finger
// that goes past the move threshold.
//
// Joystick component sits on the element that catches the touches (the ring itself for a fixed joystick, a
// transparent area for the others), with the ring (`background`) and the knob (`handle`, a child of the ring).
//
// The game's part of the base: the first joystick to wake claims `Instance`; `OnMouseDownEvent` is raised when a
// finger goes down on it; `IsPointerUp()` tells that no finger is on it; `ignoreDragsWhile`, when set and true, makes
// it ignore drags entirely (the input keeps its last value) until a finger lifts, which still resets it.
class Joystick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static void Describe(ComponentType<Joystick>& type);
    static inline StaticInstance<Joystick> Instance;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEventData& event) override;
    // The joystick's area lies under everything else: a HUD element or a world panel's button over it keeps the press.
    bool TakesOnlyUnclaimedPresses() const override { return true; }
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnPointerUp(const PointerEventData& event) override;

    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return { Horizontal(), Vertical() }; }
    bool IsPointerUp() const { return isPointerUp; }

    Event<> OnMouseDownEvent;
    std::function<bool()> ignoreDragsWhile; // May be empty.

    float handleRange = 1.0f; // Ring radii the knob may travel.
    float deadZone = 0.0f;    // Ring radii around the centre that read as no input.
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false; // Horizontal reads -1, 0 or 1.
    bool snapY = false; // Vertical reads -1, 0 or 1.
    Ref<UIRect> background; // The ring; null uses this element.
    Ref<UIRect> handle;     // The knob, a child of the ring; may be null.

protected:
    // The variants' rules: a finger goes down (before the shared steps), is followed (given the raw offset in ring
    // radii, before the dead zone), and lifts (before the shared reset).
    virtual void OnPressed(Vec2 screen) { (void)screen; }
    virtual void OnFollow(Vec2 offset) { (void)offset; }
    virtual void OnReleased() { }

    UIRect& Ring() const;
    // Puts the ring's centre on a screen point.
    void PlaceRing(Vec2 screen);
    void ShowRing(bool shown);
    // The ring's radius in its own canvas units.
    Vec2 RingRadius() const;

private:
    float Snap(float value, bool isHorizontal) const;
    void ResetInput();

    Vec2 input;
    bool isPointerUp = true;
    bool isTracking = false;
    PointerId pointer = 0;
};

} // namespace engine
