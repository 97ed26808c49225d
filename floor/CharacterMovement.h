#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The player character of a restaurant scene. A later copy stays alive without the instance.
class CharacterMovement final : public engine::Component {
public:
    static inline engine::StaticInstance<CharacterMovement> Instance;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
