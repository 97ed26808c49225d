#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
struct AdInfo;
struct AdReward;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class IProducer;

// The label on an upgradable producer: its level out of the highest ("2/5"), the price of the next level (or "Max")
// and the two buy buttons, which pay with coins, or with one ticket else a rewarded video. Level and prices belong
// to the producer. The highest level is the producer's own, but never more than its price list allows (prices + 1),
// so no price is read past the list: a producer at level 2 of 5 with prices 300, 600, 1200, 2400 shows "2/5", costs
// 600 and fills 0.4 of its bar.
//
// It keeps no state and redraws when enabled and after each level, not when the wallet changes. In the restaurants
// it stands beside the producer it upgrades; its buy buttons show while the player stands on its spot
// (ProducerUpgradeStand), and the spot goes once the producer is at its top.
class ProducerUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ProducerUpgradeManager>& type);

    // Finds the producer on this object or above it.
    void Awake() override;
    void OnEnable() override;
    // Redraws once the whole scene exists: a label that is shown from the start may wake before the HUD.
    void Start() override;

    int Level() const;
    // The producer's highest level, cut to its price list's length + 1.
    int MaxUpgradeLevel() const;
    // -10 at the highest level, else the list's price of the next level.
    int CurrentUpgradeCost() const;

    // Bound to the label's buttons in the scene.
    void UpgradeWithMoney();
    void UpgradeWithAd();
    // One level: the producer rises, the upgrade sound, the label and the stand redraw.
    void Upgrade();
    void UpgradeAdReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void UpdateUI();
    // Shows the stand exactly while the producer is below its highest level.
    void ActiveUpgradePos();

    engine::Ref<engine::Object> upgradePos;     // The stand of this upgrade; may be null.
    engine::Ref<engine::Text> txtLevel;         // "level/highest"; may be null.
    engine::Ref<engine::Text> txtCost;          // The price, or "Max"; may be null.
    engine::Ref<engine::Button> btnUpgrade;     // Buys with coins; may be null.
    engine::Ref<engine::Button> btnUpgradeAd;   // Buys with a ticket or a video; may be null.
    engine::Ref<engine::Image> imgFill;         // Level bar; may be null.
    std::string eventName = "DeliveryFoodUpgrade"; // The purchase's sink item type and the video's placement.

private:
    IProducer* Producer() const;
    std::vector<int> Costs() const;

    engine::Ref<IProducer> producer;
};

} // namespace game
