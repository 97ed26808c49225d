#include "core/GameTypes.h"

#include "engine/scene/EnumTable.h"

namespace game {

// Scene data names enumeration values by their member names. Each shared enumeration that a scene field uses
// registers here, once.

ENGINE_REGISTER_ENUM_NAMES(RestaurantName, kRestaurantNames.names);
ENGINE_REGISTER_ENUM_NAMES(ZoneName, kZoneNames.names);
ENGINE_REGISTER_ENUM_NAMES(BlockGroupName, kBlockGroupNames.names);
ENGINE_REGISTER_ENUM_NAMES(FoodType, kFoodTypeNames.names);
ENGINE_REGISTER_ENUM_NAMES(ServiceType, kServiceTypeNames.names);
ENGINE_REGISTER_ENUM_NAMES(StationType, kStationTypeNames.names);
ENGINE_REGISTER_ENUM_NAMES(CurrencyType, kCurrencyTypeNames.names);
ENGINE_REGISTER_ENUM_NAMES(GiverType, kGiverTypeNames.names);
ENGINE_REGISTER_ENUM_NAMES(BoosterType, kBoosterTypeNames.names);
ENGINE_REGISTER_ENUM_NAMES(TrashLevel, kTrashLevelNames.names);

} // namespace game
