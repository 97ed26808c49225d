#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Small interfaces through which tweens drive values that live on components other than the transform: a component
// implements the ones it has, and Tween::Fade, Tween::ColorTo, Tween::Fill and Tween::AnchorPos take it by that
// interface. The tween ends silently when the component is destroyed.

// A colour with alpha: a renderer's material, an image, a text, a light.
class ColorTweenTarget {
public:
    virtual ~ColorTweenTarget() = default;
    virtual Color TweenColor() const = 0;
    virtual void SetTweenColor(Color value) = 0;
};

// An image's fill amount, 0..1.
class FillTweenTarget {
public:
    virtual ~FillTweenTarget() = default;
    virtual float TweenFill() const = 0;
    virtual void SetTweenFill(float value) = 0;
};

// A UI element's anchored position, in canvas units.
class AnchoredPositionTweenTarget {
public:
    virtual ~AnchoredPositionTweenTarget() = default;
    virtual Vec2 TweenAnchoredPosition() const = 0;
    virtual void SetTweenAnchoredPosition(Vec2 value) = 0;
};

} // namespace engine
