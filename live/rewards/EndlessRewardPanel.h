#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class EndlessRewardPurchaseHandler;

// The panel of the endless reward chain: a row of two cards built from the saved step, one coins card and one
// skip-it card, the first of them active, and the active time left. The chain's steps run in rounds of six: for a
// step s, its position p = s mod 6 and its tier n = s div 5 (the tier does not follow the round). Positions 0, 1, 3
// and 4 carry a card; the chain never rests on 2 or 5, which a take steps over. So step 0 shows coins 500 (active)
// and skip-its 1; taking the coins reveals coins 2000 and leaves skip-its 1 active; taking that moves the step from
// 1 to 3 and reveals skip-its 3, behind coins 2000. A card keeps the value it was made with, so a card revealed
// before the tier changed can show another amount than the same card built when the panel opens again.
class EndlessRewardPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<EndlessRewardPanel>& type);

    enum class CardKind { Coins, Skipits };
    struct Card {
        CardKind kind = CardKind::Coins;
        int value = 0;
        bool operator==(const Card&) const = default;
    };
    struct Row {
        Card first; // Active.
        Card second;
        bool operator==(const Row&) const = default;
    };
    // The two cards built for a step; none for a position that carries no card. Values saturate at the int range.
    static std::optional<Row> CardsOf(int step);
    // The card that a new step reveals at the end of the row, if any.
    static std::optional<Card> RevealedBy(int step);

    // Every showing: the row built anew, analytics, the open-menu sound.
    void OnEnable() override;
    // Reports the menu closed.
    void OnDisable() override;

    // Builds the row for the saved step and writes the timer once.
    void Init();
    // Adds the card that the saved step reveals, not active, at the end of the row.
    void PrepareLastReward();
    // Activates the newest card of the kind the saved step takes.
    void ActiveFirstReward();
    // The close button.
    void OnClose();
    // A card was taken: the step moves on (past a position without a card) and its card is revealed. The new step.
    int Advance();
    // Lines the shown cards up in the middle of the row, each after the one before, so a shrinking card slides the
    // ones behind it along.
    void LayoutCards();

    // Set in the scene. References may be null; a template left unset makes no card.
    engine::TemplateRef freeSkipPrefab;  // A skip-it card: carries an EndlessRewardPurchaseHandler.
    engine::TemplateRef freeMoneyPrefab; // A coins card.
    engine::Ref<engine::Object> content; // The row that holds the cards, in creation order.
    engine::Color mainFrameActiveColor { 1.0f, 0.76f, 0.03f, 1.0f };
    engine::Color mainFrameInactiveColor { 0.8f, 0.8f, 0.8f, 1.0f };
    std::string innerFrameActiveSprite = "rounded";
    std::string innerFrameInactiveSprite = "rounded";
    engine::Ref<engine::Text> timerText; // The active time left.

    // The newest card of each kind.
    engine::Ref<EndlessRewardPurchaseHandler> freeMoney;
    engine::Ref<EndlessRewardPurchaseHandler> freeSkip;

private:
    void AddCard(Card card, bool active);

    int madeCards = 0;
};

} // namespace game
