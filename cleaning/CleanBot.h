#pragma once

#include "engine/paint/Painter.h"
#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The clean bot's body: while its brushes turn (a run, or carried as the floor washer) it clears the dust of every
// dust layer within its cleaning range around it, each physics step. The range is the clean bot track's.
// FIXME: the self-driven run, its light and its parking come with the bot's run.
class CleanBot final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBot>& type);

    void FixedUpdate() override;

    // Starts or stops the brushes; started, they paint the dust layers of the restaurant's dusty floor.
    void ActiveRotators(bool isActive);
    bool RotatorsActive() const { return cleanCollider.IsActive(); }

    float defaultRange = 3.0f; // World units cleaned around the bot without a clean-bot track in the scene.

    engine::Painter cleanCollider; // The paint sphere.
};

} // namespace game
