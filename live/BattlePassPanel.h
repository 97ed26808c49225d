#pragma once

#include "engine/scene/Component.h"

namespace game {

// The reward-track window. Only the window exists so far.
class BattlePassPanel final : public engine::Component { };

} // namespace game
