#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/RemoteConfigManager.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Animator;
class Button;
class Image;
class Object;
class Text;
class TweenAnimation;
} // namespace engine

namespace game {

class Block;
class TakerGiver;

// An extra-food machine (soda, french fries, donuts, salad): it makes one item into its giver rack each time a
// full time per item has run while the rack has room, and for 0.5 s after each new item the rack gives nothing (the
// item is still flying into its slot). It has two upgrade tracks bought on its panel with coins, a skip-it ticket or
// a rewarded ad: speed (time per item = base time - speed factor x level, 3.0 s at level 1 with the defaults) and
// capacity (rack slots = base capacity + level x capacity factor, 1 at level 1). Levels are saved under the name
// of the machine's parent object + "_GProd_SL" / "_GProd_Cap". A track's highest level is the number of entries of
// its price list, so the last entry is never charged: a list of 5 runs the panel from 1/5 to 5/5. A saved level at
// or past the list's end reads as the maximum, and a capacity past the rack's slot objects is held at them.
class GeneralProducerMachine final : public engine::Component {
public:
    static void Describe(engine::ComponentType<GeneralProducerMachine>& type);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Panel buttons.
    void UpgradeSpeedWithMoney();
    void UpgradeCapacityWithMoney();
    void UpgradeSpeedAd();
    void UpgradeCapacityAd();

    void UpgradeSpeed();
    void UpgradeCapacity();
    void UpdateUI();
    // Shows the upgrade position while either track is below its highest level.
    void ActiveUpgradePos();
    void InitBases(bool firstInit);
    void ActiveAnims(bool active);

    int SpeedLevel() const;
    int CapacityLevel() const;
    float Speed() const;
    int Capacity() const;
    const std::vector<int>& SpeedCosts() const;
    const std::vector<int>& CapacityCosts() const;
    int SpeedMaxUpgradeLevel() const;
    int CapacityMaxUpgradeLevel() const;
    // The price of the next level, or -10 at the highest.
    int SpeedCost() const;
    int CapacityCost() const;
    bool IsSpeedMaxed() const { return SpeedLevel() >= SpeedMaxUpgradeLevel(); }
    bool IsCapacityMaxed() const { return CapacityLevel() >= CapacityMaxUpgradeLevel(); }
    float TimePerItem() const { return timePerItem; }

    engine::Ref<TakerGiver> takerGiver;            // The machine's giver rack.
    engine::Ref<engine::Image> timeProgress;       // Progress toward the next item. May be null.
    engine::Ref<engine::Object> tutBox;            // Hint object. May be null.
    std::vector<engine::Ref<engine::Object>> bases; // Base plates, one per capacity level.
    RemoteConfigManager::ProducerName producerName = RemoteConfigManager::ProducerName::SodaMachine;
    engine::Ref<engine::Object> upgradePos;        // Where the upgrade panel is offered. May be null.
    engine::Ref<engine::Text> txtSpeedCost;        // Panel texts; each may be null.
    engine::Ref<engine::Text> txtCapacityCost;
    engine::Ref<engine::Text> txtSpeedLevel;
    engine::Ref<engine::Text> txtCapacityLevel;
    engine::Ref<engine::Image> imgSpeedFill;       // Level bars. May be null.
    engine::Ref<engine::Image> imgCapacityFill;
    engine::Ref<engine::Button> speedButton;       // Buy with coins. May be null.
    engine::Ref<engine::Button> capacityButton;
    engine::Ref<engine::Button> speedAdButton;     // Buy with a ticket or an ad. May be null.
    engine::Ref<engine::Button> capacityAdButton;
    std::string btnEnabled;                        // Sprite of a coin button that can buy.
    std::string btnDisabled;                       // Sprite of one that cannot.
    engine::Ref<Block> block;                      // The machine's own buyable block. May be null.
    engine::Ref<engine::Object> ui;                // The upgrade panel. May be null.
    engine::Ref<engine::Animator> anim;            // Runs while making. May be null.
    std::vector<engine::Ref<engine::TweenAnimation>> anims; // Play while making.
    engine::Ref<engine::Object> imgCheckSpeed;     // Shown at the highest level of the track. May be null.
    engine::Ref<engine::Object> imgCheckCapacity;

private:
    // A level of one track for a skip-it ticket, else for a rewarded video; nothing once the track is at its top.
    void UpgradeWithTicketOrAd(bool isMaxed, void (GeneralProducerMachine::*upgrade)(), const char* placement);
    // The saved key of a level: the prefix and `suffix`, built again only when the prefix changes.
    const std::string& LevelKey(std::string& kept, std::string_view suffix) const;
    mutable std::string speedLevelKey;
    mutable std::string capacityLevelKey;
    void ShowUpgradePos();

    engine::TemplateRef prefab;
    float counter = 0.0f;
    float giveBlockCounter = 0.0f;
    float timePerItem = 0.0f;
    engine::Vec3 baseScale { 1, 1, 1 };
    std::string maxText;
};

} // namespace game
