#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/math/TweenTargets.h"

namespace engine {

template <typename T>
class ComponentType;

// A light as state the renderer may show (the day and night cycle tints and dims it). Tweens drive its colour.
class Light final : public Component, public ColorTweenTarget {
public:
    static void Describe(ComponentType<Light>& type);

    Color TweenColor() const override { return color; }
    void SetTweenColor(Color value) override { color = value; }

    Color color { 1, 1, 1, 1 };
    float intensity = 1.0f; // 0 is dark; no upper limit.
    float range = 10.0f;    // Metres reached by a point light.
};

} // namespace engine
