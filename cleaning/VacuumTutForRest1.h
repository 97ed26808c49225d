#pragma once

#include "engine/paint/Painter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A hint of restaurant 1's vacuum tutorial: 2 s after the scene starts it moves under its new parent, shows its
// hint display and switches on its painter, which from then on paints the layers it is given at its own position
// each physics step (a trail showing where to vacuum). Restaurant 1's guided session has no vacuum step, and its
// vacuum zone shows its own label and stand, so no shipped scene carries it.
class VacuumTutForRest1 final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VacuumTutForRest1>& type);
    static constexpr float kInitDelay = 2.0f;

    void Start() override;
    void FixedUpdate() override;

    void Init();

    engine::Painter heatNearby;              // Paints where the hint is; off until Init.
    engine::Ref<engine::Object> tutCanvas;   // The hint display; may be null.
    engine::Ref<engine::Object> newParent;   // Where the hint moves; null keeps it where it is.
};

} // namespace game
