#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Collider;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A pad on the vacuum snake's floor. While the player stands on it the upgrade button shows and the camera takes
// the turned runner view (asked for by state, so a quick step on and off leaves the normal view). Each press steps
// the vacuum one level up and relabels the button: "Level 10", "Level 25", "Level 50", "Level 100"; at level 5 a
// press changes nothing.
class UpgradeZone final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UpgradeZone>& type);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The upgrade button's listener.
    void OnUpgradeBtnClicked();

    engine::Ref<engine::Object> upgradeButton; // Shown while the player is on the pad.
    engine::Ref<engine::Text> label;           // The button's label; may be null.

private:
    engine::Ref<engine::Animator> anim; // The button's own, taken at creation; may be null.
};

} // namespace game
