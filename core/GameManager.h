#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The hub of a restaurant scene: the wallets, the current restaurant, stars and the player level.
class GameManager final : public engine::Component {
public:
    static inline engine::StaticInstance<GameManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The restaurant of the running scene.
    RestaurantName CurrentArea = RestaurantName::Restaurant1;
};

} // namespace game
