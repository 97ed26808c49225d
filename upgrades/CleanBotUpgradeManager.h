#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The clean bot's upgrade tracks of the current restaurant. A later copy removes itself.
// FIXME: only the manual speed factor the player reads exists so far; the level lives in memory, starting at 1,
// until the upgrade work saves it.
class CleanBotUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBotUpgradeManager>& type);
    static inline engine::StaticInstance<CleanBotUpgradeManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The player's run-speed factor while cleaning: remote manual base multiplier + remote manual speed factor x the
    // clean bot's speed level (1.05 at level 1 by default).
    float ManualSpeedMultiplier() const;

    int speedLevel = 1; // Speed level, from 1.
};

} // namespace game
