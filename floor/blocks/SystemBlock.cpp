/*
 * Shows or hides a building according to a saved flag and scales it up when it is built. Start and
 * UnlockBuilding both end in Redraw, which reads the flag back from the prefs.
 */
#include "floor/blocks/SystemBlock.h"

#include <string>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SystemBlock);

void SystemBlock::Describe(engine::ComponentType<SystemBlock>& type)
{
    type.Field("groupName", &SystemBlock::groupName).Field("building", &SystemBlock::building);
    type.Method("UnlockBuilding", &SystemBlock::UnlockBuilding);
}

void SystemBlock::Start()
{
    if (engine::Object* shown = building.Get()) {
        // The scale is kept before it is zeroed, because Redraw needs it as the target of the grow
        // animation.
        buildingOriginalScale = shown->LocalScale();
        shown->SetLocalScale({ 0, 0, 0 });
    }
    Redraw();
}

bool SystemBlock::IsBuildingUnlocked() const
{
    return engine::Services::GetPrefs().GetInt("SysBuild_" + GetObject().Name() + "_Unlocked", 0) == 1;
}

void SystemBlock::UnlockBuilding()
{
    // Saved before Redraw, which would otherwise still find the block locked and hide it.
    engine::Services::GetPrefs().SetInt("SysBuild_" + GetObject().Name() + "_Unlocked", 1);
    Redraw();
}

void SystemBlock::Redraw()
{
    engine::Object* shown = building.Get();
    if (shown == nullptr)
        return;
    const bool isBuilt = IsBuildingUnlocked();
    shown->SetActive(isBuilt);
    if (isBuilt)
        engine::Tween::Scale(*shown, buildingOriginalScale, 0.5f).SetEase(engine::Ease::OutBack);
}

} // namespace game
