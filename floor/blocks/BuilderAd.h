#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

// A world pickup under a reward trigger (a booster offer, a coin gift): standing on it for one second with the finger
// lifted fills its ring, then the trigger's reward runs and the pickup goes.
class BuilderAd final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BuilderAd>& type);

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Image> progressImage; // The ring; may be null.

private:
    float fill = 0.0f;
    bool isFilling = false;
};

// The same pickup without the wait: the reward runs on the first frame the player stands on it with the finger lifted.
class BuilderBooster final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BuilderBooster>& type);

    void Update() override;
    // A pickup put away with the player on it is laid out again unarmed: its trigger reports no exit.
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool isArmed = false;
};

} // namespace game
