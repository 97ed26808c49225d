#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// A world-space information panel that pops open while the player stands in this object's trigger volume: hidden
// (inactive, scale 0) until a collider tagged "Player" enters, it grows to its scene scale in 0.2 s with a slight
// overshoot, and shrinks away in 0.2 s when the player leaves or this object is disabled. A new entry or exit takes
// over from a grow or shrink still running, so the last one always wins. It does not use the HUD's popup queue.
class UIPopupOpener final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIPopupOpener>& type);

    // Takes the panel's scale.
    void Awake() override;
    // Hides the panel (a panel authored at scale 0 opens to scale 1).
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr float kTweenSeconds = 0.2f;

    engine::Ref<engine::Object> ui;         // The panel; may be null.
    engine::Vec3 originalScale { 1, 1, 1 }; // The scale it opens to.

private:
    void Open();
    void Close();
};

} // namespace game
