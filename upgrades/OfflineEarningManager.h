#pragma once

#include <array>
#include <cstdint>

#include "core/GameTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The run-long service that pays each unlocked restaurant for the time since its earnings were last collected:
// up to 90 minutes' worth of its maximum, scaled by how far the restaurant is built. At each restaurant start it
// waits for a rewarded ad and then offers the current restaurant's amount when it is worth it. A later copy
// removes itself.
class OfflineEarningManager final : public engine::Component {
public:
    static inline engine::StaticInstance<OfflineEarningManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Stamps every unlocked restaurant not counted yet, then recomputes the amount of every unlocked restaurant.
    void CalculateOfflineEarning();
    // The last computed amount; 0 for a restaurant outside the chain.
    int GetOfflineEarnings(RestaurantName restaurant) const;
    // The amount is gone and the restaurant counts again from now.
    void RewardCollected(RestaurantName restaurant);
    // Recomputes; whether the current restaurant's amount is above a fifth of its maximum.
    bool ShowableOEPanel();
    // The saved moment of the last collection, seconds since 1970 UTC; 0 for none (or text that is no number).
    static int64_t GetOELastTimestamp(RestaurantName restaurant);
    static void SetOELastTimestamp(RestaurantName restaurant, int64_t seconds);

    // Starts the wait for an ad and the offer, unless one is already waiting: one wait at a time, however many
    // restaurant scenes start meanwhile.
    void ShowOfflineEarningPanel();
    // The wait itself; ShowOfflineEarningPanel starts it at most once at a time.
    engine::Routine _ShowOfflineEarningPanel();

    // Amount after the full time at full progress, by restaurant number.
    static constexpr std::array<int, kRestaurantNameCount> MaxOfflineMoney { 5000, 25000, 100000, 500000, 2500000,
        2000 };
    static constexpr int MaxOfflineMin = 90;

private:
    // Whether the HUD's offline-earnings popup is waiting in the popup queue or shown.
    static bool IsPanelQueuedOrShown();

    std::array<int, 10> offlineEarnings {};
    engine::RoutineHandle waiting {};
};

} // namespace game
