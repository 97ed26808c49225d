#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
}

namespace game {

// The hub of a restaurant scene: the wallets, the current restaurant, stars and the player level.
// FIXME: the wallets hold only what the ad buttons, the rewarded-interstitial panel, the booster offers and the HUD
// use; they are not loaded or saved yet.
class GameManager final : public engine::Component {
public:
    static inline engine::StaticInstance<GameManager> Instance;

    // Coins one money piece is worth.
    static constexpr int MoneyValue = 1;
    // Gems a VIP customer gives.
    static int VIPCustomerGemValue();

    void Awake() override;
    void OnDestroy() override;

    // Coins. The wallet is a float, shown and saved cut toward zero.
    float CoinAmount() const { return coinAmount; }
    // Stores and shows the value; does not save.
    void SetCoinAmount(float value);
    // Adds coins with flying coin icons.
    void AddToCoinWithUIEffect(int value, int moneyEffectNum);

    // Skip-it tickets, the alternative to a rewarded video.
    int SkipItAmount() const { return skipItAmount; }
    void SetSkipItAmount(int value);

    // The free reward spot nearest to the player: the nearest spot with nothing placed on it, or the first spot
    // when every spot holds something; null without spots. Measured from the origin while the scene has no player.
    engine::Object* GetNearestRewardPosition() const;

    // The restaurant of the running scene.
    RestaurantName CurrentArea = RestaurantName::Restaurant1;
    // The current restaurant's zone 1 has had its opening clean-up.
    bool CurrentAreaDirtyIsDone = false;
    // Stars the restaurant needs for the next player level; 0 until tuning is ready and where level system V2 does
    // not apply.
    int nextRequiredStars = 0;
    // The coin wallet; price checks read it directly.
    float coinAmount = 0.0f;
    // The spots where pickups and gifts are placed, in scene order.
    std::vector<engine::Ref<engine::Object>> rewardLocations;

private:
    int skipItAmount = 0;
};

} // namespace game
