/*
 * Runs one card from gray to active to taken. The panel sets the value and the active state; a
 * press then goes through Take, which pays, advances the chain and starts the exit animation, all
 * within the same call. Only the activation of the next card waits for the animation to end.
 * isActive and isTaken together guard the payment, and the panel is reached through Panel, which
 * may give null.
 */
#include "live/rewards/EndlessRewardPurchaseHandler.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "live/rewards/EndlessRewardManager.h"
#include "live/rewards/EndlessRewardPanel.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EndlessRewardPurchaseHandler);

namespace {

constexpr int kFlyingIcons = 10;
constexpr float kPulseSeconds = 0.1f;
constexpr float kCheckScale = 1.2f;
constexpr float kCheckSeconds = 0.2f;
constexpr float kVanishDelay = 1.0f;
constexpr float kVanishSeconds = 0.4f;
// Counted from the press, the scale runs from 1.0 to 1.4 s and the size from 1.25 to 1.55 s, so
// the row starts to close while the card is still fading down.
constexpr float kShrinkDelay = 1.25f;
constexpr float kShrinkSeconds = 0.3f;

} // namespace

void EndlessRewardPurchaseHandler::Describe(engine::ComponentType<EndlessRewardPurchaseHandler>& type)
{
    type.Field("BtnBuy", &EndlessRewardPurchaseHandler::BtnBuy)
        .Field("btnBuyDisabled", &EndlessRewardPurchaseHandler::btnBuyDisabled)
        .Field("mainFrame", &EndlessRewardPurchaseHandler::mainFrame)
        .Field("innerFrame", &EndlessRewardPurchaseHandler::innerFrame)
        .Field("checkMark", &EndlessRewardPurchaseHandler::checkMark)
        .Field("txtRewardValue", &EndlessRewardPurchaseHandler::txtRewardValue);
    type.Method("GetFreeMoney", &EndlessRewardPurchaseHandler::GetFreeMoney)
        .Method("GetFreeSkipit", &EndlessRewardPurchaseHandler::GetFreeSkipit);
}

void EndlessRewardPurchaseHandler::Awake()
{
    endlessRewardPanel = engine::Ref<EndlessRewardPanel>(GetObject().GetComponentInParent<EndlessRewardPanel>());
}

// Searches the parents again while the stored reference is empty, so ActiveReward and Take do not
// depend on Awake having found the panel.
EndlessRewardPanel* EndlessRewardPurchaseHandler::Panel()
{
    if (endlessRewardPanel.Get() == nullptr)
        endlessRewardPanel = engine::Ref<EndlessRewardPanel>(GetObject().GetComponentInParent<EndlessRewardPanel>());
    return endlessRewardPanel.Get();
}

void EndlessRewardPurchaseHandler::InitValue(int value)
{
    if (engine::Text* text = txtRewardValue.Get()) {
        text->SetText(UIManager::NumberToDisplayText(value));
        rewardValue = value;
    }
}

void EndlessRewardPurchaseHandler::ActiveReward(bool active)
{
    isActive = active;
    engine::Button* button = BtnBuy.Get();
    // The button is swapped for its disabled look only when the template has one. Otherwise it
    // stays visible in both states and just changes sprite and interactability.
    if (btnBuyDisabled.Get() != nullptr) {
        ShowObject(ObjectOf(BtnBuy), active);
        ShowObject(btnBuyDisabled.Get(), !active);
    }
    if (button != nullptr) {
        if (engine::Image* image = button->GetObject().GetComponent<engine::Image>()) {
            if (const UIManager* hud = UIManager::Instance.Get())
                image->SetSprite(active ? hud->btnYellow : hud->btnGray);
        }
        button->SetInteractable(active);
    }
    if (const EndlessRewardPanel* panel = Panel()) {
        if (engine::Image* frame = mainFrame.Get())
            frame->SetColor(active ? panel->mainFrameActiveColor : panel->mainFrameInactiveColor);
        if (engine::Image* frame = innerFrame.Get())
            frame->SetSprite(active ? panel->innerFrameActiveSprite : panel->innerFrameInactiveSprite);
    }
    // Two yoyo loops run there and back, so the pulse lasts 0.2 s and ends at the scale it began
    // with.
    if (active && button != nullptr)
        engine::Tween::Scale(button->GetObject(), 1.0f, kPulseSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
}

void EndlessRewardPurchaseHandler::GetFreeMoney()
{
    Take(true);
}

void EndlessRewardPurchaseHandler::GetFreeSkipit()
{
    Take(false);
}

void EndlessRewardPurchaseHandler::Take(bool isCoins)
{
    // Only the active card, and only once: a second press on the way out, or a press reaching a gray card some
    // other way, pays nothing.
    if (!isActive || isTaken)
        return;
    // Both flags are set before anything is paid or reported, so a press that arrives during the
    // calls below already fails the guard.
    isTaken = true;
    isActive = false;
    if (engine::Button* button = BtnBuy.Get())
        button->SetInteractable(false);

    if (GameManager* hub = GameManager::Instance.Get(); hub != nullptr && rewardValue > 0) {
        if (isCoins)
            hub->AddToCoinWithUIEffect(rewardValue, kFlyingIcons);
        else
            hub->AddToSkipItWithUIEffect(rewardValue, kFlyingIcons);
    }
    // Reported before Advance, while the saved step is still the one being claimed. A take at step
    // 1 reports 1 as claimed and 3 as available.
    EndlessRewardManager::ReportEvent("Claimed", EndlessRewardManager::Step());
    EndlessRewardPanel* panel = Panel();
    // The step moves on now and not when the animation ends, so the progress does not hang on the
    // card finishing its exit. Without a panel the step stays as it is.
    const int step = panel != nullptr ? panel->Advance() : EndlessRewardManager::Step();

    ShowObject(ObjectOf(BtnBuy), false);
    if (engine::Image* check = checkMark.Get()) {
        ShowObject(&check->GetObject(), true);
        engine::Tween::Scale(check->GetObject(), kCheckScale, kCheckSeconds).SetEase(engine::Ease::OutBack);
    }
    // Scaling alone would leave a hole in the row, because LayoutCards measures the size and not
    // the scale. The second tween below shrinks the size for that reason.
    engine::Tween::Scale(GetObject(), 0.0f, kVanishSeconds).SetDelay(kVanishDelay).SetEase(engine::Ease::Linear);
    if (engine::UIRect* rect = GetObject().GetComponent<engine::UIRect>()) {
        // The tween outlives this call by more than a second, so it holds references that are
        // looked up on each tick instead of raw pointers.
        const engine::Ref<engine::UIRect> card(rect);
        const engine::Ref<EndlessRewardPanel> row(panel);
        const engine::Vec2 size = rect->SizeDelta();
        // Each tick scales the size measured at the press, not the current one, so shares do not
        // compound: at 0.5 a 300 wide card is 150. The layout follows at once, which slides the
        // other cards along.
        engine::Tween::Value(*this, 1.0f, 0.0f, kShrinkSeconds,
            [card, row, size](float share) {
                if (engine::UIRect* r = card.Get())
                    r->SetSizeDelta({ size.x * share, size.y * share });
                if (EndlessRewardPanel* p = row.Get())
                    p->LayoutCards();
            })
            .SetDelay(kShrinkDelay)
            .SetEase(engine::Ease::Linear)
            .OnComplete(*this, [this, row] {
                // Hidden first, so that the closing layout leaves this card out. The next card
                // becomes active only here, about 1.55 s after the press.
                GetObject().SetActive(false);
                if (EndlessRewardPanel* p = row.Get()) {
                    p->ActiveFirstReward();
                    p->LayoutCards();
                }
            });
    } else if (panel != nullptr) {
        // A card without a rectangle has no size to animate, so the next card is activated right
        // away.
        panel->ActiveFirstReward();
    }
    EndlessRewardManager::ReportEvent("Available", step);
}

} // namespace game
