/*
 * Offers a clean bot run and passes the player's choice to the dusty floor manager. OnEnable hides
 * the manual and close buttons, fills in the run length and brings one of the two back after a
 * short delay. The automatic choice is paid with a ticket or a rewarded ad, and both ways meet in
 * OnRewardAd. The choices close the panel through Hide, while OnDisable drops a button still
 * waiting to appear and calls StopMovement(false).
 */
#include "cleaning/CleanBotPanel.h"

#include <string>
#include <string_view>

#include "cleaning/DustyFloorManager.h"
#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/sdk/SdkTypes.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "floor/player/CharacterMovement.h"
#include "live/tutorial/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanBotPanel);

namespace {

constexpr std::string_view kPlacement = "CleanBot";
constexpr std::string_view kMinsKey = "Mins";
constexpr float kManualOfferAbove = 0.95f;

} // namespace

void CleanBotPanel::Describe(engine::ComponentType<CleanBotPanel>& type)
{
    type.Field("btnManual", &CleanBotPanel::btnManual)
        .Field("btnNoThanks", &CleanBotPanel::btnNoThanks)
        .Field("activeTimeText", &CleanBotPanel::activeTimeText);
    type.Method("OnAutomatic", &CleanBotPanel::OnAutomatic)
        .Method("OnManual", &CleanBotPanel::OnManual)
        .Method("OnNoThanks", &CleanBotPanel::OnNoThanks)
        .Method("CheckForTut", &CleanBotPanel::CheckForTut);
}

void CleanBotPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    if (engine::Object* manual = btnManual.Get())
        manual->SetActive(false);
    if (engine::Object* close = btnNoThanks.Get())
        close->SetActive(false);
    if (engine::Text* text = activeTimeText.Get()) {
        std::string minutes = std::to_string(DustyFloorManager::AIActiveTime() / 60);
        minutes += ' ';
        // Without a localization manager the text is the bare number and a space.
        if (const LocalizationManager* texts = LocalizationManager::Instance.Get())
            minutes += texts->GetValue(kMinsKey);
        text->SetText(std::move(minutes));
    }
    DustyFloorManager* dust = DustyFloorManager::Instance.Get();
    // A progress of 0.96 offers the hand cleaning, 0.9 the close button. A true result also
    // implies that `dust` is not null, which the next step relies on.
    const bool offersManual = dust != nullptr && dust->CurrentDustProgress() > kManualOfferAbove;
    if (offersManual)
        dust->FloorIsDirty = true;
    // Just one of the two buttons returns, so a player offered the hand cleaning gets no close
    // button. The lambda holds a reference and looks the button up when the delay ends.
    engine::Ref<engine::Object> shownButton = offersManual ? btnManual : btnNoThanks;
    Invoke(offersManual ? "ActiveBtnManual" : "ActiveNoThanks", 0.2f, [shownButton] {
        if (engine::Object* button = shownButton.Get())
            button->SetActive(true);
    });
    EventManager::RewardedAdSuggested(kPlacement);
}

void CleanBotPanel::OnDisable()
{
    // A panel closed and opened again within the 0.2 s could otherwise show the button chosen for
    // the earlier opening.
    CancelInvoke();
    if (CharacterMovement* movement = CharacterMovement::Instance.Get())
        movement->StopMovement(false);
}

void CleanBotPanel::OnAutomatic()
{
    // A ticket is used before an ad is considered. The empty reward and ad info are enough, as
    // OnRewardAd reads neither.
    if (GameManager* hub = GameManager::Instance.Get(); hub != nullptr && hub->SkipItAmount() > 0) {
        hub->SetSkipItAmount(hub->SkipItAmount() - 1);
        OnRewardAd({}, {});
        return;
    }
    // Without an ad manager and without a ticket, the press does nothing and the panel stays open.
    if (AdManager* ads = AdManager::Instance.Get()) {
        // The ad's callback can come after the panel is gone, so it holds a reference, not `this`,
        // and does nothing when that is null.
        engine::Ref<CleanBotPanel> self(*this);
        ads->ShowRewardedAd(
            [self](const engine::AdReward& reward, const engine::AdInfo& ad) {
                if (CleanBotPanel* panel = self.Get())
                    panel->OnRewardAd(reward, ad);
            },
            kPlacement, true);
    }
}

void CleanBotPanel::OnRewardAd(const engine::AdReward& reward, const engine::AdInfo& ad)
{
    (void)reward;
    (void)ad;
    if (DustyFloorManager* dust = DustyFloorManager::Instance.Get())
        dust->OnActiveAI(true);
    Hide();
}

void CleanBotPanel::OnManual()
{
    if (DustyFloorManager* dust = DustyFloorManager::Instance.Get())
        dust->OnActiveManually();
    Hide();
}

void CleanBotPanel::OnNoThanks()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    Hide();
}

void CleanBotPanel::CheckForTut()
{
    TutorialManager* tutorial = TutorialManager::Instance.Get();
    if (tutorial != nullptr && !tutorial->CleanBotUpgradeTutDone())
        tutorial->ShowCleanBotUpgradeTut();
}

void CleanBotPanel::Hide()
{
    GetObject().SetActive(false);
}

} // namespace game
