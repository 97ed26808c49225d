#pragma once

#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"
#include "floor/producers/ProducerItem.h"

namespace engine {
class Animator;
class DynamicJoystick;
class FloatingJoystick;
class Image;
class Joystick;
} // namespace engine

namespace game {

class Block;
class RewardPosition;
class TrashBinManager;

// The hub of a restaurant scene. It holds the coin, gem, skip-it and ticket wallets with their HUD labels and saved
// keys, and the restaurant's progress: the stars that opened blocks add, the player level they raise against the
// level table, and the unlocking of the next restaurant once a tuned share of this one's stars is passed. It also
// offers the floor a few scene services: the nearest trash bin, reward spots and haptics.
//
// Wallets are loaded at start and carried between scenes only through the store. The setters of coins and gems do
// not save; the grant and spend operations do, and so do a pause and a quit.
class GameManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<GameManager>& type);
    static inline engine::StaticInstance<GameManager> Instance;

    // Coins one money piece is worth when a stack, the vacuum pile or the cash desk takes it.
    static constexpr int MoneyValue = 1;
    // The shared cadence and jump of hand-overs: one piece every 0.04 s, a jump of power 2, one jump, 0.2 s long.
    static constexpr float MoveObjectsInterval = 0.04f;
    static constexpr float MoveObjectsDuration = 0.2f;
    static constexpr float JumpPower = 2.0f;
    static constexpr int NumJump = 1;
    // Gems a VIP customer gives.
    static int VIPCustomerGemValue();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Coins. The wallet is a double, exact to the coin far past any price of the game (a float would charge 192
    // for 200 near a billion), shown and saved cut toward zero.
    double CoinAmount() const { return coinAmount; }
    // Stores and shows the value; does not save. Stops a running count-up of the label, which would end on an older
    // total.
    void SetCoinAmount(double value);
    // Writes "CoinAmount": the wallet cut toward zero, held within the int32 range.
    void SaveCoinAmount();
    void DecreaseCoinAmount(int amount);
    // Adds to the wallet at once; the label counts up to the new total after uiDelay seconds.
    void AddToCoin(int value, bool saveToDisk, float uiDelay);
    void AddToCoinWithUIEffect(int value, int moneyEffectNum);
    // The same, the coin icons flying from the notice canvas to another icon.
    void AddToCoinWithUIEffect(int value, engine::Ref<engine::Image> destinationIcon, int moneyEffectNum);

    // Gems.
    int GemAmount() const { return gemAmount; }
    void SetGemAmount(int value);
    void SaveGemAmount();
    void AddGem(int value, bool doEffect);
    // Not saved (bound in the scene).
    void DecreaseGem(int value);

    // Skip-it tickets: every change is saved at once and raises OnSkipitAmountChanged, even to the same value.
    int SkipItAmount() const { return skipItAmount; }
    void SetSkipItAmount(int value);
    void AddToSkipItWithUIEffect(int value, int effectNum);
    void AddToSkipItWithUIEffect(int value, engine::Ref<engine::Image> destinationIcon, int effectNum);
    engine::Event<> OnSkipitAmountChanged;

    // Tickets: saved on every change, but not loaded, so every scene starts at 0.
    int TicketAmount() const { return ticketAmount; }
    void SetTicketAmount(int value);

    int LostObjectCount() const { return lostObjectCount; }
    void SetLostObjectCount(int value);
    // Pulses the HUD's money box.
    void MoneyTextScaleAnimation();

    // Scene services.
    // The template, or the icon's sprite name, of the first catalogue entry of that kind; empty when none.
    engine::TemplateRef GetItemPrefab(ServiceType resturantItem) const;
    const std::string& GetItemIcon(ServiceType resturantItem) const;
    // The nearest bin that is not full, or the nearest of all when every bin is full; null without bins.
    TrashBinManager* GetNearestTrashBin(const engine::Object& assistantTransform) const;
    // The free reward spot of an opened block nearest to the player; the first spot when none qualifies, null
    // without spots.
    engine::Object* GetNearestRewardPosition() const;
    // A random free reward spot in the player's current zone; null when there is none.
    engine::Object* GetRandomRewardPosition() const;
    // A puff effect two units above the position.
    void PlayPuffParticle(engine::Vec3 position);
    void PlayHapticSoft();
    void PlayHapticLight();
    void PlayHapticVacuum();
#ifdef TIDYTABLES_DEVELOPER
    // Developer build only, bound to its cheat button: adds 50,000 coins, saved.
    void Add10KButton();
#endif
    // Bound in the scene: shows the investor of zone 3 unless restaurant 1 is tuned to two zones.
    void BringInvestorZone3();

    // Progress.
    // The restaurant's stars share past which the next restaurant unlocks (0.85 by default).
    float NextAreaUnlockPercent() const;
    // The current restaurant's saved stars.
    int CurrentAreaProgress() const;
    void OnRemoteConfigInitialized();
    // First-visit analytics, once the publisher's SDK is initialised.
    void OnPirnVantuInitialized();
    // Unlocks every restaurant whose predecessor is strictly past the unlock share.
    void CheckRestaurantUnlocked();
    // Adds stars to the current restaurant, then raises the player level by at most one and unlocks the next
    // restaurant past the share.
    void IncreaseAreaProgress(int progressAmount);
    // Marks the map hint shown and shows it (the delayed call "ShowMapTut").
    void ShowMapTut();
    // Queues a camera tour to nextLevelBlock that ends by revealing its buy point.
    void ShowUnlockedArea();
    void UnlockNextlevelBlock();

    // The wallets. Price checks read them directly; change them only through the setters and the grant and spend
    // operations above, which keep the labels and the store in step.
    double coinAmount = 0.0;
    int gemAmount = 0;
    int skipItAmount = 0;
    int ticketAmount = 0;
    int lostObjectCount = 0; // Lost objects found in the level.

    // The restaurant of the running scene, copied from the loader on creation.
    RestaurantName CurrentArea = RestaurantName::Restaurant1;
    // Zone 1 of the restaurant has had its opening clean-up.
    bool CurrentAreaDirtyIsDone = false;
    // Set by the pre-area gate; the player ignores input meanwhile.
    bool EndArea = false;
    // Stars the restaurant needs for the next player level; 0 until tuning is ready and where level system V2 does
    // not apply.
    int nextRequiredStars = 0;

    // The joystick the player reads: the floating one where the fixed-joystick switch is on, else the dynamic one.
    engine::Ref<engine::Joystick> Joystick;

    std::vector<ProducerItem> producerItems;                  // The item catalogue, one entry per item kind.
    std::vector<engine::Ref<RewardPosition>> rewardLocations; // Spots for pickups and visitors.
    engine::Ref<Block> nextLevelBlock;  // The block whose buy point the area-complete reward reveals; may be null.
    int collectableMoneyValue = 2;      // Coins per collectable money pick-up.
    bool extraFoodEnabled = true;       // Customers may be offered extra food.
    float trashGeneratorInterval = 1.0f; // Seconds; read by every trash generator when it starts.
    engine::Ref<engine::Object> investorZone3; // The investor of zone 3, hidden until brought in; may be null.
    engine::TemplateRef createBlockVFX;        // Effect played where a block opens; may be unset.
    engine::TemplateRef puffVFX;               // Puff effect; may be unset.
    engine::Ref<engine::Animator> moneyBoxAnim; // Animator of the HUD's money box; may be null.
    engine::Ref<engine::Object> petParent;     // Where the player's pet is made; may be null.
    engine::Ref<engine::DynamicJoystick> dynamicJoystick;   // May be null.
    engine::Ref<engine::FloatingJoystick> floatingJoystick; // May be null.

private:
    void LoadWallets();
    void SaveWallets();
    void StopCoinCountUp();
    void StopGemCountUp();

    engine::RoutineHandle coinCountUp;
    engine::RoutineHandle gemCountUp;
    engine::SubscriptionId sdkInitialized;
};

} // namespace game
