#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "upgrades/UpgradeTrack.h"

namespace engine {
struct AdInfo;
struct AdReward;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The customers' tracks of the current restaurant: their walking speed and the coins each pays. Saved as
// "Restaurant1_AllCust-SPD" and "Restaurant1_AllCust-PRF". A later copy removes itself; the scene holds it before
// any customer is made.
//
// With the built-in tuning a customer walks at 2.8 + 0.2 x 1 = 3.0 and pays 8 + 1 x 2 = 10 coins at level 1 in
// restaurant 1, 50 in restaurant 2 (income multiplier 5). Every enabled customer re-reads Speed on
// UpgradeSpeedEvent; payment code reads Profit each time.
class CustomersUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CustomersUpgradeManager>& type);
    static inline engine::StaticInstance<CustomersUpgradeManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    int SpeedLevel() const { return speedTrack.level; }
    int ProfitLevel() const { return profitTrack.level; }
    void SetSpeedLevel(int value);
    void SetProfitLevel(int value);

    float Speed() const;  // base + factor x level
    float Profit() const; // base + level x factor, summed as integers
    // The stats at the starting level, for a scene without the manager.
    static float DefaultSpeed();
    static float DefaultProfit();
    float baseSpeed() const;
    float speedFactor() const;
    int baseProfit() const;
    int profitFactor() const;

    int SpeedCost() const;
    int ProfitCost() const;
    int maxSpeedLevel() const;
    int maxProfitLevel() const;

    void UpgradeSpeedWithMoney();
    void UpgradeProfitWithMoney();
    void UpgradeSpeedAd();
    void UpgradeProfitAd();
    void UpgradeSpeed();
    void UpgradeProfit();
    void UpgradeSpeedAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeProfitAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);

    bool IsUpgraded = false; // Set by every applied level.

    engine::Event<> UpgradeSpeedEvent;
    engine::Event<> UpgradeProfitEvent;
    engine::Event<> CheckUpgradeStatusEvent;

    // The tracks and their levels. Change a level through the setters above, which save; a plain write is not saved.
    UpgradeTrack speedTrack { kSpeedTerms };
    UpgradeTrack profitTrack { kProfitTerms };

private:
    void Apply(UpgradeTrack& track, engine::Event<>& event);

    static const UpgradeTrack::Terms kSpeedTerms;
    static const UpgradeTrack::Terms kProfitTerms;
};

} // namespace game
