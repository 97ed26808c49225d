#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The small popup that shows one day's reward with its own claim button (DailyRewardManager wires the button).
// Nothing in the game opens it (a button or event of a scene may, through DailyRewardManager), so no shipped scene
// carries one.
class ClaimedRewardPopup final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ClaimedRewardPopup>& type);

    // Plays the effect when one is set; the scene calls it after the popup shows.
    void InitAfterShow();

    engine::Ref<engine::Button> claimButton; // May be null.
    engine::Ref<engine::ParticleSystem> VFX; // May be null.
};

} // namespace game
