#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTrigger.h"

namespace engine {
class Image;
}

namespace game {

// On the level bar's box: every star that touches it makes the box swell to 1.2 for 0.2 s while it turns white and
// the bar yellow, then shrink back to 1 with both colours restored.
class StarProgress final : public engine::Component, public engine::RectContactHandler {
public:
    static void Describe(engine::ComponentType<StarProgress>& type);

    // Takes the box's image and both colours.
    void Awake() override;
    void OnRectTriggerEnter(engine::RectTrigger& other) override;

    engine::Ref<engine::Image> progressImage; // The bar; may be null.

private:
    engine::Ref<engine::Image> image; // The box's own image; may read null.
    engine::Color originalColor { 1, 1, 1, 1 };
    engine::Color progressOriginalColor { 1, 1, 1, 1 };
};

} // namespace game
