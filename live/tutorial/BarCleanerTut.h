#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class BarCleanerRequestHandler;

// Stages the bar cleaner's first order once its position is bought (the scene calls OnBuildingUnlocked): the first
// spray request comes without the usual wait, and the camera shows the arrow over the cleaning supplies.
class BarCleanerTut final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BarCleanerTut>& type);
    // The order counter that lets the first request come at once (requests wait while it is below 10).
    static constexpr int kImmediateRequestCounter = 100;
    static constexpr int kDeliverSprayToCleanerStep = 19;

    void OnBuildingUnlocked();

    engine::Ref<engine::Object> cleaningStuffArrow;               // The arrow over the supplies; may be null.
    engine::Ref<BarCleanerRequestHandler> cleanerRequestHandler;  // The bar cleaner's orders; may be null.
};

} // namespace game
