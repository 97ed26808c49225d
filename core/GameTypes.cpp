#include "core/GameTypes.h"

#include "engine/scene/EnumTable.h"

// Scene data gives these by member name.
namespace game {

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
