#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

// A countdown bar: full when shown, emptying over activeTime seconds, then the object hides itself. The timed offers
// of the shipped restaurants count down with their own clocks and bars, so no shipped scene carries one.
class ActiveTimer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ActiveTimer>& type);
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    int activeTime = 20;
    engine::Ref<engine::Image> progress;
    float Timer() const { return timer; }

private:
    float timer = 0.0f;
};

} // namespace game
