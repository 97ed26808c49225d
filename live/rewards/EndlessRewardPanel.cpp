/*
 * Keeps a two-card row in line with the saved step of the reward chain. Init drops the old cards
 * and builds the pair that CardsOf gives. After that the cards drive the panel: a take calls
 * Advance at once, which stores the new step and appends the card from RevealedBy, and calls
 * ActiveFirstReward when the taken card is out of the way. LayoutCards then places whatever is
 * still shown. CardsOf and RevealedBy describe one sequence from two sides, so their formulas have
 * to change together.
 */
#include "live/rewards/EndlessRewardPanel.h"

#include <string_view>

#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "live/rewards/EndlessRewardManager.h"
#include "live/rewards/EndlessRewardPurchaseHandler.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EndlessRewardPanel);

namespace {

constexpr std::string_view kMenuName = "EndlessReward";
constexpr int kCycle = 6;
constexpr float kCardGap = 40.0f; // Between two cards of the row.

void Play(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

EndlessRewardPanel::Card Coins(int value)
{
    return { EndlessRewardPanel::CardKind::Coins, value };
}

EndlessRewardPanel::Card Skipits(int value)
{
    return { EndlessRewardPanel::CardKind::Skipits, value };
}

// a x k + b, saturating: the step grows without bound.
int Linear(int a, int k, int b)
{
    return ClampedAdd(ClampedMul(a, k), b);
}

} // namespace

void EndlessRewardPanel::Describe(engine::ComponentType<EndlessRewardPanel>& type)
{
    type.Field("freeSkipPrefab", &EndlessRewardPanel::freeSkipPrefab)
        .Field("freeMoneyPrefab", &EndlessRewardPanel::freeMoneyPrefab)
        .Field("content", &EndlessRewardPanel::content)
        .Field("mainFrameActiveColor", &EndlessRewardPanel::mainFrameActiveColor)
        .Field("mainFrameInactiveColor", &EndlessRewardPanel::mainFrameInactiveColor)
        .Field("innerFrameActiveSprite", &EndlessRewardPanel::innerFrameActiveSprite)
        .Field("innerFrameInactiveSprite", &EndlessRewardPanel::innerFrameInactiveSprite)
        .Field("timerText", &EndlessRewardPanel::timerText);
    type.Method("OnClose", &EndlessRewardPanel::OnClose);
}

std::optional<EndlessRewardPanel::Row> EndlessRewardPanel::CardsOf(int step)
{
    if (step < 0)
        return std::nullopt;
    // Step 6 is position 0 in tier 1, so it gives coins 500 x 1 + 500 = 1000 and skip-its 2. Step
    // 10 is position 4 but already tier 2, so it gives skip-its 9 and coins 2000.
    const int n = step / 5;
    switch (step % kCycle) {
    case 0:
        return Row { Coins(Linear(500, n, 500)), Skipits(ClampedAdd(n, 1)) };
    case 1:
        return Row { Skipits(ClampedAdd(n, 1)), Coins(Linear(2000, n, 2000)) };
    case 3:
        return Row { Coins(Linear(2000, n, 2000)), Skipits(Linear(3, n, 3)) };
    case 4:
        return Row { Skipits(Linear(3, n, 3)), Coins(Linear(500, n, 1000)) };
    default:
        return std::nullopt;
    }
}

// Answers for positions 2 and 5, which CardsOf leaves empty, because Advance asks before it steps
// over them. Step 5 reveals skip-its 2, the same second card that CardsOf builds for step 6.
// Positions 0 and 3 reveal nothing.
std::optional<EndlessRewardPanel::Card> EndlessRewardPanel::RevealedBy(int step)
{
    if (step < 0)
        return std::nullopt;
    const int a = step / 5;
    switch (step % kCycle) {
    case 1:
        return Coins(Linear(2000, a, 2000));
    case 2:
        return Skipits(Linear(3, a, 3));
    case 4:
        return Coins(Linear(500, a, 1000));
    case 5:
        return Skipits(ClampedAdd(a, 1));
    default:
        return std::nullopt;
    }
}

void EndlessRewardPanel::OnEnable()
{
    Init();
    engine::Services::GetSdk().GetAnalytics().MenuOpened(kMenuName);
    Play(&AudioManager::openMenu);
}

void EndlessRewardPanel::OnDisable()
{
    engine::Services::GetSdk().GetAnalytics().MenuClosed(kMenuName);
}

void EndlessRewardPanel::Init()
{
    // The timer is written before the row is checked, so a panel without content still shows it.
    // With no manager the text is cleared.
    if (engine::Text* timer = timerText.Get()) {
        const EndlessRewardManager* chain = EndlessRewardManager::Instance.Get();
        timer->SetText(chain != nullptr ? chain->TimerStr() : std::string {});
    }
    engine::Object* row = content.Get();
    if (row == nullptr)
        return;
    row->DestroyChildren();
    // Forgetting the old cards here keeps ActiveFirstReward from reaching into the previous row
    // when no new card gets made.
    freeMoney = {};
    freeSkip = {};
    madeCards = 0;
    if (const std::optional<Row> cards = CardsOf(EndlessRewardManager::Step())) {
        AddCard(cards->first, true);
        AddCard(cards->second, false);
    }
    LayoutCards();
}

void EndlessRewardPanel::AddCard(Card card, bool active)
{
    engine::Object* row = content.Get();
    const engine::TemplateRef& prefab = card.kind == CardKind::Coins ? freeMoneyPrefab : freeSkipPrefab;
    if (row == nullptr || !prefab.IsSet())
        return;
    engine::Object* made = engine::Instantiate(GetWorld(), prefab, row);
    EndlessRewardPurchaseHandler* handler
        = made != nullptr ? made->GetComponent<EndlessRewardPurchaseHandler>() : nullptr;
    if (handler == nullptr)
        return;
    // The counter and the reference below change only for a card that has its handler, so names
    // run Card1, Card2 and on without gaps.
    made->SetName("Card" + std::to_string(++madeCards));
    handler->InitValue(card.value);
    handler->ActiveReward(active);
    (card.kind == CardKind::Coins ? freeMoney : freeSkip) = engine::Ref<EndlessRewardPurchaseHandler>(handler);
}

void EndlessRewardPanel::PrepareLastReward()
{
    if (const std::optional<Card> card = RevealedBy(EndlessRewardManager::SavedStep()))
        AddCard(*card, false);
    LayoutCards();
}

void EndlessRewardPanel::ActiveFirstReward()
{
    const int position = EndlessRewardManager::Step() % kCycle;
    // A take reveals a card of the kind just taken, so the reference has already moved on from the
    // taken card. After the coins of step 0, freeMoney is the new 2000 card, and step 1 activates
    // the skip-it card that was waiting.
    EndlessRewardPurchaseHandler* card = position == 0 || position == 3 ? freeMoney.Get() : freeSkip.Get();
    if (card != nullptr)
        card->ActiveReward(true);
}

int EndlessRewardPanel::Advance()
{
    // The saved step as it stands, not as a corrupt save would read: a take always moves it on by at least one.
    int step = ClampedAdd(EndlessRewardManager::Step(), 1);
    // Stored before the reveal, because PrepareLastReward reads the saved step and not this local
    // one.
    EndlessRewardManager::SetStep(step);
    PrepareLastReward();
    const int position = step % kCycle;
    // The extra step must come after the reveal, since positions 3 and 0 reveal nothing. From step
    // 4 the chain goes to 5, reveals its skip-its and rests on 6.
    if (position == 2 || position == 5) {
        step = ClampedAdd(step, 1);
        EndlessRewardManager::SetStep(step);
    }
    return step;
}

void EndlessRewardPanel::OnClose()
{
    Play(&AudioManager::closeMenu);
    GetObject().SetActive(false);
}

void EndlessRewardPanel::LayoutCards()
{
    engine::Object* row = content.Get();
    if (row == nullptr)
        return;
    // Inactive children count for nothing, which is why a taken card is hidden before the final
    // layout.
    auto shownRect = [](engine::Object* child) {
        return child != nullptr && child->ActiveSelf() ? child->GetComponent<engine::UIRect>() : nullptr;
    };
    float total = 0.0f;
    for (engine::Object* child : row->Children()) {
        const engine::UIRect* rect = shownRect(child);
        // A card with no width left takes no gap either. The placing pass below follows the same
        // rule; if the two differed, the row would sit off centre.
        if (rect != nullptr && rect->SizeDelta().x > 0.0f)
            total += rect->SizeDelta().x + (total > 0.0f ? kCardGap : 0.0f);
    }
    // Two cards 300 wide total 640 with the gap, so the row starts at -320 and the card centres
    // land on -170 and 170.
    float left = -total * 0.5f;
    for (engine::Object* child : row->Children()) {
        engine::UIRect* rect = shownRect(child);
        if (rect == nullptr)
            continue;
        const float width = rect->SizeDelta().x;
        rect->SetAnchoredPosition({ left + width * 0.5f, rect->AnchoredPosition().y });
        left += width + (width > 0.0f ? kCardGap : 0.0f);
    }
}

} // namespace game
