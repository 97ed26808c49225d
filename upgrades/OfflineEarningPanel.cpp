/*
 * Pays out the amount OfflineEarningManager last computed for the current area. The amount is not
 * stored here: opening, claiming and doubling read it anew through CurrentEarnings, so a
 * collection made elsewhere meanwhile turns a later claim into a mere close. The single claim and
 * the doubled one both end in OnGetClicked, which hides the popup, adds the coins, tells the
 * manager the reward was collected and then reports it to analytics.
 */
#include "upgrades/OfflineEarningPanel.h"

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "upgrades/OfflineEarningManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OfflineEarningPanel);

namespace {

constexpr float kClaimButtonDelay = 2.0f;
constexpr int kFlyingCoins = 10;

int CurrentEarnings()
{
    const OfflineEarningManager* offline = OfflineEarningManager::Instance.Get();
    return offline != nullptr ? offline->GetOfflineEarnings(Loader::CurrentArea()) : 0;
}

} // namespace

void OfflineEarningPanel::Describe(engine::ComponentType<OfflineEarningPanel>& type)
{
    type.Field("rewardValue", &OfflineEarningPanel::rewardValue)
        .Field("claimButton", &OfflineEarningPanel::claimButton);
    type.Method("OnGetClicked", &OfflineEarningPanel::OnGetClicked)
        .Method("On2xGetClicked", &OfflineEarningPanel::On2xGetClicked)
        .Method("EnableClaimButton", &OfflineEarningPanel::EnableClaimButton);
}

void OfflineEarningPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    if (engine::Text* value = rewardValue.Get())
        value->SetText(UIManager::NumberToDisplayText(CurrentEarnings()));
    if (engine::Button* claim = claimButton.Get())
        claim->GetObject().SetActive(false);
    Invoke("EnableClaimButton", kClaimButtonDelay, [this] { EnableClaimButton(); });
    EventManager::RewardedAdSuggested("OfflineEarnings");
}

void OfflineEarningPanel::OnGetClicked(bool isDouble)
{
    // Read before RewardCollected below takes the amount away. An amount of 1200 with isDouble
    // grants 2400; a repeated call then reads 0 and stops at the check.
    const int amount = CurrentEarnings();
    // Hiding comes before the amount check, so the popup closes even when there is nothing to
    // grant.
    GetObject().SetActive(false);
    if (amount <= 0)
        return;
    const int granted = isDouble ? amount * 2 : amount;
    GameManager* game = GameManager::Instance.Get();
    if (game != nullptr)
        game->AddToCoinWithUIEffect(granted, kFlyingCoins);
    if (OfflineEarningManager* offline = OfflineEarningManager::Instance.Get())
        offline->RewardCollected(Loader::CurrentArea());
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money", granted,
        game != nullptr ? game->CoinAmount() : 0.0, "OfflineEarnings", "", engine::FlowReason::Other);
}

void OfflineEarningPanel::On2xGetClicked()
{
    // A second press, or one after the amount went: no ticket and no ad for nothing.
    if (CurrentEarnings() <= 0)
        return;
    GameManager* game = GameManager::Instance.Get();
    if (game != nullptr && game->SkipItAmount() >= 1) {
        // A ticket takes the place of the ad: the doubled amount is granted at once and the ad
        // code below is not reached.
        game->SetSkipItAmount(game->SkipItAmount() - 1);
        OnGetClicked(true);
        return;
    }
    AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr)
        return;
    // The reward arrives later, when the popup may no longer exist, so the callback holds a Ref
    // and checks it instead of capturing this.
    engine::Ref<OfflineEarningPanel> self(this);
    ads->ShowRewardedAd(
        [self](const engine::AdReward&, const engine::AdInfo&) {
            if (OfflineEarningPanel* panel = self.Get())
                panel->OnRewardVideoAd();
        },
        "OfflineEarnings", false);
}

void OfflineEarningPanel::EnableClaimButton()
{
    if (engine::Button* claim = claimButton.Get())
        claim->GetObject().SetActive(true);
}

void OfflineEarningPanel::OnRewardVideoAd()
{
    // OnGetClicked reads the amount again, so earnings collected while the ad ran are not paid a
    // second time.
    OnGetClicked(true);
}

} // namespace game
