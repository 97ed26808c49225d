#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Opens the game and carries it between restaurants; counts the seconds played over all runs.
// FIXME: only the play clock exists so far; scene loading, fades and saving the count come with the start-up work.
class Loader final : public engine::Component {
public:
    static inline engine::StaticInstance<Loader> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Seconds played over all runs, counting this one.
    int GamePlayCounter() const { return gamePlayCounter; }

private:
    engine::Routine PlayClock();

    int gamePlayCounter = 0;
};

} // namespace game
