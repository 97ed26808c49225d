#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The level-up popup, queued by the HUD a moment after stars raise the restaurant's player level. It shows the new
// level and the coins that level gives, and pays them once, or doubled for a skip-it ticket or a rewarded ad. The
// claim button comes 2 s after the popup, so the double offer is seen first. Every showing takes the level its
// level-up reached, so each level-up pays its own reward, even two within the HUD's delay; a level past the end of
// the reward list pays nothing.
class LevelUpPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<LevelUpPanel>& type);

    // Fills the popup for the level it was queued for and hides the claim button for 2 s.
    void OnEnable() override;

    // Pays the coins (twice with is2X) and hides the popup; a showing pays at most once.
    void OnClaimButtonClicked(bool is2X);
    // Spends one skip-it ticket when the player has one, otherwise shows the "LevelUp" rewarded ad; either pays the
    // reward doubled.
    void OnGet2xClicked();
    void ActiveClaimButton();

    engine::Ref<engine::Text> txtLevel;       // The new level; may be null.
    engine::Ref<engine::Object> moneyBox;     // Shown only when the level pays coins; may be null.
    engine::Ref<engine::Text> txtMoneyAmount; // The coins in the HUD's number display; may be null.
    engine::Ref<engine::Button> claim;        // May be null.

    int PlayerLevel = 1; // The level shown; filled when shown.
    int MoneyAmount = 0; // Its coins; filled when shown.

private:
    bool isClaimed = false;
};

} // namespace game
