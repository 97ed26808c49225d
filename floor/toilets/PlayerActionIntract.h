#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A hold-to-interact ring: once activated, a player standing in it fills it at 0.5 a second; at full (2 s) it raises
// ActionCompleted and switches its own object off. Leaving before that empties it, so a player who comes back starts
// from 0. The ring stays active for the player after completing, but reacts again only once its object is switched
// on again.
class PlayerActionIntract final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PlayerActionIntract>& type);
    static inline float fillSpeed = 0.5f; // Fill per second.

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Activate();
    bool IsIntractActive() const { return isIntractActive; }
    void SetIntractActive(bool value) { isIntractActive = value; }
    bool IsPlayerInRange() const { return isPlayerInRange; }

    engine::Ref<engine::Image> fillImage;      // The ring's fill, 0..1; may be null.
    engine::Ref<engine::Image> containerImage; // The ring's frame; may be null.
    bool disappearImageOnExit = false;         // Fade the ring out when the player leaves.
    engine::Event<> ActionCompleted;

private:
    void FadeImages(float alpha);
    void SetAlpha(float alpha);
    void SetFill(float value);

    bool isIntractActive = false;
    bool isPlayerInRange = false;
    float fill = 0.0f;
};

} // namespace game
