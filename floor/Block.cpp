#include "floor/Block.h"

#include <string>

#include "engine/core/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

namespace {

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
    type.Field("zoneName", &Block::zoneName);
    type.Method("InitBlock", &Block::InitBlock);
}

bool Block::IsBuildingUnlocked() const
{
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

void Block::InitBlock(bool newBlock)
{
    (void)newBlock;
}

} // namespace game
