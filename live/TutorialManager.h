#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The guided first session of restaurant 1.
// FIXME: only the current step exists so far, which customers read (a customer made while the step is 1 or less
// gets the tutorial's short meal). The steps, their hints and their triggers come with the tutorial work.
class TutorialManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TutorialManager>& type);
    static inline engine::StaticInstance<TutorialManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    int step = 0; // The current tutorial step.
};

} // namespace game
