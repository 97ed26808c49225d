#pragma once

#include "engine/scene/Component.h"

namespace game {

// A dirty zone of the restaurant that must be vacuumed. Only the zone exists so far, for the instant-clean panel.
class DirtyZone final : public engine::Component { };

} // namespace game
