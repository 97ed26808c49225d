/*
 * Turns pointer positions along a track into a value and places the fill and handle to match. A
 * press or drag becomes a fraction of the track, then a value between the bounds, and a changed
 * value redraws the parts and raises onValueChanged. Drawing works back from the value to a
 * fraction, so the handle shows the rounded value rather than the raw pointer position.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider);

void Slider::Describe(ComponentType<Slider>& type)
{
    type.Inherit<Selectable>();
    type.Field("minValue", &Slider::minValue).Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers).Field("value", &Slider::value);
    type.Field("direction", &Slider::direction).Field("fillRect", &Slider::fillRect);
    type.Field("handleRect", &Slider::handleRect);
    type.Method("SetValue", &Slider::SetValue);
}

// Brings a value set from data into range and draws it without raising onValueChanged.
void Slider::Start()
{
    value = Clamp(value);
    UpdateVisuals();
}

// Accepts the bounds in either order. NaN and infinities become the lower bound, since std::clamp
// would let NaN through. Rounding comes last: 2.6 between 0 and 5 becomes 3 with whole numbers.
float Slider::Clamp(float v) const
{
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    if (!std::isfinite(v))
        v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue)
{
    float v = Clamp(newValue);
    // Compared after clamping, so dragging on past the end raises no further events, and a handler
    // that sets the same value again does not loop.
    if (v == value)
        return;
    // Stored and drawn before the event, so listeners that read the slider see the new value.
    value = v;
    UpdateVisuals();
    onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    value = Clamp(newValue);
    UpdateVisuals();
}

float Slider::NormalizedValue() const
{
    // Equal bounds would divide by zero; the slider then counts as empty.
    if (maxValue == minValue)
        return 0.0f;
    // Also holds for reversed bounds: from 10 down to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction)
{
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& event)
{
    // The base class records the press and shows the pressed look first; then the value jumps to
    // the pressed point without waiting for a drag.
    Selectable::OnPointerDown(event);
    if (interactable && event.button == 0)
        SetFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event)
{
    if (interactable && event.button == 0)
        SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEventData& event)
{
    // The track is the handle's (or fill's) parent when there is one, else the slider itself.
    UIRect* track = nullptr;
    // The handle's parent is tried before the fill's; a part without a parent, or whose parent has
    // no UIRect, is passed over.
    for (UIRect* part : { handleRect.Get(), fillRect.Get() }) {
        if (part != nullptr && part->GetObject().Parent() != nullptr) {
            track = part->GetObject().Parent()->GetComponent<UIRect>();
            if (track != nullptr)
                break;
        }
    }
    if (track == nullptr)
        track = &UIRect::Of(GetObject());
    UISystem* ui = UISystem::Find(GetWorld());
    if (ui == nullptr)
        return;
    // Gives the pointer's place along the track's two axes. It may lie outside the track, as
    // SetNormalizedValue limits the fraction to 0..1.
    Vec2 n = track->ScreenCorners(ui->View()).Normalized(event.position);
    float fraction = 0.0f;
    switch (direction) {
    case SliderDirection::LeftToRight:
        fraction = n.x;
        break;
    case SliderDirection::RightToLeft:
        fraction = 1.0f - n.x;
        break;
    case SliderDirection::BottomToTop:
        fraction = n.y;
        break;
    case SliderDirection::TopToBottom:
        fraction = 1.0f - n.y;
        break;
    }
    SetNormalizedValue(fraction);
}

void Slider::UpdateVisuals()
{
    float n = NormalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (UIRect* fill = fillRect.Get()) {
        Vec2 lo { 0, 0 };
        Vec2 hi { 1, 1 };
        if (horizontal) {
            lo.x = reversed ? 1.0f - n : 0.0f;
            hi.x = reversed ? 1.0f : n;
        } else {
            lo.y = reversed ? 1.0f - n : 0.0f;
            hi.y = reversed ? 1.0f : n;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
        // Clears any extra size and offset, so the fill covers just the span between its anchors.
        fill->sizeDelta = {};
        fill->pivot = { 0.5f, 0.5f };
        fill->SetAnchoredPosition({});
    }
    // Unlike the fill, the handle keeps its own sizeDelta and pivot; only its place changes.
    if (UIRect* knob = handleRect.Get()) {
        float at = reversed ? 1.0f - n : n;
        if (horizontal) {
            knob->anchorMin = { at, 0.0f };
            knob->anchorMax = { at, 1.0f };
        } else {
            knob->anchorMin = { 0.0f, at };
            knob->anchorMax = { 1.0f, at };
        }
        knob->SetAnchoredPosition({});
    }
}

} // namespace engine
