#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class BattlePassRow;

// The reward track of the current restaurant: one row per level of its level table, built from the row template
// the first time the window shows and refreshed at every showing. While shown it keeps the wallet texts up to date
// and is the HUD's current reward-track panel; the first-reward hint shows until level 1's free reward is taken.
// Closing it refreshes the HUD's reward badge.
class BattlePassPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BattlePassPanel>& type);

    // Builds the rows once, refreshes them and reports the menu opened.
    void OnEnable() override;
    // The wallet texts.
    void Update() override;
    void OnDisable() override;

    // The close button.
    void OnClose();

    const std::vector<engine::Ref<BattlePassRow>>& BattlePassRows() const { return battlePassRows; }

    engine::TemplateRef battlePassRowPrefab;  // Carries a BattlePassRow; unset builds no rows.
    engine::Ref<engine::Object> rowsParent;   // Rows go under it, named Level1, Level2..., level 1 at the top; null
                                              // puts them under the panel.
    float rowSpacing = 84.0f;                 // Canvas units from one row to the next.
    engine::Ref<engine::Text> txtMoneyAmount; // Coins and tickets in the number display; may be null.
    engine::Ref<engine::Text> txtSkipitAmount;
    engine::Ref<engine::Image> imgMoneyIcon; // Where taken coins and tickets fly to; may be null.
    engine::Ref<engine::Image> imgSkipitIcon;
    engine::Ref<engine::Object> tutPanel; // The first-reward hint; may be null.

private:
    void BuildRows();

    std::vector<engine::Ref<BattlePassRow>> battlePassRows;
};

} // namespace game
