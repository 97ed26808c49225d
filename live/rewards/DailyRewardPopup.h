#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class DailyRewardItem;

// The daily-reward calendar: the day cells, the claim button while today's reward can be taken and the received
// button once it was. It waits in the HUD's popup queue until it is hidden.
class DailyRewardPopup final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DailyRewardPopup>& type);

    // The first showing labels the cells ("Day N") and sets the buttons.
    void OnEnable() override;

    // Greys the taken days, highlights the day that can be taken now and sets the buttons.
    void UpdateUI();
    // The claim button: takes the day that is due, refreshes, and hides the popup 1 s later.
    void ClaimReward();
    // Developer button: makes the next day available.
    void NextDayForDebug();
    void InitAfterShow() { }
    // Hides the popup, which lets the popup queue move on.
    void ClosePanel();

    bool isDebug = false;
    engine::Ref<engine::Button> nextDayButton;  // Developer button; may be null.
    engine::Ref<engine::Button> claimButton;    // May be null.
    engine::Ref<engine::Button> receivedButton; // May be null.
    engine::Ref<engine::ParticleSystem> VFX;    // May be null.
    std::vector<engine::Ref<DailyRewardItem>> rewardItems; // The day cells in order.

private:
    void UpdateButtons();

    bool isSetUp = false;
};

} // namespace game
