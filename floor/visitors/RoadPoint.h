#pragma once

#include "engine/scene/Component.h"

namespace game {

// A waypoint of the garbage truck's loop; with `pause` the truck stops here for pauseTime seconds.
class RoadPoint final : public engine::Component {
public:
    static void Describe(engine::ComponentType<RoadPoint>& type);

    bool pause = false;
    float pauseTime = 1.0f;
};

} // namespace game
