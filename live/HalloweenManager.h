#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Animator;
class Object;
}

namespace game {

// The Halloween event.
// FIXME: only the pulse of the HUD's point counter, which arriving pumpkin icons fire, exists so far.
class HalloweenManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<HalloweenManager>& type);
    static inline engine::StaticInstance<HalloweenManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Fires the trigger "Scale" of the HUD's Halloween point counter.
    void AddHalloweenEffect();

    engine::Ref<engine::Animator> halloweenPointAnim; // The point counter's animator; may be null.

    // What the tutorial's cockroach introduction asks of the event.
    // A cockroach for the camera to visit, or null when the event has none to show.
    engine::Object* SpawnEnemy(bool isTutorial);
    // Starts the event: from now on it counts as started in the save.
    void StartEvent();
};

} // namespace game
