#include "cleaning/CleanerUpgradeManager.h"

#include "cleaning/CleanerUpgrade.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/Block.h"
#include "upgrades/UpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanerUpgradeManager);

namespace {

constexpr float kPadReturnSeconds = 10.0f;

// The worker's level track answers these where it keeps a total level; until then a worker has one level only.
template <typename M>
int TotalLevel(const M* levels)
{
    if constexpr (requires { levels->TotalLevel(); }) {
        if (levels != nullptr)
            return levels->TotalLevel();
    }
    return 1;
}

template <typename M>
int MaxTotalLevel(const M* levels)
{
    if constexpr (requires { levels->maxTotalLevel; }) {
        if (levels != nullptr)
            return levels->maxTotalLevel;
    }
    return 1;
}

template <typename M>
int TotalLevelCost(const M* levels)
{
    if constexpr (requires { levels->TotalLevelCost(); }) {
        if (levels != nullptr)
            return levels->TotalLevelCost();
    }
    return 0;
}

template <typename M>
void RaiseLevel(M* levels)
{
    if constexpr (requires { levels->UpgradeLevel(); }) {
        if (levels != nullptr)
            levels->UpgradeLevel();
    }
}

} // namespace

int CleanerUpgradeManager::TotalLevelOf(const UpgradeManager* levels)
{
    return TotalLevel(levels);
}

int CleanerUpgradeManager::MaxTotalLevelOf(const UpgradeManager* levels)
{
    return MaxTotalLevel(levels);
}

int CleanerUpgradeManager::TotalLevelCostOf(const UpgradeManager* levels)
{
    return TotalLevelCost(levels);
}

void CleanerUpgradeManager::RaiseLevelOf(UpgradeManager* levels)
{
    RaiseLevel(levels);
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
        blockSubscription = worker->UnlockBuildingEvent.Subscribe([this] { OnBuildingUnlocked(); }, Liveness());
    if (const CleanerUpgrade* pad = cleanerUpgrade.Get()) {
        if (Block* padBlock = pad->block.Get())
            padSubscription = padBlock->UnlockBuildingEvent.Subscribe(
                [this] { OnUpgradeModuleBuildingUnlocked(); }, Liveness());
    }
    if (!activeManuallyAtFirst || TotalLevelOf(upgradeManager.Get()) != 1)
        ActiveUpgradeModule();
}

void CleanerUpgradeManager::OnDestroy()
{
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
    activeManuallyAtFirst = false;
    if (CleanerUpgrade* pad = cleanerUpgrade.Get())
        pad->Init();
}

void CleanerUpgradeManager::OnUpgradeModuleBuildingUnlocked()
{
    Invoke("ActiveUpgradeModule", kPadReturnSeconds, [this] { ActiveUpgradeModule(); });
}

} // namespace game
