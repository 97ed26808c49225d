#pragma once

#include "engine/scene/Singleton.h"

namespace game {

// The trash column on the player's back and the player's tool modes.
// FIXME: only the tool-mode flags that the boosters and the player controller read exist so far.
class StackManager final : public engine::Singleton<StackManager> {
public:
    // The player is cleaning with a tool (vacuum, washing machine, soap or dry machine); no booster or free-money
    // pickup is offered meanwhile.
    bool InCleaningMode = false;
    // The vacuum hose is on the player.
    bool IsVacuumEnabled = false;
    // The player holds a washing tool (soap or dry machine, washing machine).
    bool IsWashingEnabled = false;
};

} // namespace game
