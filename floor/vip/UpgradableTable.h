#pragma once

#include <string>
#include <vector>

#include "engine/core/KeptKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class Object;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class Block;
class Station;
class TrashGenerator;

// A VIP table: a table block upgraded in levels, each level its own variant (a station with its seats and its
// trash generator). Its customers pay more, and every washing pays the customers' profit times the level. With VIP
// tables switched off (or restaurant 1's zone-1 table without its own switch) the same place holds a normal table.
class UpgradableTable final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UpgradableTable>& type);
    static constexpr int kMaxText = -10;

    void Awake() override;
    void Start() override;

    // One washing of the table, by the player (true) or by a cleaner.
    void GenerateMoney(bool isMainPlayer);
    void UpgradeWithMoney();
    void UpgradeWithAd();
    void Upgrade();
    void UpdateUI();
    void ActiveUpgradePos();

    // The saved level (parent's name + "_VipTLvl"), 1 while absent or below 1. A level above the variants is kept
    // as saved (the table reads as at its highest level) and shows the highest variant.
    int Level() const;
    int MaxUpgradeLevel() const { return static_cast<int>(buildings.size()); }
    int CurrentUpgradeCost() const;
    const std::string& LevelKey() const;
    // VIP tables on, and not restaurant 1's zone-1 table without its own switch.
    bool IsVipEnabled() const;
    bool IsUpgrading() const { return upgrading; }

    engine::Ref<engine::Object> vipParent;
    engine::Ref<engine::Object> normalParent;
    engine::Ref<Station> mainStation;
    engine::Ref<Block> mainBlock;
    std::vector<engine::Ref<Station>> buildings;
    std::vector<engine::Ref<TrashGenerator>> trashGenerators;
    engine::Ref<engine::Object> upgradePos;
    std::vector<int> upgradeCosts;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Image> imgFill;
    std::string btnEnabled;
    std::string btnDisabled;
    engine::Ref<engine::ParticleSystem> moneyVFX;
    engine::Ref<engine::Object> ui;

    void SetLevel(int level);

private:
    void UseVariant(int index);
    void SetButtonsInteractable(bool value);
    bool IsRestaurant1Zone1() const;

    bool upgrading = false;
    mutable engine::KeptKey levelKey; // Read with every payment the table makes.
};

} // namespace game
