/*
 * Shows, hides and refreshes the HUD's button groups, hints, timers and bars from the save data,
 * the shop, the remote config and the clock. Widgets are held by references that are tested before
 * use, and the save manager may be absent too, so a scene can do without some of them. Fills,
 * fades and slides are handed to tweens that go on after the method has returned, so their
 * callbacks must not rely on its locals.
 */
#include "core/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cleaning/NightManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/MoneyIncomeEffect.h"
#include "core/NumberFormat.h"
#include "core/PlayerPrefsManager.h"
#include "core/PoolManager.h"
#include "core/RemoteConfigManager.h"
#include "core/RewardedISPanel.h"
#include "core/UIHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/view/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/WorldLabel.h"
#include "floor/blocks/BlockManager.h"
#include "floor/visitors/DeliveryCustomer.h"
#include "floor/producers/DeliveryCustomerFoodProducer.h"
#include "floor/player/ZoomManager.h"
#include "live/shop/ShopManager.h"
#include "core/UIManagerParts.h"

namespace game {

using namespace hud_parts;

// Button groups, badges, bars and boxes.

void UIManager::ShowFirstUIButtons(bool show)
{
    SetShown(leftButtons.Get(), show);
    SetShown(upgradeButton.Get(), show);
    SetShown(rightButtons.Get(), show);
    // The saved flag makes this a one-time event: it is tested before logging and set straight
    // after, so later calls only switch the buttons.
    if (PlayerPrefsManager* saves = Saves(); saves != nullptr && !saves->IsUpgradesAvailableLogged()) {
        EventManager::LogUpgradesAvailable();
        saves->SetIsUpgradesAvailableLogged(true);
    }
}

void UIManager::ShowSecondUIButtons(bool show)
{
    SetShown(mapButton.Get(), show);
    SetShown(skinButton.Get(), show);
    PlayerPrefsManager* saves = Saves();
    // Without saves the buttons are still switched, but neither event is logged. The two flags
    // below are independent of each other.
    if (saves == nullptr)
        return;
    if (!saves->IsMapAvailableLogged()) {
        EventManager::LogMapAvailable();
        saves->SetIsMapAvailableLogged(true);
    }
    if (!saves->IsSkinsAvailableLogged()) {
        EventManager::LogSkinsAvailable();
        saves->SetIsSkinsAvailableLogged(true);
    }
}

void UIManager::ShowUIButtons(bool show)
{
    SetShown(leftButtons.Get(), show);
    SetShown(rightButtons.Get(), show);
}

void UIManager::UpdateShopHint()
{
    const ShopManager* shop = ShopManager::instance.Get();
    SetShown(ObjectOfRef(shopHint), shop != nullptr && shop->ShopHasBuyableItems());
}

// Lights the hint when a reached level still has an unclaimed reward. The scan stops at the first
// gap: at player level 3, with level 1 fully claimed and the CEO reward of level 2 open, it ends
// at 2 and does not read 3.
void UIManager::CheckBattlePassHint()
{
    const PlayerPrefsManager* saves = Saves();
    // This exit leaves the hint in whatever state it had; only a scan that finds no gap switches
    // it off.
    if (!LevelSystemV2Applies() || saves == nullptr || saves->PlayerLevel() <= 1)
        return;
    const int reached = saves->PlayerLevel();
    for (int level = 1; level <= reached; ++level) {
        if (!saves->GetBattlePassFreeRewardGot(level) || !saves->GetBattlePassManagerRewardGot(level)
            || !saves->GetBattlePassCeoRewardGot(level)) {
            SetShown(ObjectOfRef(battlePassHint), true);
            return;
        }
    }
    SetShown(ObjectOfRef(battlePassHint), false);
}

void UIManager::ResetDailyRewardTimer()
{
    const PlayerPrefsManager* saves = Saves();
    // The stored timestamp is used as the moment the next reward falls due: with 10000 stored and
    // the clock at 6400, 3600 remain. A moment already past is cut to 0.
    const int64_t due = saves != nullptr ? saves->LastDailyRewardClaimedTimestamp() : 0;
    remainingDailyRewardTime = std::max<int64_t>(0, due - UIHelper::GetCurrentTimestamp());
    // The timer must be active before the update, which returns at once for a hidden one. If the
    // reward is already due, the update hides it again within this call.
    SetShown(ObjectOfRef(dailyRewardTimer), true);
    UpdateDailyRewardTimer();
}

void UIManager::UpdateDailyRewardTimer()
{
    engine::Object* timer = ObjectOfRef(dailyRewardTimer);
    if (timer == nullptr || !timer->ActiveSelf())
        return;
    // Read from the clock each time, so a paused or slow tick never lets the timer fall behind.
    const PlayerPrefsManager* saves = Saves();
    const int64_t due = saves != nullptr ? saves->LastDailyRewardClaimedTimestamp() : 0;
    remainingDailyRewardTime = std::max<int64_t>(0, due - UIHelper::GetCurrentTimestamp());
    if (remainingDailyRewardTime <= 0) {
        // The next reward is due: the button no longer counts.
        timer->SetActive(false);
        return;
    }
    dailyRewardTimer.Get()->SetText(
        UIHelper::GetTimeString(static_cast<float>(remainingDailyRewardTime), UIHelper::TimeFormat::HourMinSec));
}

void UIManager::UpdateLevelProgress()
{
    const PlayerPrefsManager* saves = Saves();
    if (saves == nullptr)
        return;
    const int stars = saves->GetRestaurantCurrentProgress(currentArea);
    float target = 0.0f;
    std::string progressText;
    if (LevelSystemV2Applies()) {
        const GameManager* hub = GameManager::Instance.Get();
        const RestaurantName area = hub != nullptr ? hub->CurrentArea : currentArea;
        // 3 stars of 12 required give 0.25, and 15 of 12 are cut to 1. The casts below come before
        // the division, because dividing the integers would give 0 for a partly filled level.
        const int required = hub != nullptr ? hub->nextRequiredStars : 0;
        // A level that needs no stars is reached already: the bar reads full rather than dividing by zero.
        target = required > 0
            ? std::clamp(static_cast<float>(saves->GetRestaurantCurrentProgress(area)) / static_cast<float>(required),
                0.0f, 1.0f)
            : 1.0f;
        progressText = std::to_string(stars) + "/" + std::to_string(required);
        SetLabel(PlayerLevelText, std::to_string(saves->PlayerLevel()));
    } else {
        target = saves->GetAreaProgressAmount01(currentArea);
        // The area's enum value doubles as its index into areasMaxProgress; one beyond the end
        // shows a maximum of 0 instead of reading outside the vector.
        const auto i = static_cast<size_t>(currentArea);
        const int maximum = i < saves->areasMaxProgress.size() ? saves->areasMaxProgress[i] : 0;
        progressText = std::to_string(stars) + "/" + std::to_string(maximum);
    }
    SetLabel(levelProgressText, progressText);
    // No kill of the bar's running tweens: the star pulse tweens its colour meanwhile, and of two fills the one made
    // last wins anyway.
    if (engine::Image* bar = levelProgressImage.Get()) {
        engine::Image* fill = bar;
        engine::Tween::To(
            *bar, [fill] { return fill->FillAmount(); }, [fill](float v) { fill->SetFillAmount(v); }, target, 0.5f)
            .SetDelay(1.0f);
    }
}

void UIManager::ShowBoosterTimer(BoosterType type, bool active)
{
    switch (type) {
    case BoosterType::Skateboard:
        SetShown(speedBoosterTimerBox.Get(), active);
        break;
    case BoosterType::Stack2X:
        SetShown(capacityBoosterTimerBox.Get(), active);
        break;
    case BoosterType::NightBooster:
        // The night timer's text belongs to NightManager, so it is reached through that instance,
        // and nothing is switched while there is none.
        if (const NightManager* night = NightManager::Instance.Get())
            SetShown(ObjectOfRef(night->daylightTimerText), active);
        break;
    default:
        break;
    }
}

void UIManager::UpdateUnderWaterProgress(float value)
{
    engine::Image* bar = underWaterProgressBar.Get();
    if (bar == nullptr)
        return;
    bar->SetFillAmount(value);
    if (progressColor.empty())
        return;
    // Clamping alone would let NaN through, and turning NaN into an index is undefined, so a
    // non-finite value counts as 0.
    const float t = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    // Spreads the colours evenly over 0 to 1 and blends two neighbours: with 3 colours and 0.75,
    // at is 1.5, so entries 1 and 2 mix half and half. At 1.0 low is already the last entry, and
    // the min keeps high there too. An empty list must have left above, as size() - 1 would wrap
    // round to a huge number.
    const float at = t * static_cast<float>(progressColor.size() - 1);
    const auto low = static_cast<size_t>(std::floor(at));
    const size_t high = std::min(low + 1, progressColor.size() - 1);
    bar->SetColor(engine::Color::Lerp(progressColor[low], progressColor[high], at - static_cast<float>(low)));
}

void UIManager::ShowUnderWaterProgress(bool show)
{
    SetShown(underWaterProgress.Get(), show);
}

void UIManager::UpdateOpponentCount(std::string_view text)
{
    SetLabel(lostObjectText, std::string(text));
    engine::Text* pulse = lostObjectText2.Get();
    if (pulse == nullptr)
        return;
    pulse->SetText(std::string(text));
    engine::Object& o = pulse->GetObject();
    // The second label swells to three times its size while fading out over 0.5 s. When the fade
    // ends, its scale snaps back to 1 and it fades in again over 0.1 s.
    engine::Tween::Scale(o, 3.0f, 0.5f);
    // The text may be gone by the time the fade completes, so the callback holds a Ref and looks
    // it up again.
    engine::Ref<engine::Text> ref(pulse);
    FadeText(*pulse, 0.0f, 0.5f).OnComplete([ref] {
        if (engine::Text* t = ref.Get()) {
            t->GetObject().SetLocalScale({ 1, 1, 1 });
            FadeText(*t, 1.0f, 0.1f);
        }
    });
}

void UIManager::ShowISAdNotifyBox(bool show)
{
    engine::Object* box = ObjectOfRef(ISNotifyBox);
    if (box == nullptr)
        return;
    engine::UIRect& rect = engine::UIRect::Of(*box);
    engine::UIRect* r = &rect;
    // The box only slides sideways: x goes to 0 to show it and to -200 to hide it, while y keeps
    // its present value. Its active flag is not touched.
    const engine::Vec2 to { show ? 0.0f : -200.0f, rect.AnchoredPosition().y };
    engine::Tween::To(
        rect, [r] { return r->AnchoredPosition(); }, [r](engine::Vec2 p) { r->SetAnchoredPosition(p); }, to, 0.5f)
        .SetEase(engine::Ease::Linear);
}

void UIManager::OnZoomBtnClicked()
{
    if (ZoomManager* zoom = ZoomManager::Instance())
        zoom->ToggleZoom();
}

void UIManager::ChangeZoomIcon(bool isZoomedOut)
{
    // The icon stands for what the next press will do, so the zoomed-out view gets the zoomIn
    // sprite.
    if (engine::Image* icon = zoomImage.Get())
        icon->SetSprite(isZoomedOut ? zoomIn : zoomOut);
}

void UIManager::OnVipCustomerButtonClicked()
{
    ZoomManager* zoom = ZoomManager::Instance();
    if (zoom == nullptr)
        return;
    if (DeliveryCustomer* customer = DeliveryCustomer::Instance.Get())
        zoom->zoomArray.emplace_back(customer->GetObject());
    if (DeliveryCustomerFoodProducer* producer = DeliveryCustomerFoodProducer::Instance.Get())
        zoom->zoomArray.emplace_back(producer->GetObject());
}

#ifdef TIDYTABLES_DEVELOPER
// Compiled only where TIDYTABLES_DEVELOPER is defined, so callers need the same guard.
void UIManager::OpenAllRelaxPos()
{
    if (BlockManager* blocks = BlockManager::Instance.Get())
        blocks->UnlockAllBlocks();
}
#endif

void UIManager::StartShakeMoneyBox(CurrencyType currencyType)
{
    (void)currencyType;
}

void UIManager::StopShakeMoneyBox(CurrencyType currencyType)
{
    (void)currencyType;
}

} // namespace game
