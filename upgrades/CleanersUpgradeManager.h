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

// The levels every cleaner of the current restaurant shares: carry capacity, walking speed, coins per trash piece
// and washing time, plus a shared total level. Saved under the restaurant's name and a fixed suffix
// ("Restaurant1_AllCln-STK"), the key composed again at each write. A later copy removes itself.
//
// With the built-in tuning, at level 1 everywhere a cleaner carries 2 + 1 = 3 pieces, walks at 1.15, washes in
// 3.8 s and earns 0.2 coins a piece in restaurant 1 (1.0 in restaurant 2); fever mode does not double it. Cleaners
// re-read Speed on UpgradeSpeedEvent and the other stats when they need them.
class CleanersUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanersUpgradeManager>& type);
    static inline engine::StaticInstance<CleanersUpgradeManager> Instance;

    // Claims the instance (or removes this copy) and loads the five levels.
    void Awake() override;
    void OnDestroy() override;

    int StackLevel() const { return stackTrack.level; }
    int SpeedLevel() const { return speedTrack.level; }
    int TotalLevel() const { return totalTrack.level; }
    int ProfitLevel() const { return profitTrack.level; }
    int WashLevel() const { return washTrack.level; }
    void SetStackLevel(int value);
    void SetSpeedLevel(int value);
    void SetTotalLevel(int value);
    void SetProfitLevel(int value);
    void SetWashLevel(int value);

    int StackCount() const;    // base + level x factor
    float Speed() const;       // base + factor x level
    float Profit() const;      // base + factor x level, no money multiplier
    float WashingTime() const; // base - factor x level
    int baseStackCount() const;
    float baseSpeed() const;
    float baseProfit() const;
    float baseWashTime() const;
    int stackFactor() const;
    float speedFactor() const;
    float profitFactor() const;
    float washFactor() const;

    // Coins for the next level, or -10 at the highest level.
    int StackCost() const;
    int SpeedCost() const;
    int ProfitCost() const;
    int WashCost() const;
    int TotalLevelCost() const { return 0; }
    int maxStackLevel() const;
    int maxSpeedLevel() const;
    int maxProfitLevel() const;
    int maxWashLevel() const;

    void UpgradeStackWithMoney();
    void UpgradeSpeedWithMoney();
    void UpgradeProfitWithMoney();
    void UpgradeWashWithMoney();
    void UpgradeStackAd();
    void UpgradeSpeedAd();
    void UpgradeProfitAd();
    void UpgradeWashAd();
    void UpgradeStack();
    void UpgradeSpeed();
    void UpgradeProfit();
    void UpgradeWash();
    void UpgradeStackAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeSpeedAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeProfitAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeWashAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);

    // Raises the shared total level with capacity and speed, for the scene to invoke; nothing at maxTotalLevel.
    void UpgradeLevel();

    // Set by every applied level; the upgrade panel clears it when it opens, so at closing it tells whether a
    // cleaners' level was bought meanwhile.
    bool IsUpgraded = false;

    engine::Event<> UpgradeStackEvent;
    engine::Event<> UpgradeSpeedEvent;
    engine::Event<> UpgradeProfitEvent;
    engine::Event<> UpgradeWashEvent;
    // Raised by the upgrade panel as it closes; cleaners then celebrate when IsUpgraded is set.
    engine::Event<> CheckUpgradeStatusEvent;

    int maxTotalLevel = 10; // Highest shared total level.

    // The tracks and their levels. Change a level through the setters above, which save; a plain write is not saved.
    UpgradeTrack stackTrack { kStackTerms };
    UpgradeTrack speedTrack { kSpeedTerms };
    UpgradeTrack totalTrack { kTotalLevelTerms };
    UpgradeTrack profitTrack { kProfitTerms };
    UpgradeTrack washTrack { kWashTerms };

private:
    void Apply(UpgradeTrack& track, engine::Event<>& event);

    static const UpgradeTrack::Terms kStackTerms;
    static const UpgradeTrack::Terms kSpeedTerms;
    static const UpgradeTrack::Terms kTotalLevelTerms;
    static const UpgradeTrack::Terms kProfitTerms;
    static const UpgradeTrack::Terms kWashTerms;
};

} // namespace game
