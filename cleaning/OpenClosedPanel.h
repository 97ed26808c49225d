#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class UIRect;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The restaurant's open/closed sign, an overlay the night manager shows at closing and at reopening. Each showing
// slides two shutters in from the sides, swings the sign like a pendulum, turns it over to its other face and slides
// the shutters out again: open to closed at closing (then the instant-clean offer follows 2 s later), closed to open
// at reopening (with a forced interstitial a second after the flip). Only the flip from closed to open asks for
// the interstitial. `isOpen` starts true in every scene and lives for the scene.
class OpenClosedPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<OpenClosedPanel>& type);

    static constexpr float pendulumDuration = 0.1f;
    // Seconds from showing to the flip (isOpen toggled) and to the panel hiding itself.
    static constexpr double kFlipAt = 0.9;
    static constexpr double kHiddenAt = 2.6;

    // Plays the sign, every time the panel is shown.
    void OnEnable() override;

    engine::Ref<engine::UIRect> leftImage;  // Slides in from the left; may be null.
    engine::Ref<engine::UIRect> rightImage; // Slides in from the right; may be null.
    engine::Ref<engine::Object> openSign;   // May be null.
    engine::Ref<engine::Object> closedSign; // May be null.
    bool isOpen = true;                     // The sign shows open.

private:
    engine::Routine PlaySign();
};

} // namespace game
