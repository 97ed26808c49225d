#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The hub of a restaurant scene: the wallets, the current restaurant, stars and the player level.
// FIXME: only what the HUD reads exists so far: the coin wallet, the stars needed for the next level and the
// opening clean-up flag.
class GameManager final : public engine::Component {
public:
    static inline engine::StaticInstance<GameManager> Instance;

    // Coins one money piece is worth.
    static constexpr int MoneyValue = 1;
    // Gems a VIP customer gives.
    static int VIPCustomerGemValue();

    void Awake() override;
    void OnDestroy() override;

    // Coins. The wallet is a float, shown cut toward zero.
    float CoinAmount() const { return coinAmount; }
    // Stores and shows the value; does not save.
    void SetCoinAmount(float value);

    // The restaurant of the running scene.
    RestaurantName CurrentArea = RestaurantName::Restaurant1;
    // Zone 1 of the restaurant has had its opening clean-up.
    bool CurrentAreaDirtyIsDone = false;
    // Stars the restaurant needs for the next player level; 0 until tuning is ready and where level system V2 does
    // not apply.
    int nextRequiredStars = 0;

private:
    float coinAmount = 0.0f;
};

} // namespace game
