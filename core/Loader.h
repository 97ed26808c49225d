#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Opens the game and carries it between restaurants.
// FIXME: only the restaurant the saved level index points at exists so far; loading comes with the start-up work.
class Loader final : public engine::Component {
public:
    static inline engine::StaticInstance<Loader> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The restaurant the saved level index points at; restaurant 1 for an index the order does not list.
    static RestaurantName CurrentArea();
};

} // namespace game
