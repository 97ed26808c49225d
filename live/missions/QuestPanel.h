#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The missions panel: the current mission with its progress and reward, the rewards of the missions that follow,
// and the time left in the active phase. A complete mission is claimed here once; the list then slides up by one
// row and the next mission shows as current.
class QuestPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<QuestPanel>& type);

    // Every showing: analytics, the current mission, the list rebuilt, the claim button on, the timer written once.
    void OnEnable() override;
    // Reports the menu closed.
    void OnDisable() override;

    // Pays the current mission once and moves on to the next one. Does nothing unless the mission is complete.
    void OnClaimButtonClicked();
    void OnCloseButtonClicked();
    // Writes the current-mission block; exactly one of the complete and incomplete blocks shows.
    void UpdateCurrentQuest();

    // Set on the panel. References may be null.
    engine::Ref<engine::Image> icon1;
    engine::Ref<engine::Image> icon2;
    engine::Ref<engine::Text> title;           // The localized name of the mission's deed.
    engine::Ref<engine::Text> progressionText; // "progress/goal".
    engine::Ref<engine::Image> progressionFill;
    engine::Ref<engine::Object> completedCurrentQuest; // Holds the claim button.
    engine::Ref<engine::Image> completedIcon;
    engine::Ref<engine::Text> completedRewardText;
    engine::Ref<engine::Object> incompleteCurrentQuest;
    engine::Ref<engine::Image> incompleteIcon;
    engine::Ref<engine::Text> incompleteRewardText;
    engine::Ref<engine::Object> rowsParent;   // Parent of the spacer and the rows; emptied at every showing.
    engine::TemplateRef spacePrefab;          // The spacer above the rows.
    engine::TemplateRef rowPrefab;            // A row carrying a UIQuestRow.
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> txtTimer;       // The active time left.

    // The spacer of the current showing; null once the rows were rebuilt without one.
    engine::Ref<engine::Object> spaceRow;

private:
    void RebuildRows();
};

} // namespace game
