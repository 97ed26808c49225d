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

// The trash bins' tracks of the current restaurant: how many pieces a bin holds and how long a full bin takes to
// empty itself. Saved as "Restaurant1_AllTrBin-Cap" and "Restaurant1_AllTrBin-DPT". They count from level 1, so
// level 1 gives the base: with the built-in tuning a bin holds 50 pieces and empties in 36 s, at level 2 75 and 34 s.
// One price list serves every restaurant, scaled by the income multiplier; its length + 1 is the highest level
// everywhere, so no price is read past its end. A later copy removes itself.
class TrashBinsUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TrashBinsUpgradeManager>& type);
    static inline engine::StaticInstance<TrashBinsUpgradeManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    int CapacityLevel() const { return capacityTrack.level; }
    int DisposeTimeLevel() const { return disposeTimeTrack.level; }
    void SetCapacityLevel(int value);
    void SetDisposeTimeLevel(int value);

    int Capacity() const;      // Pieces: base + factor x (level - 1).
    float DisposeTime() const; // Seconds: base + factor x (level - 1); the factor is negative by default.
    int baseCapacityCount() const;
    int capacityFactor() const;
    float baseDisposeTime() const;
    float disposeTimeFactor() const;

    int CapacityCost() const;
    int DisposeTimeCost() const;
    int maxCapacityLevel() const;
    int maxDisposeTimeLevel() const;

    void UpgradeCapacityWithMoney();
    void UpgradeDisposeTimeWithMoney();
    void UpgradeCapacityAd();
    void UpgradeDisposeTimeAd();
    void UpgradeCapacity();
    void UpgradeDisposeTime();
    void UpgradeCapacityAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpgradeDisposeTimeAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);

    bool IsUpgraded = false; // Set by every applied level.

    engine::Event<> UpgradeCapacityEvent;
    engine::Event<> UpgradeDisposeTimeEvent;
    engine::Event<> CheckUpgradeStatusEvent;

    // The tracks and their levels. Change a level through the setters above, which save; a plain write is not saved.
    UpgradeTrack capacityTrack { kCapacityTerms };
    UpgradeTrack disposeTimeTrack { kDisposeTimeTerms };

private:
    void Apply(UpgradeTrack& track, engine::Event<>& event);

    static const UpgradeTrack::Terms kCapacityTerms;
    static const UpgradeTrack::Terms kDisposeTimeTerms;
};

} // namespace game
