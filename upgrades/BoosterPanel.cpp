/*
 * Presents a booster or free-money offer and grants it. A pickup calls Init, which stores the
 * offer, fills in the texts and queues the popup on the HUD. From there a ticket, a rewarded ad or
 * the free button all end in OnRewardVideoAd, which grants the offer, removes the pickup and hides
 * the popup. The three offer fields are the state shared between these steps, so Init has to run
 * before any of the buttons is used. Saved flags and remote config together decide whether the
 * free button appears.
 */
#include "upgrades/BoosterPanel.h"

#include <algorithm>
#include <string>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RecordType.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/BoosterSuggestion.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BoosterPanel);

namespace {

constexpr float kCloseButtonDelay = 2.0f;
constexpr int kFlyingCoins = 10;

// Falls back to the key itself when there is no localization manager or the text found is empty,
// so "Mins" still reads as "Mins" rather than leaving a gap.
std::string Localized(std::string_view key)
{
    const LocalizationManager* texts = LocalizationManager::Instance.Get();
    std::string value = texts != nullptr ? texts->GetValue(key) : std::string();
    return value.empty() ? std::string(key) : value;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.Get())
        t->SetText(value);
}

// Without a meta manager it counts as day, so the popup stays usable.
bool IsNight()
{
    const MetaManager* meta = MetaManager::Instance.Get();
    return meta != nullptr && meta->NightMode;
}

} // namespace

void BoosterItem::Describe(engine::RecordType<BoosterItem>& type)
{
    type.Field("Type", &BoosterItem::Type)
        .Field("TitleKey", &BoosterItem::TitleKey)
        .Field("DescriptionKey", &BoosterItem::DescriptionKey)
        .Field("Icon", &BoosterItem::Icon);
}

void BoosterPanel::Describe(engine::ComponentType<BoosterPanel>& type)
{
    type.Field("title", &BoosterPanel::title)
        .Field("description", &BoosterPanel::description)
        .Field("effectiveAmount", &BoosterPanel::effectiveAmount)
        .Field("activeTime", &BoosterPanel::activeTime)
        .Field("icon", &BoosterPanel::icon)
        .Field("icon2Min", &BoosterPanel::icon2Min)
        .Field("closePanel", &BoosterPanel::closePanel)
        .Field("freeButton", &BoosterPanel::freeButton)
        .Field("boosters", &BoosterPanel::boosters);
    type.Method("OnActiveButtonClicked", &BoosterPanel::OnActiveButtonClicked)
        .Method("OnFreeButtonClicked", &BoosterPanel::OnFreeButtonClicked)
        .Method("Close", &BoosterPanel::Close);
}

void BoosterPanel::OnEnable()
{
    if (IsNight())
        GetObject().SetActive(false);
    // Init stores boosterType before it queues the popup, so the name reported here is that of the
    // current offer.
    EventManager::RewardedAdSuggested(MemberName(boosterType));
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
}

void BoosterPanel::Init(engine::Ref<engine::Object> suggestion, BoosterType type, int moneyValue)
{
    // The offer is kept in members because the buttons and the ad callback act on it long after
    // this call has returned.
    boosterObject = suggestion;
    boosterType = type;
    freeMoneyValue = moneyValue;
    const PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    // The free button stays until the booster has first been started, whichever way (the booster service marks it
    // taken as it switches the booster on), or, for free money, until free money has first been granted.
    auto showFree = [this](bool shown) {
        if (engine::Object* free = freeButton.Get())
            free->SetActive(shown);
    };
    // Each case fills only the texts its offer has: free money shows an amount and no time, the
    // timed boosters show both. The free button needs two things at once, a flag saying the free
    // one has not been taken and a remote setting that allows it.
    switch (type) {
    case BoosterType::FreeMoney:
        SetText(effectiveAmount, UIManager::NumberToDisplayText(moneyValue));
        showFree(!prefs.IsFreeFreeMoneyTook() && RemoteConfigManager::FreeMoneyFirstTimeFree());
        break;
    case BoosterType::Stack2X:
        // The duration is in seconds and the division drops the remainder: 120 shows as 2 minutes,
        // and 150 does too.
        SetText(activeTime,
            std::to_string(RemoteConfigManager::CapacityBoosterDuration() / 60) + " " + Localized("Mins"));
        SetText(effectiveAmount, "+%" + std::to_string(RemoteConfigManager::CapacityBoosterAmount()));
        showFree(!prefs.IsFreeCapacityBoosterTook() && RemoteConfigManager::CapacityBoosterFirstTimeFree());
        break;
    case BoosterType::Skateboard:
        SetText(activeTime, std::to_string(RemoteConfigManager::SpeedBoosterDuration() / 60) + " " + Localized("Mins"));
        SetText(effectiveAmount, "+%" + std::to_string(RemoteConfigManager::SpeedBoosterAmount()));
        showFree(!prefs.IsFreeSpeedBoosterTook() && RemoteConfigManager::SpeedBoosterFirstTimeFree());
        break;
    default:
        break;
    }
    // The first entry of the matching type supplies the title, description and picture; later
    // entries of the same type are ignored.
    for (const BoosterItem& item : boosters) {
        if (item.Type != type)
            continue;
        SetText(title, Localized(item.TitleKey));
        SetText(description, Localized(item.DescriptionKey));
        if (engine::Image* picture = icon.Get())
            picture->SetSprite(item.Icon);
        // Free money is paid at once and has no duration, so its badge is hidden.
        if (engine::Image* badge = icon2Min.Get())
            badge->GetObject().SetActive(type != BoosterType::FreeMoney);
        break;
    }
    if (UIManager* hud = UIManager::Instance.Get()) {
        // The popup counts as waiting when it is switched on or when a queue entry points at this
        // very object. The queue has to be searched because a queued popup may still be inactive.
        const bool isWaiting = GetObject().ActiveSelf()
            || std::any_of(hud->popupQ.begin(), hud->popupQ.end(),
                [this](const Popup& p) { return p.gameObject.Get() == &GetObject(); });
        // Stepping back onto a pickup while its popup is up or waiting refreshes the offer without a second entry.
        if (!isWaiting)
            hud->AddToPopupQ(Popup(engine::Ref<engine::Object>(&GetObject()), false, true));
    }
    // Hidden on every Init, a refresh included, and shown again by ActiveClosePanel once
    // kCloseButtonDelay has passed.
    if (engine::Image* close = closePanel.Get())
        close->GetObject().SetActive(false);
    Invoke("ActiveClosePanel", kCloseButtonDelay, [this] { ActiveClosePanel(); });
}

void BoosterPanel::OnActiveButtonClicked()
{
    // Tested before the ticket count, so a click at night closes the popup without costing a
    // ticket or starting an ad.
    if (IsNight()) {
        GetObject().SetActive(false);
        return;
    }
    GameManager* game = GameManager::Instance.Get();
    // As long as one ticket is left it pays and the grant follows immediately; the ad path below
    // is reached only with none.
    if (game != nullptr && game->SkipItAmount() >= 1) {
        game->SetSkipItAmount(game->SkipItAmount() - 1);
        OnRewardVideoAd();
        return;
    }
    AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr)
        return;
    // The ad ends later, so the callback holds a Ref and does nothing if the popup has been
    // destroyed by then.
    engine::Ref<BoosterPanel> self(this);
    ads->ShowRewardedAd(
        [self](const engine::AdReward&, const engine::AdInfo&) {
            if (BoosterPanel* panel = self.Get())
                panel->OnRewardVideoAd();
        },
        MemberName(boosterType), false);
}

void BoosterPanel::OnFreeButtonClicked()
{
    PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    // The flag is saved before the grant and belongs to the offered type only, so using up the
    // free skateboard leaves the free stack booster available. Types without a flag go straight on
    // to the grant.
    switch (boosterType) {
    case BoosterType::FreeMoney:
        prefs.SetIsFreeFreeMoneyTook(true);
        break;
    case BoosterType::Stack2X:
        prefs.SetIsFreeCapacityBoosterTook(true);
        break;
    case BoosterType::Skateboard:
        prefs.SetIsFreeSpeedBoosterTook(true);
        break;
    default:
        break;
    }
    OnRewardVideoAd();
}

void BoosterPanel::Close()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    GetObject().SetActive(false);
}

// Every way of paying ends here, and nothing in here checks for payment, so callers must have
// settled it first.
void BoosterPanel::OnRewardVideoAd()
{
    if (boosterType == BoosterType::NightBooster) {
        // Nothing to grant at night; the offer stays as it is.
    } else if (boosterType == BoosterType::FreeMoney) {
        if (GameManager* game = GameManager::Instance.Get()) {
            // The amount is the one stored by Init, and kFlyingCoins sets only the coin count
            // passed for the effect, not the sum paid.
            game->AddToCoinWithUIEffect(freeMoneyValue, kFlyingCoins);
            engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money",
                freeMoneyValue, game->CoinAmount(), "FreeMoney", "", engine::FlowReason::Other);
        }
        if (MetaManager* meta = MetaManager::Instance.Get())
            meta->ResetFreeMoney();
        // Set for paid grants as well, not just free ones, so the next Init for free money hides
        // the free button.
        PlayerPrefsManager::OfRun().SetIsFreeFreeMoneyTook(true);
    } else {
        // The timed boosters are switched on by the meta manager, which also keeps their taken
        // flag; that is why no flag is written in this branch.
        if (MetaManager* meta = MetaManager::Instance.Get())
            meta->ActiveBooster(boosterType, true, true, false);
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->PlaySFX(audio->newItem2);
    }
    // The pickup may have timed out while the popup was open; the grant stands either way.
    if (engine::Object* pickup = boosterObject.Get()) {
        // A pickup with a BoosterSuggestion leaves through its own Remove, which can hand it back
        // for reuse. Only an object without that component is destroyed directly.
        if (BoosterSuggestion* offer = pickup->GetComponent<BoosterSuggestion>())
            offer->Remove();
        else
            GetWorld().Destroy(*pickup);
    }
    // Dropped so that a later grant cannot remove the same pickup a second time.
    boosterObject = {};
    GetObject().SetActive(false);
}

void BoosterPanel::ActiveClosePanel()
{
    if (engine::Image* close = closePanel.Get())
        close->GetObject().SetActive(true);
}

} // namespace game
