#include "core/GameTypes.h"

#include "engine/scene/EnumTable.h"

namespace game {

// Scene data names enumeration values by their member names. Each shared enumeration that a scene field uses
// registers here, once.
ENGINE_REGISTER_ENUM_NAMES(BoosterType, kBoosterTypeNames.names);

} // namespace game
