#pragma once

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

class EndlessRewardPanel;

// One card of the endless reward chain: free coins or free skip-it tickets. Only the active card (the first of the
// row) can be taken; taking it pays its value once, moves the chain on, ticks the card and lets it shrink out of the
// row, after which the next card becomes active.
class EndlessRewardPurchaseHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<EndlessRewardPurchaseHandler>& type);

    // Finds the panel among the card's parents.
    void Awake() override;

    // Shows the value and keeps it as what the card pays; a card without a value text pays 0.
    void InitValue(int value);
    // The look of a card that can be taken now (yellow, pulsing, pressable) or not yet (gray, not pressable).
    void ActiveReward(bool active);
    // The take button of a coins card and of a skip-it card.
    void GetFreeMoney();
    void GetFreeSkipit();

    int RewardValue() const { return rewardValue; }
    bool IsActive() const { return isActive; }
    bool IsTaken() const { return isTaken; }

    // Set in the card's template. References may be null unless said otherwise.
    engine::Ref<engine::Button> BtnBuy;         // The take button; its image shows the active or gray sprite.
    engine::Ref<engine::Object> btnBuyDisabled; // The look of a button that cannot be pressed yet, in its place.
    engine::Ref<engine::Image> mainFrame;       // Coloured by the panel's active or inactive colour.
    engine::Ref<engine::Image> innerFrame;      // Given the panel's active or inactive sprite.
    engine::Ref<engine::Image> checkMark;       // Shown once taken.
    engine::Ref<engine::Text> txtRewardValue;   // The value in the HUD's number display.

private:
    void Take(bool isCoins);
    EndlessRewardPanel* Panel();

    int rewardValue = 0;
    bool isActive = false;
    bool isTaken = false;
    engine::Ref<EndlessRewardPanel> endlessRewardPanel;
};

} // namespace game
