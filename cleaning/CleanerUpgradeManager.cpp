/*
 * Shows a worker's level pad while there is a level left to buy and hides it otherwise. Start
 * looks up the worker's block and levels and subscribes to the unlock events of the worker's block
 * and of the pad's block. Both handlers lead back to ActiveUpgradeModule, which decides afresh
 * from the current state. The static level helpers accept null, so their callers need no check.
 */
#include "cleaning/CleanerUpgradeManager.h"

#include "cleaning/CleanerUpgrade.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "upgrades/UpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanerUpgradeManager);

namespace {

constexpr float kPadReturnSeconds = 10.0f;

} // namespace

// Without a worker's levels the pad has one level only: nothing to raise, nothing to pay.
int CleanerUpgradeManager::TotalLevelOf(const UpgradeManager* levels)
{
    return levels != nullptr ? levels->TotalLevel() : 1;
}

int CleanerUpgradeManager::MaxTotalLevelOf(const UpgradeManager* levels)
{
    return levels != nullptr ? levels->maxTotalLevel : 1;
}

int CleanerUpgradeManager::TotalLevelCostOf(const UpgradeManager* levels)
{
    return levels != nullptr ? levels->TotalLevelCost() : 0;
}

void CleanerUpgradeManager::RaiseLevelOf(UpgradeManager* levels)
{
    if (levels != nullptr)
        levels->UpgradeLevel();
}

void CleanerUpgradeManager::Describe(engine::ComponentType<CleanerUpgradeManager>& type)
{
    type.Field("cleanerUpgrade", &CleanerUpgradeManager::cleanerUpgrade)
        .Field("activeManuallyAtFirst", &CleanerUpgradeManager::activeManuallyAtFirst);
    type.Method("ActiveUpgradeModule", &CleanerUpgradeManager::ActiveUpgradeModule);
}

void CleanerUpgradeManager::Start()
{
    block = engine::Ref<Block>(GetObject().GetComponent<Block>());
    upgradeManager = engine::Ref<UpgradeManager>(GetObject().GetComponentInChildren<UpgradeManager>(true));
    if (Block* worker = block.Get())
        blockSubscription = Subscribe(worker->UnlockBuildingEvent, [this] { OnBuildingUnlocked(); });
    if (const CleanerUpgrade* pad = cleanerUpgrade.Get()) {
        if (Block* padBlock = pad->block.Get())
            padSubscription = Subscribe(padBlock->UnlockBuildingEvent,
                [this] { OnUpgradeModuleBuildingUnlocked(); });
    }
    // With the flag set and the worker at level 1, the pad keeps the state the scene gave it; a
    // worker already at level 2 or more gets the normal check at once.
    if (!activeManuallyAtFirst || TotalLevelOf(upgradeManager.Get()) != 1)
        ActiveUpgradeModule();
}

void CleanerUpgradeManager::OnDestroy()
{
    // Either block may be gone by now, so it is looked up again before its handler is removed; the
    // handlers capture this and must not outlive it.
    if (Block* worker = block.Get())
        worker->UnlockBuildingEvent.Unsubscribe(blockSubscription);
    if (const CleanerUpgrade* pad = cleanerUpgrade.Get()) {
        if (Block* padBlock = pad->block.Get())
            padBlock->UnlockBuildingEvent.Unsubscribe(padSubscription);
    }
}

void CleanerUpgradeManager::ActiveUpgradeModule()
{
    CleanerUpgrade* pad = cleanerUpgrade.Get();
    if (pad == nullptr)
        return;
    const Block* worker = block.Get();
    const UpgradeManager* levels = upgradeManager.Get();
    // Without levels the last test compares 1 with 1 and the pad stays hidden; a worker at 4 of 5
    // shows it, at 5 of 5 it goes.
    const bool shown = worker != nullptr && worker->IsBuildingUnlocked() && TotalLevelOf(levels) < MaxTotalLevelOf(levels);
    pad->GetObject().SetActive(shown);
    if (shown)
        pad->Init();
}

void CleanerUpgradeManager::OnBuildingUnlocked()
{
    if (!activeManuallyAtFirst) {
        Invoke("ActiveUpgradeModule", kPadReturnSeconds, [this] { ActiveUpgradeModule(); });
        return;
    }
    // The flag covers one unlock: this one sets the pad up without showing or hiding it, and later
    // unlocks take the delayed path above.
    activeManuallyAtFirst = false;
    if (CleanerUpgrade* pad = cleanerUpgrade.Get())
        pad->Init();
}

void CleanerUpgradeManager::OnUpgradeModuleBuildingUnlocked()
{
    Invoke("ActiveUpgradeModule", kPadReturnSeconds, [this] { ActiveUpgradeModule(); });
}

} // namespace game
