#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class ComponentType;

// Marks its object as something agents walk around: a box footprint on the ground whose cells the navigation areas
// block when they build (at their start, and again after an obstacle is enabled or disabled). Moving an obstacle
// changes nothing until the areas are rebuilt (NavArea::MarkAllDirty).
class NavObstacle final : public Component {
public:
    static void Describe(ComponentType<NavObstacle>& type);
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center { 0, 0, 0 }; // Centre of the box in the object's own space.
    Vec3 size { 1, 1, 1 };   // Size of the box in the object's own space (scaled and turned with the object); y unused.
};

} // namespace engine
