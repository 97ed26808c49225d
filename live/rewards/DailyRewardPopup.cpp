/*
 * Draws the calendar from the manager's next day and claimed flag, and passes a claim press back
 * to it. The manager calls UpdateUI before queueing the popup; the first activation then adds the
 * day labels. A press runs the manager's claim, redraws from the changed state and hides the popup
 * after a delay. The popup holds no reward state itself, so it has to be redrawn whenever the
 * manager's changes.
 */
#include "live/rewards/DailyRewardPopup.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "live/rewards/DailyRewardItem.h"
#include "live/rewards/DailyRewardManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DailyRewardPopup);

namespace {

constexpr float kCloseDelay = 1.0f;

void Show(const engine::Ref<engine::Button>& button, bool shown)
{
    if (engine::Button* b = button.Get())
        b->GetObject().SetActive(shown);
}

} // namespace

void DailyRewardPopup::Describe(engine::ComponentType<DailyRewardPopup>& type)
{
    type.Field("isDebug", &DailyRewardPopup::isDebug)
        .Field("nextDayButton", &DailyRewardPopup::nextDayButton)
        .Field("claimButton", &DailyRewardPopup::claimButton)
        .Field("receivedButton", &DailyRewardPopup::receivedButton)
        .Field("VFX", &DailyRewardPopup::VFX)
        .Field("rewardItems", &DailyRewardPopup::rewardItems);
    type.Method("ClaimReward", &DailyRewardPopup::ClaimReward)
        .Method("NextDayForDebug", &DailyRewardPopup::NextDayForDebug)
        .Method("InitAfterShow", &DailyRewardPopup::InitAfterShow)
        .Method("ClosePanel", &DailyRewardPopup::ClosePanel);
}

void DailyRewardPopup::OnEnable()
{
    // Activation can happen many times, but the labels never change; later showings depend on
    // UpdateUI for fresh buttons.
    if (isSetUp)
        return;
    isSetUp = true;
    for (const engine::Ref<DailyRewardItem>& ref : rewardItems) {
        if (DailyRewardItem* cell = ref.Get())
            cell->SetDayText("Day " + std::to_string(cell->day));
    }
    // Only ever switched on: without isDebug the button stays as the scene has it.
    if (isDebug)
        Show(nextDayButton, true);
    UpdateButtons();
}

void DailyRewardPopup::UpdateButtons()
{
    const DailyRewardManager* manager = DailyRewardManager::instance.Get();
    // Without a manager nothing could be claimed, so that case counts as claimed and hides the
    // claim button.
    const bool claimed = manager == nullptr || manager->todayRewardClaimed;
    Show(claimButton, !claimed);
    Show(receivedButton, claimed);
}

void DailyRewardPopup::UpdateUI()
{
    const DailyRewardManager* manager = DailyRewardManager::instance.Get();
    if (manager != nullptr) {
        const int next = manager->nextAvailableRewardDay;
        const bool claimed = manager->todayRewardClaimed;
        for (const engine::Ref<DailyRewardItem>& ref : rewardItems) {
            DailyRewardItem* cell = ref.Get();
            if (cell == nullptr)
                continue;
            // Tested before the general "earlier day" case, which would also match this cell. With
            // next at 4 and today claimed, cell 3 is received today, 1 and 2 are claimed, and 4
            // onward are left alone. Unclaimed, 1 to 3 are claimed and 4 is available.
            if (cell->day == next - 1 && claimed)
                cell->UpdateUI(DailyRewardItem::State::RewardReceivedToday);
            else if (cell->day < next)
                cell->UpdateUI(DailyRewardItem::State::ClaimedReward);
            else if (cell->day == next && !claimed)
                cell->UpdateUI(DailyRewardItem::State::RewardAvailable);
        }
    }
    UpdateButtons();
}

void DailyRewardPopup::ClaimReward()
{
    if (AudioManager* audio = AudioManager::Instance.Get(); audio != nullptr && audio->midAudioSource != nullptr)
        audio->midAudioSource->PlayOneShot(audio->coin);
    if (DailyRewardManager* manager = DailyRewardManager::instance.Get()) {
        for (const engine::Ref<DailyRewardItem>& ref : rewardItems) {
            DailyRewardItem* cell = ref.Get();
            if (cell != nullptr && cell->day == manager->nextAvailableRewardDay) {
                manager->ClaimReward(cell);
                // The claim has just advanced nextAvailableRewardDay, so going on would match the
                // following cell as well.
                break;
            }
        }
    }
    UpdateUI();
    Invoke("ClosePanel", kCloseDelay, [this] { ClosePanel(); });
}

void DailyRewardPopup::NextDayForDebug()
{
    // Changes the manager's state only; the cells and buttons shown are not redrawn here.
    if (DailyRewardManager* manager = DailyRewardManager::instance.Get())
        manager->GoToNextDay();
}

void DailyRewardPopup::ClosePanel()
{
    GetObject().SetActive(false);
}

} // namespace game
