#pragma once

#include <string>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Image;
class Object;
class Text;
struct AdInfo;
struct AdReward;
} // namespace engine

namespace game {

class Block;
class IBlock;

// How a buy point is paid for.
enum class BuilderType { MoneyBased = 0, AdBased, Locked };
// What a buy point builds.
enum class BuildingType { RelaxPosition = 0, Assistant, TrashBin, Zone, VIPZone, NewArea, Other };

// A buy point: the spot in front of a block on sale. While the player stands on it with the finger off the joystick,
// every 0.05 s a fixed step moves from the wallet (coins, or gems) into the block's remaining cost; at zero the block
// is bought. The step is a tenth of the cost that remained when the player stepped on (integer), or 1 below 10; a step
// larger than the cost left or the wallet moves only what is left. So a cost of 95 with 1,000 coins takes ten steps
// of 9 and a last one of 5; a cost of 100 with 35 coins takes three steps of 10 and one of 5, leaving 65.
//
// A rewarded-ad buy point fills its ring in 1 s instead, then opens the block for a skip-it ticket or a rewarded
// video; a locked one shows a lock and cannot be stepped on. The remaining cost ("<parent>_Builder_Cost") is saved
// together with the wallet at every step, so coins paid in are never lost to a kill or a crash; the kind
// ("<parent>_Builder_Type") is saved on every change. <parent> is the name of the buy point's parent (the block).
class Builder final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Builder>& type);
    // Seconds between two payment steps.
    static constexpr float buyInterval = 0.05f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Sets the kind and saves it: which box shows, whether the trigger volume is on.
    void SetBuilderType(BuilderType type);
    // Refreshes the ad box: the free face without skip-it tickets, the ticket face with them.
    void InitFreeBox();
    // The rewarded video's reward: the block is bought.
    void OnAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    // One coin (or gem) flying from the player into the buy point.
    void MoneyEffect();

    int CurrentCost() const { return currentCost; }
    // Sets the remaining cost, redraws the label and ring and saves it.
    void SetCurrentCost(int value);
    int FinalCost() const { return finalCost; }
    void SetFinalCost(int value) { finalCost = value; }
    bool IsLocked() const { return isLocked; }
    BuilderType CurrentBuilderType() const;
    // The wallet of the currency: gems, or the coins cut to an integer.
    int BuyCurrency() const;
    void SetBuyCurrency(int value);
    // The ring's fill: the share already paid; a free buy point (final cost 0) shows a full ring.
    float PaidShare() const;
    // The player is standing on it.
    bool IsPlayerOn() const { return isPlayerOn; }

    // Scene fields.
    BuildingType buildingType = BuildingType::RelaxPosition; // Assistant and Other are left out of price searches.
    engine::Ref<engine::Text> costText;          // Shows the remaining cost; may be null.
    engine::Ref<engine::Object> costImage;       // The cost sign, enlarged while the player stands on it; may be null.
    bool useGeneralCostMultiplier = true;        // Apply the remote price factor of tables (or cleaners).
    int cost = 0;                                // Base price in the currency; 0 for a free one.
    bool buildOnMouseUp = true;                  // Pay only while the finger is off the joystick.
    CurrencyType currency = CurrencyType::Money; // The wallet paid from.
    bool isUpgrade = false;                      // An upgrade buy point: other analytics, out of the allotment.
    bool openWithAd = false;                     // A rewarded-ad buy point.
    engine::Ref<engine::Text> adText;            // Caption of the ad box ("Free" or "Use"); may be null.
    engine::Ref<engine::Image> costBox;          // The three faces; exactly one shows per kind. Each may be null.
    engine::Ref<engine::Image> adBox;
    engine::Ref<engine::Image> lockBox;
    bool isCleaner = false;                      // Price by the cleaners' factor instead of the tables'.
    engine::Ref<engine::Image> borderFill;       // Progress ring; may be null.
    engine::Ref<engine::Collider> selfCollider;  // The trigger volume; null takes the own collider.

private:
    engine::Routine BuyWithMoney();
    engine::Routine BuyWithAd();
    void StopBuying();
    void Complete();
    void RedrawCost();
    void SetRingFill(float value);
    void ShowBox(const engine::Ref<engine::Image>& box, bool shown);
    void StopBuySound();
    void SaveProgress();
    std::string CostKey() const;
    std::string TypeKey() const;
    // The block found among the parents; null without one.
    IBlock* OwnerBlock() const;
    static bool PointerIsUp();

    engine::Ref<Block> blockObject;
    int currentCost = 0;
    int finalCost = 0;
    int costFraction = 0;
    bool isLocked = false;
    bool isPlayerOn = false;
    bool hasStarted = false;
    std::string adSprite;
    engine::RoutineHandle buying;
    engine::SubscriptionId skipItChanged;
    engine::SubscriptionId localeChanged;
};

} // namespace game
