#pragma once

#include "engine/scene/Component.h"

namespace game {

// The level-up popup. Only the popup exists so far; the HUD queues it.
class LevelUpPanel final : public engine::Component { };

} // namespace game
