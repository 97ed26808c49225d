/*
 * Keeps a block's two unlock flags in the prefs and finds its seats through the station on the
 * same object. The flags are not cached here: each query builds the key from the object's name and
 * asks the prefs again.
 */
#include "floor/Block.h"

#include <string>

#include "engine/core/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/Station.h"

namespace game {

namespace {

// For an object named "Table3" the prefix "Building_" gives "Building_Table3_Unlocked". Renaming
// the object therefore loses its saved state.
std::string FlagKey(std::string_view prefix, const engine::Object& object)
{
    std::string key;
    key.append(prefix).append(object.Name()).append("_Unlocked");
    return key;
}

} // namespace

ENGINE_REGISTER_COMPONENT(Block);

void Block::Describe(engine::ComponentType<Block>& type)
{
    type.Field("zoneName", &Block::zoneName)
        .Field("foodType", &Block::foodType)
        .Field("isRelaxPosition", &Block::isRelaxPosition)
        .Field("isVIPTable", &Block::isVIPTable);
    type.Method("InitBlock", &Block::InitBlock);
}

bool Block::IsBuildingUnlocked() const
{
    // A key never saved reads as 0, so a new block starts locked.
    return engine::Services::GetPrefs().GetInt(FlagKey("Building_", GetObject()), 0) == 1;
}

void Block::SetIsBuildingUnlocked(bool value)
{
    engine::Services::GetPrefs().SetInt(FlagKey("Building_", GetObject()), value ? 1 : 0);
}

bool Block::IsBuilderUnlocked() const
{
    return engine::Services::GetPrefs().GetInt(FlagKey("Builder_", GetObject()), 0) == 1;
}

void Block::SetIsBuilderUnlocked(bool value)
{
    engine::Services::GetPrefs().SetInt(FlagKey("Builder_", GetObject()), value ? 1 : 0);
}

Station* Block::GetStation() const
{
    return GetComponent<Station>();
}

int Block::CustomerCapacity() const
{
    const Station* station = GetStation();
    // A station with an empty seat list also gives 0.
    return station == nullptr ? 0 : static_cast<int>(station->customerDestinations.size());
}

void Block::InitBlock(bool newBlock)
{
    (void)newBlock;
}

} // namespace game
