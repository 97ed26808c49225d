#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The hub of a restaurant scene: the wallets, the current restaurant, stars and the player level.
// FIXME: the wallets hold only what the ad buttons and the rewarded-interstitial panel use; they are not loaded,
// saved or shown yet.
class GameManager final : public engine::Component {
public:
    static inline engine::StaticInstance<GameManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Coins. The wallet is a float, shown and saved cut toward zero.
    float CoinAmount() const { return coinAmount; }
    // Adds coins with flying coin icons.
    void AddToCoinWithUIEffect(int value, int moneyEffectNum);

    // Skip-it tickets, the alternative to a rewarded video.
    int SkipItAmount() const { return skipItAmount; }
    void SetSkipItAmount(int value);

    // The restaurant of the running scene.
    RestaurantName CurrentArea = RestaurantName::Restaurant1;

private:
    float coinAmount = 0.0f;
    int skipItAmount = 0;
};

} // namespace game
