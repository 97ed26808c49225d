#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class ComponentType;
// Marks an object for the off-screen indicator: while the object is off screen the indicator layer points at it from
// the screen's edge; while on screen it may frame it with a box. The game also reads these markers as tutorial
// targets.
class IndicatorTarget final : public Component {
public:
    static void Describe(ComponentType<IndicatorTarget>& type);

    Color color { 1.0f, 0.8f, 0.2f, 1.0f };
    bool showBox = true;      // A box: at the edge while off screen, around the object while on screen.
    bool showArrow = true;    // Off screen only: an arrow at the edge pointing at the object.
    bool showDistance = true; // Off screen only: the distance in the box, as "12 m".
    bool boxOnScreen = false; // Frame the object with the box while it is on screen too.
};

} // namespace engine
