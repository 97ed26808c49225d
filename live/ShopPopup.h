#pragma once

#include "engine/scene/Component.h"

namespace game {

// The skin and pet shop window. Only the window exists so far; the HUD shows and hides it.
class ShopPopup final : public engine::Component { };

} // namespace game
