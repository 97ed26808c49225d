#pragma once

#include "engine/scene/Singleton.h"

namespace game {

// The trash column on the player's back and the player's tool modes.
// FIXME: only the cleaning-mode flag that the booster offers read exists so far.
class StackManager final : public engine::Singleton<StackManager> {
public:
    // The player is cleaning with a tool (vacuum, washing machine, soap or dry machine); no booster or free-money
    // pickup is offered meanwhile.
    bool InCleaningMode = false;
};

} // namespace game
