/*
 * Shows one level-up at a time and pays for it once. OnEnable fixes the level and its coins for
 * the showing; the plain claim, the ticket and the ad all end in OnClaimButtonClicked, which pays
 * from those stored values and hides the popup. isClaimed is cleared on each showing and is what
 * keeps these three ways from paying twice.
 */
#include "live/rewards/LevelUpPanel.h"

#include <string>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelUpPanel);

namespace {

constexpr float kClaimButtonDelay = 2.0f;
constexpr int kFlyingCoins = 10;
constexpr std::string_view kAdPlacement = "LevelUp";

int CurrentPlayerLevel()
{
    const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    return saves != nullptr ? saves->PlayerLevel() : 1;
}

// Entry 0 belongs to level 1, which no level-up reaches; a level the list does not cover pays nothing.
int LevelUpReward(int level)
{
    const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    const LevelSystem* system = tuning != nullptr ? tuning->CurrentAreaLevelSystem() : nullptr;
    // With five entries, level 5 reads index 4 and level 6 gives 0. The test for levels below 1
    // also keeps the index from going negative.
    if (system == nullptr || level < 1 || static_cast<size_t>(level) > system->levelupRewards.size())
        return 0;
    return system->levelupRewards[static_cast<size_t>(level - 1)];
}

} // namespace

void LevelUpPanel::Describe(engine::ComponentType<LevelUpPanel>& type)
{
    type.Field("txtLevel", &LevelUpPanel::txtLevel)
        .Field("moneyBox", &LevelUpPanel::moneyBox)
        .Field("txtMoneyAmount", &LevelUpPanel::txtMoneyAmount)
        .Field("claim", &LevelUpPanel::claim);
    type.Method("OnClaimButtonClicked", &LevelUpPanel::OnClaimButtonClicked)
        .Method("OnGet2xClicked", &LevelUpPanel::OnGet2xClicked)
        .Method("ActiveClaimButton", &LevelUpPanel::ActiveClaimButton);
}

void LevelUpPanel::OnEnable()
{
    isClaimed = false;
    if (engine::Button* button = claim.Get())
        button->GetObject().SetActive(false);
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->levelUp);

    // The level this showing was queued for; the current level only when the panel was opened another way.
    UIManager* hud = UIManager::Instance.Get();
    // Taken once and stored, since the payment must match the level on display even if the
    // player's level rises while the popup is open.
    PlayerLevel = hud != nullptr ? hud->TakePendingLevelUp(CurrentPlayerLevel()) : CurrentPlayerLevel();
    MoneyAmount = LevelUpReward(PlayerLevel);
    UIManager::SetLabel(txtMoneyAmount, UIManager::NumberToDisplayText(MoneyAmount));
    // A level without coins hides the box instead of showing a zero.
    if (engine::Object* box = moneyBox.Get())
        box->SetActive(MoneyAmount > 0);
    UIManager::SetLabel(txtLevel, std::to_string(PlayerLevel));

    // The name is the key that OnClaimButtonClicked uses to cancel this call, so the two strings
    // must stay the same.
    Invoke("ActiveClaimButton", kClaimButtonDelay, [this] { ActiveClaimButton(); });
    EventManager::RewardedAdSuggested(kAdPlacement);
}

void LevelUpPanel::OnClaimButtonClicked(bool is2X)
{
    // A rewarded ad's late reward, or a second press on the way out, must not pay the same level twice.
    if (isClaimed)
        return;
    isClaimed = true;
    // The doubled claim can come within the 2 s delay. Cancelling keeps the pending call from
    // bringing the button back early in a later showing.
    CancelInvoke("ActiveClaimButton");
    if (MoneyAmount > 0) {
        // Doubling saturates at the int range: 1500 pays 3000, while a huge reward stops at the
        // maximum instead of wrapping.
        if (GameManager* game = GameManager::Instance.Get())
            game->AddToCoinWithUIEffect(is2X ? ClampedMul(MoneyAmount, 2) : MoneyAmount, kFlyingCoins);
    }
    GetObject().SetActive(false);
}

void LevelUpPanel::OnGet2xClicked()
{
    // Checked here as well as in the claim, because otherwise a late press would spend a ticket
    // before the claim turned it down.
    if (isClaimed)
        return;
    GameManager* game = GameManager::Instance.Get();
    if (game != nullptr && game->SkipItAmount() >= 1) {
        game->SetSkipItAmount(game->SkipItAmount() - 1);
        OnClaimButtonClicked(true);
        return;
    }
    AdManager* ads = AdManager::Instance.Get();
    // With neither a ticket nor an ad manager the popup stays open, and the plain claim remains
    // available.
    if (ads == nullptr)
        return;
    // The ad may finish long after this call. The reference covers a panel that is gone by then,
    // and the active check one that was hidden; neither is paid.
    engine::Ref<LevelUpPanel> self(this);
    ads->ShowRewardedAd(
        [self](const engine::AdReward&, const engine::AdInfo&) {
            if (LevelUpPanel* panel = self.Get(); panel != nullptr && panel->GetObject().ActiveInHierarchy())
                panel->OnClaimButtonClicked(true);
        },
        kAdPlacement, false);
}

void LevelUpPanel::ActiveClaimButton()
{
    if (engine::Button* button = claim.Get())
        button->GetObject().SetActive(true);
}

} // namespace game
