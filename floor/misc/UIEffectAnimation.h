#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// Starts its animator's UpDown loop each time it is shown. No animator of the shipped scenes has an UpDown loop, so
// none carries it.
class UIEffectAnimation final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIEffectAnimation>& type);
    enum class UIAnimation { UpDown = 0 };

    void Awake() override;
    void OnEnable() override;

    UIAnimation animation = UIAnimation::UpDown;

private:
    engine::Ref<engine::Animator> animator;
};

} // namespace game
