/*
 * Opens the day-end popup, counts the day and routes the player's choice. Paying for the night, by
 * ticket or by ad, ends in OnRewardVideoAd, which clears the floor for cleaning, starts the
 * booster and closes the popup. Declining resets the night manager's progress and closes it too.
 */
#include "cleaning/DayFinishPanel.h"

#include "cleaning/NightManager.h"
#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/CustomerManager.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DayFinishPanel);

void DayFinishPanel::Describe(engine::ComponentType<DayFinishPanel>& type)
{
    type.Field("skipButton", &DayFinishPanel::skipButton);
    type.Method("OnCleanButtonClicked", &DayFinishPanel::OnCleanButtonClicked)
        .Method("OnNoThanksButtonClicked", &DayFinishPanel::OnNoThanksButtonClicked)
        .Method("ZoomOut", &DayFinishPanel::ZoomOut);
}

void DayFinishPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->NightMode = true;
    if (NightManager* night = NightManager::Instance.Get())
        night->NightPanelInProgress = false;
    // Runs at each enable, so the popup must be activated once per day end: a second activation
    // counts another day.
    PlayerPrefsManager::OfRun().CurrentDayCount += 1;
    EventManager::RewardedAdSuggested("DayFinish");
    // The last opening left the button shown, so it is hidden again before the delay starts.
    if (engine::Object* button = skipButton.Get())
        button->SetActive(false);
    Invoke("EnableSkipButton", kSkipButtonDelay, [this] { EnableSkipButton(); });
}

void DayFinishPanel::EnableSkipButton()
{
    if (engine::Object* button = skipButton.Get())
        button->SetActive(true);
}

void DayFinishPanel::OnCleanButtonClicked()
{
    GameManager* game = GameManager::Instance.Get();
    // A ticket is spent before the reward is given: 3 become 2 and no ad is asked for. With 0
    // tickets, or no GameManager, the ad path below runs.
    if (game != nullptr && game->SkipItAmount() > 0) {
        game->SetSkipItAmount(game->SkipItAmount() - 1);
        OnRewardVideoAd();
        return;
    }
    // The reward callback may come after the panel is gone, so it holds a Ref and tests it instead
    // of capturing this.
    engine::Ref<DayFinishPanel> self(this);
    if (AdManager* ads = AdManager::Instance.Get()) {
        ads->ShowRewardedAd(
            [self](const engine::AdReward&, const engine::AdInfo&) {
                if (DayFinishPanel* panel = self.Get())
                    panel->OnRewardVideoAd();
            },
            "DayFinish", false);
    }
}

void DayFinishPanel::OnRewardVideoAd()
{
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->RecallCustomers();
    if (BlockManager* blocks = BlockManager::Instance.Get())
        blocks->DeactiveAllTrashGenerators();
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->ActiveBooster(BoosterType::NightBooster, true, true, true);
    if (NightManager* night = NightManager::Instance.Get()) {
        // The trash check comes after the generators are switched off above, and before the
        // night's UI is brought up.
        night->CheckAllBlockesHasNoTrash();
        night->NightUI();
    }
    GetObject().SetActive(false);
}

void DayFinishPanel::OnNoThanksButtonClicked()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    if (NightManager* night = NightManager::Instance.Get())
        night->ResetProgress(0.0f);
    GetObject().SetActive(false);
}

void DayFinishPanel::ZoomOut()
{
    if (ZoomManager* zoom = ZoomManager::Instance())
        zoom->ZoomOut();
}

} // namespace game
