#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "upgrades/UpgradeTrack.h"

namespace engine {
class Object;
struct AdInfo;
struct AdReward;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The clean bot's tracks of the current restaurant: its cleaning range, its speed (when it drives itself, and as a
// factor on the player's speed while the player pushes it) and how long it works. Saved as
// "Restaurant1_CleanBot-Range", "-SPD" and "-ACTIM". With the built-in tuning at level 1: range 3.0, speed 1.0,
// pushing factor 1.05, 300 s of work. It also shows the bot's upgrade stand once the player has cleaned a floor by
// hand and while some track can still rise. A later copy removes itself.
class CleanBotUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBotUpgradeManager>& type);
    static inline engine::StaticInstance<CleanBotUpgradeManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int RangeLevel() const { return rangeTrack.level; }
    int SpeedLevel() const { return speedTrack.level; }
    int ActiveTimeLevel() const { return activeTimeTrack.level; }
    void SetRangeLevel(int value);
    void SetSpeedLevel(int value);
    void SetActiveTimeLevel(int value);

    float Range() const;                 // Radius of the cleaning area: base + factor x range level.
    float AutoSpeed() const;             // Self-driving speed: base + factor x speed level.
    float ManualSpeedMultiplier() const; // Factor on the player's speed while pushing: base + factor x speed level.
    int ActiveTime() const;              // Seconds of work: base + active-time level x factor.
    float baseRange() const;
    float baseAutoSpeed() const;
    float baseManualSpeedMultiplier() const;
    int baseActiveTime() const;
    float rangeFactor() const;
    float autoSpeedFactor() const;
    float manualSpeedFactor() const;
    int activeTimeFactor() const;

    int RangeCost() const;
    int SpeedCost() const;
    int ActiveTimeCost() const;
    int maxRangeLevel() const;
    int maxSpeedLevel() const;
    int maxActiveTimeLevel() const;

    void UpgradeRangeWithMoney();
    void UpgradeSpeedWithMoney();
    void UpgradeActiveTimeWithMoney();
    void UpgradeRangeAd();
    void UpgradeSpeedAd();
    void UpgradeActiveTimeAd();
    void UpgradeRange();
    void UpgradeSpeed();
    void UpgradeActiveTime();
    void UpgradeRangeAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeSpeedAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeActiveTimeAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);

    // Shows upgradePos exactly when the first hand cleaning of the game is done and some track is below its maximum.
    void UpdateUIForUpgradePos();

    bool IsUpgraded = false; // Set by every applied level.

    engine::Event<> UpgradeRangeEvent;
    engine::Event<> UpgradeSpeedEvent;
    engine::Event<> UpgradeActiveTimeEvent;

    engine::Ref<engine::Object> upgradePos; // The bot's upgrade stand in the restaurant; may be null.

    // The tracks and their levels. Change a level through the setters above, which save; a plain write is not saved.
    UpgradeTrack rangeTrack { kRangeTerms };
    UpgradeTrack speedTrack { kSpeedTerms };
    UpgradeTrack activeTimeTrack { kActiveTimeTerms };

private:
    void Apply(UpgradeTrack& track, engine::Event<>& event);

    static const UpgradeTrack::Terms kRangeTerms;
    static const UpgradeTrack::Terms kSpeedTerms;
    static const UpgradeTrack::Terms kActiveTimeTerms;
};

} // namespace game
