#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "upgrades/UpgradeTrack.h"

namespace engine {
class Animator;
class NavAgent;
class Object;
class ParticleSystem;
struct AdInfo;
struct AdReward;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The upgrade state of one character: on the player, its four tracks (carry capacity, walking speed, coins per
// trash piece, washing time); on a cleaner position, the character level that its worker level pad raises. Each
// level is saved under the restaurant's name, the object's name and a suffix ("Restaurant1Player-STK"), so two
// characters of one restaurant need different object names.
//
// With the built-in tuning a player at capacity level 1 carries 3 + 2 x 1 = 5 pieces, walks at 3.5 + 0.6 x 1 = 4.1
// and washes a table in 3 - 0.4 x 1 = 2.6 s. Stats and prices are read from the tuning at every call.
class UpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UpgradeManager>& type);

    // Builds the saved keys, loads the five levels (writing each back) and finds the agent and animator below.
    void Awake() override;

    // Levels, from 1. Setting one saves it.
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

    // Stats.
    int StackCount() const;    // Pieces carried: base + level x factor.
    float Speed() const;       // Walking speed: base + factor x level.
    float Profit() const;      // Coins per binned piece: (base + factor x level) x the fever money multiplier.
    float WashingTime() const; // Seconds to wash a table: base - factor x level.
    int baseStackCount() const;
    float baseSpeed() const;
    int baseProfit() const;
    float baseWashTime() const;
    int stackFactor() const;
    float speedFactor() const;
    int profitFactor() const;
    float washFactor() const;

    // Coins for the next level, or -10 at the highest level; the highest level is the price list's length + 1.
    int StackCost() const;
    int SpeedCost() const;
    int ProfitCost() const;
    int WashCost() const;
    int TotalLevelCost() const { return 0; } // Character levels cost nothing.
    int maxStackLevel() const;
    int maxSpeedLevel() const;
    int maxProfitLevel() const;
    int maxWashLevel() const;

    // Buying, bound to the upgrade panel's buttons: coins, or one ticket else a rewarded video.
    void UpgradeStackWithMoney();
    void UpgradeSpeedWithMoney();
    void UpgradeProfitWithMoney();
    void UpgradeWashTimeWithMoney();
    void UpgradeStackAd();
    void UpgradeSpeedAd();
    void UpgradeProfitAd();
    void UpgradeWashAd();
    // One level without payment (the tutorial's free capacity level calls UpgradeStack).
    void UpgradeStack();
    void UpgradeSpeed();
    void UpgradeProfit();
    void UpgradeWash();
    // Rewarded-video callbacks: one level, while the track is still below its highest level.
    void UpgradeStackAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeSpeedAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeProfitAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeWashAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);

    // Raises the character level with capacity and speed (a worker level pad calls it): nothing at maxTotalLevel;
    // otherwise the camera visits movingObject, where a worker stops for 2 s and plays its "Upgrade" trigger, and
    // upgradeVFX plays. No sound, and IsUpgraded is left alone.
    void UpgradeLevel();
    // Lets the character's agent walk again after the level-up stop.
    void ResumeAgent();

    // Set by every bought or applied track level (not by UpgradeLevel); the player clears it when it celebrates.
    bool IsUpgraded = false;

    engine::Event<> UpgradeStackEvent;
    engine::Event<> UpgradeSpeedEvent;
    engine::Event<> UpgradeProfitEvent;
    engine::Event<> UpgradeWashEvent;

    int maxTotalLevel = 4;                        // Highest character level.
    engine::Ref<engine::ParticleSystem> upgradeVFX; // Played when the character level rose; may be null.
    engine::Ref<engine::Object> movingObject;     // Where the camera flies for the level-up; null skips the tour.
    bool isMainCharacter = false;                 // True on the player, false on a cleaner position.

    // The tracks and their levels. Change a level through the setters above, which save; a plain write is not saved.
    UpgradeTrack stackTrack { kStackTerms };
    UpgradeTrack speedTrack { kSpeedTerms };
    UpgradeTrack totalTrack { kTotalLevelTerms };
    UpgradeTrack profitTrack { kProfitTerms };
    UpgradeTrack washTrack { kWashTerms };

private:
    void Apply(UpgradeTrack& track, engine::Event<>& event);
    void OnZoomEnd();

    static const UpgradeTrack::Terms kStackTerms;
    static const UpgradeTrack::Terms kSpeedTerms;
    static const UpgradeTrack::Terms kTotalLevelTerms;
    static const UpgradeTrack::Terms kProfitTerms;
    static const UpgradeTrack::Terms kWashTerms;

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> workerAnimator;
};

} // namespace game
