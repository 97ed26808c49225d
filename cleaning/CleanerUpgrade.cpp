/*
 * Keeps a worker's level pad in step with its levels. Awake finds the pad's builder and listens
 * for its purchase, Init writes the next level and price onto it, and a purchase resets the pad,
 * raises the level and hides it.
 */
#include "cleaning/CleanerUpgrade.h"

#include <string>

#include "cleaning/CleanerUpgradeManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/Builder.h"
#include "upgrades/UpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanerUpgrade);

void CleanerUpgrade::Describe(engine::ComponentType<CleanerUpgrade>& type)
{
    type.Field("levelText", &CleanerUpgrade::levelText)
        .Field("upgradeManager", &CleanerUpgrade::upgradeManager)
        .Field("block", &CleanerUpgrade::block);
    type.Method("Init", &CleanerUpgrade::Init);
}

void CleanerUpgrade::Awake()
{
    Block* pad = block.Get();
    if (pad == nullptr)
        return;
    builder = engine::Ref<Builder>(pad->BuilderObject());
    unlockSubscription = Subscribe(pad->UnlockBuildingEvent, [this] { OnBuildingUnlocked(); });
}

void CleanerUpgrade::OnDestroy()
{
    // The block can outlive this component, and its event would then call into a destroyed object.
    if (Block* pad = block.Get())
        pad->UnlockBuildingEvent.Unsubscribe(unlockSubscription);
}

void CleanerUpgrade::Init()
{
    const UpgradeManager* levels = upgradeManager.Get();
    // Shows the level being bought: a total of 2 reads "Level 3".
    if (engine::Text* text = levelText.Get())
        text->SetText("Level " + std::to_string(CleanerUpgradeManager::TotalLevelOf(levels) + 1));
    cost = CleanerUpgradeManager::TotalLevelCostOf(levels);
    if (Builder* buyPoint = builder.Get()) {
        // Both the full price and the amount still to pay are set, so payment starts afresh.
        buyPoint->cost = cost;
        buyPoint->SetCurrentCost(cost);
    }
}

void CleanerUpgrade::OnBuildingUnlocked()
{
    if (Block* pad = block.Get()) {
        // The pad is a buy point again for the next level.
        pad->SetIsBuildingUnlocked(false);
        pad->InitBlock(false);
    }
    CleanerUpgradeManager::RaiseLevelOf(upgradeManager.Get());
    GetObject().SetActive(false);
}

} // namespace game
