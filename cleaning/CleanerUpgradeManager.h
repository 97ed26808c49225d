#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Block;
class CleanerUpgrade;
class UpgradeManager;

// Decides when a worker's level pad shows: exactly while the worker's block is bought and the worker is below its
// highest total level; 10 s after the worker is bought and 10 s after each level-up.
class CleanerUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanerUpgradeManager>& type);

    void Start() override;
    void OnDestroy() override;

    void ActiveUpgradeModule();
    void OnBuildingUnlocked();
    void OnUpgradeModuleBuildingUnlocked();

    // The worker's total level, its highest and the next level's price; 1, 1 and 0 without a worker's levels.
    static int TotalLevelOf(const UpgradeManager* levels);
    static int MaxTotalLevelOf(const UpgradeManager* levels);
    static int TotalLevelCostOf(const UpgradeManager* levels);
    // Raises the worker's total level (nothing without a worker's levels).
    static void RaiseLevelOf(UpgradeManager* levels);

    engine::Ref<CleanerUpgrade> cleanerUpgrade; // The pad.
    bool activeManuallyAtFirst = false;         // The first pad is not shown by this component.

private:
    engine::Ref<UpgradeManager> upgradeManager;
    engine::Ref<Block> block;
    engine::SubscriptionId blockSubscription;
    engine::SubscriptionId padSubscription;
};

} // namespace game
