#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/math/TweenTargets.h"

namespace engine {

template <typename T>
class ComponentType;
class UIRect;

// Something drawn in a UI element's rectangle (an image or a text), in its colour. A graphic that is a raycast
// target catches pointers: the element under a finger is the topmost such graphic, even a fully transparent one.
// A disabled graphic is neither drawn nor hit.
class Graphic : public Component, public ColorTweenTarget {
public:
    static void Describe(ComponentType<Graphic>& type);
    void Awake() override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // The colour drawn: the colour times the tint a button gives it while pressed or switched off.
    Color DrawnColor() const;
    void SetTransitionTint(Color tint) { transitionTint = tint; }
    Color TweenColor() const override { return color; }
    void SetTweenColor(Color value) override { color = value; }

    UIRect& Rect() const;

    Color color { 1, 1, 1, 1 };
    bool raycastTarget = true; // Catches pointers.

private:
    Color transitionTint { 1, 1, 1, 1 };
};

} // namespace engine
