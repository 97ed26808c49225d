#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class BattlePassPanel;

// One level of the reward track: the level and its three rewards, one per tier (free, manager, CEO). Each reward
// of a reached level can be taken once; the takings are saved per restaurant and level, so a row of a level above
// the player's shows no buttons and one whose rewards are all taken shows only the taken marks.
//
// A reward shows the first of its coins, tickets or skin that is above 0; one with none keeps the template's cell
// and pays nothing. A skin reward that the shop does not list is left untaken, so it is not lost.
class BattlePassRow final : public engine::Component {
public:
    enum class RewardType { Money = 0, Skipit, Skin };

    static void Describe(engine::ComponentType<BattlePassRow>& type);

    // Fills the row for that level (1-based) from the current restaurant's level table, then refreshes it.
    void Init(int playerLevel, BattlePassPanel* btPanel);
    // Buttons for the untaken rewards of a reached level, marks for the taken ones.
    void UpdateUI();
    void OnGetFreeButtonClicked();
    void OnGetManagerButtonClicked();
    void OnGetCeoButtonClicked();

    int Level() const { return level; }
    RewardType FreeRewardType() const { return freeRewardType; }
    RewardType ManagerRewardType() const { return managerRewardType; }
    RewardType CeoRewardType() const { return ceoRewardType; }
    BattlePassPanel* GetBattlePassPanel() const;

    // Fields set in the row template; every reference may be null.
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtFreeAmount;
    engine::Ref<engine::Text> txtManagerAmount;
    engine::Ref<engine::Text> txtCeoAmount;
    engine::Ref<engine::Image> imgLevelFrame; // Tinted with activeLevelColor once the level is reached.
    engine::Ref<engine::Image> imgLevelBar;
    engine::Ref<engine::Image> imgFreeIcon;
    engine::Ref<engine::Image> imgManagerIcon;
    engine::Ref<engine::Image> imgCeoIcon;
    engine::Ref<engine::Button> btnGetFree;
    engine::Ref<engine::Button> btnGetManager;
    engine::Ref<engine::Button> btnGetCeo;
    engine::Ref<engine::Object> imgFreeButtonInactive; // The taken marks.
    engine::Ref<engine::Object> imgManagerButtonInactive;
    engine::Ref<engine::Object> imgCeoButtonInactive;
    std::string moneySprite;  // Icon of a coin reward.
    std::string skipitSprite; // Icon of a ticket reward.
    engine::Color activeLevelColor { 1.0f, 0.76f, 0.03f, 1.0f };

private:
    struct Tier;
    Tier TierOf(int tier);
    void Claim(int tier);

    int level = 1;
    RewardType freeRewardType = RewardType::Money;
    RewardType managerRewardType = RewardType::Money;
    RewardType ceoRewardType = RewardType::Money;
    engine::Ref<BattlePassPanel> battlePassPanel;
};

} // namespace game
