#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

class Block;
class Builder;
class UpgradeManager;

// A worker's level pad: a small buy point labelled "Level " + the next level. Completing it raises the worker's own
// level (its UpgradeManager), turns the pad back into an unbought buy point and hides it; the worker's
// CleanerUpgradeManager shows it again 10 s later while levels remain.
class CleanerUpgrade final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanerUpgrade>& type);

    void Awake() override;
    void OnDestroy() override;

    // Label and price of the next level.
    void Init();
    void OnBuildingUnlocked();
    int Cost() const { return cost; }

    engine::Ref<engine::Text> levelText;         // "Level N"; may be null.
    engine::Ref<UpgradeManager> upgradeManager;  // The worker's levels.
    engine::Ref<Block> block;                    // The pad's own block.

private:
    engine::Ref<Builder> builder;
    engine::SubscriptionId unlockSubscription;
    int cost = 0;
};

} // namespace game
