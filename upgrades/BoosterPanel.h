#pragma once

#include "engine/scene/Component.h"

namespace game {

// The booster offer popup. Only the popup exists so far.
class BoosterPanel final : public engine::Component { };

} // namespace game
