#pragma once

#include "core/GameTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Opens the game and carries it between restaurants; counts the seconds played over all runs.
// FIXME: only the play clock and the current restaurant exist so far; scene loading, fades and saving the count
// come with the start-up work.
class Loader final : public engine::Component {
public:
    static inline engine::StaticInstance<Loader> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The restaurant the saved level index points at; restaurant 1 for an index the order does not list.
    static RestaurantName CurrentArea();
    // Seconds played over all runs, counting this one.
    int GamePlayCounter() const { return gamePlayCounter; }

private:
    engine::Routine PlayClock();

    int gamePlayCounter = 0;
};

} // namespace game
