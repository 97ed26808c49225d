/*
 * Runs a popup for one restaurant that shows its waiting offline earnings, pays them out and
 * starts the trip there. Enabling it refreshes the texts and the collect button. A collect click
 * then leads, through a ticket or a finished rewarded ad, to OnRewardAd, the one place that grants
 * coins. The earnings live in the offline earning manager and are asked for again at each step, so
 * the popup keeps no copy that could go stale. Awake finds the surrounding map once; collecting
 * and leaving use it through Map().
 */
#include "upgrades/AreaReportPanel.h"

#include <memory>
#include <string>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "floor/player/CharacterMovement.h"
#include "upgrades/IMap.h"
#include "upgrades/OfflineEarningManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AreaReportPanel);

namespace {

constexpr std::string_view kDetailsMenu = "Map-Restaurant-Details";
constexpr std::string_view kMapMenu = "Map";
constexpr std::string_view kPlacement = "OfflineEarningsInMap";

// Without an offline earning manager the answer is 0, so callers treat a missing service the same
// as nothing waiting.
int EarningsOf(RestaurantName restaurant)
{
    const OfflineEarningManager* offline = OfflineEarningManager::Instance.Get();
    return offline != nullptr ? offline->GetOfflineEarnings(restaurant) : 0;
}

engine::Analytics& Analytics()
{
    return engine::Services::GetSdk().GetAnalytics();
}

} // namespace

// The strings are the names scene data uses for these members, so renaming a member here must
// leave its string as it is.
void AreaReportPanel::Describe(engine::ComponentType<AreaReportPanel>& type)
{
    type.Field("areaName", &AreaReportPanel::areaName)
        .Field("collectButton", &AreaReportPanel::collectButton)
        .Field("incomeText", &AreaReportPanel::incomeText)
        .Field("gemAmount", &AreaReportPanel::gemAmount);
    type.Method("OnCollectClicked", &AreaReportPanel::OnCollectClicked)
        .Method("OnGoButtonClicked", &AreaReportPanel::OnGoButtonClicked)
        .Method("OnClose", &AreaReportPanel::OnClose);
}

// Climbs from the popup's own object towards the root and keeps the first component that
// implements IMap, so the nearest map wins. The reference is held as a plain component and cast
// back in Map(). With no map above, it stays null and the later steps that need one are skipped.
void AreaReportPanel::Awake()
{
    for (engine::Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
        for (const std::unique_ptr<engine::Component>& c : o->Components()) {
            if (dynamic_cast<IMap*>(c.get()) != nullptr) {
                map = engine::Ref<engine::Component>(c.get());
                return;
            }
        }
    }
}

void AreaReportPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    UIUpdate();
    Analytics().MenuOpened(kDetailsMenu);
    // A rewarded ad is reported as suggested only when there are earnings it could pay out.
    if (EarningsOf(areaName) > 0)
        EventManager::RewardedAdSuggested(kPlacement);
}

void AreaReportPanel::Update()
{
    // The gem text is rewritten on every fifth frame only, about 12 times a second at 60 frames a
    // second, which spares building a string each frame.
    if (engine::Time::frameCount() % 5 != 0)
        return;
    if (engine::Text* gems = gemAmount.Get())
        if (const GameManager* game = GameManager::Instance.Get())
            gems->SetText(std::to_string(game->GemAmount()));
}

void AreaReportPanel::UIUpdate()
{
    const int earnings = EarningsOf(areaName);
    if (engine::Button* collect = collectButton.Get()) {
        const AdManager* ads = AdManager::Instance.Get();
        collect->GetObject().SetActive(earnings > 0 && ads != nullptr && ads->RVCanShow());
    }
    if (engine::Text* income = incomeText.Get())
        income->SetText(UIManager::NumberToDisplayText(earnings));
}

void AreaReportPanel::OnCollectClicked()
{
    GameManager* game = GameManager::Instance.Get();
    // A ticket is used before any ad is asked for: with 1 ticket the count drops to 0 and the
    // earnings are granted at once, without going through the ad manager.
    if (game != nullptr && game->SkipItAmount() >= 1) {
        game->SetSkipItAmount(game->SkipItAmount() - 1);
        OnRewardAd();
        return;
    }
    AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr)
        return;
    // The reward arrives later, when the popup may already be destroyed. The callback therefore
    // holds a Ref and checks it instead of capturing this.
    engine::Ref<AreaReportPanel> self(this);
    ads->ShowRewardedAd(
        [self](const engine::AdReward&, const engine::AdInfo&) {
            if (AreaReportPanel* panel = self.Get())
                panel->OnRewardAd();
        },
        kPlacement, false);
}

void AreaReportPanel::OnRewardAd()
{
    // Read once, before RewardCollected is called below, so the coins granted and the amount
    // reported are the same figure.
    const int earnings = EarningsOf(areaName);
    if (engine::Button* collect = collectButton.Get())
        collect->GetObject().SetActive(false);
    if (engine::Text* income = incomeText.Get())
        income->SetText("0");
    // Collected already (a second reward, or nothing waiting): nothing more to grant.
    if (earnings <= 0)
        return;
    if (GameManager* game = GameManager::Instance.Get()) {
        game->AddToCoin(earnings, true, 0.0f);
        Analytics().ResourceFlow(engine::ResourceFlowType::Source, "Money", earnings, game->CoinAmount(),
            "OfflineEarnings", "", engine::FlowReason::Other);
    }
    if (OfflineEarningManager* offline = OfflineEarningManager::Instance.Get())
        offline->RewardCollected(areaName);
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->coin);
    // Comes after RewardCollected, so the map checks its restaurants with this collection already
    // registered.
    if (IMap* holder = Map())
        holder->CheckForIdle();
}

void AreaReportPanel::OnGoButtonClicked()
{
    const RestaurantName current = Loader::CurrentArea();
    // The lock drawn over a restaurant does not keep its popup from being reached; going there needs it unlocked.
    if (areaName != current && !PlayerPrefsManager::OfRun().GetRestaurantUnlocked(areaName))
        return;
    // Both menus are reported closed before the branches part, because staying in the current
    // restaurant and travelling to another both leave the map.
    Analytics().MenuClosed(kDetailsMenu);
    Analytics().MenuClosed(kMapMenu);
    (void)Analytics().GameplayStarted();
    // The player is already here, so nothing is loaded: the popup and the map are hidden, and the
    // return skips the completion step and the loader.
    if (areaName == current) {
        if (CharacterMovement* movement = CharacterMovement::Instance.Get())
            movement->StopMovement(false);
        GetObject().SetActive(false);
        if (IMap* holder = Map())
            holder->MapObject().SetActive(false);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->click);
    // Travelling to a restaurant marks the one before it completed. The one before is found by
    // subtracting 1 from the enum value, so value 3 marks value 2; this relies on the enum
    // following the order of play without gaps. Restaurant1 is left out as the start of the chain.
    if (areaName != RestaurantName::Restaurant1) {
        const RestaurantName before = static_cast<RestaurantName>(static_cast<int>(areaName) - 1);
        PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
        if (!prefs.GetRestaurantCompleted(before))
            prefs.SetRestaurantCompleted(before);
    }
    // Loading comes last, so the completion is recorded before the area changes.
    if (Loader* loader = Loader::Instance.Get())
        loader->LoadArea(areaName);
}

void AreaReportPanel::OnClose()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    Analytics().MenuClosed(kDetailsMenu);
    GetObject().SetActive(false);
}

// Gives null both when no map was found and when the map has since gone, so each caller checks the
// result.
IMap* AreaReportPanel::Map() const
{
    return dynamic_cast<IMap*>(map.Get());
}

} // namespace game
