/*
 * Shows the current mission with the ones that follow it, and pays the reward when it is claimed.
 * Each showing refreshes the mission, rebuilds the rows and enables the claim button again. A
 * claim pays through the GameManager, moves the QuestManager on one step, then shrinks the spacer
 * above the rows and shows the next mission. Step and progress live in the QuestManager; the panel
 * reads them afresh whenever it draws.
 */
#include "live/missions/QuestPanel.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "live/missions/QuestManager.h"
#include "live/missions/UIQuestRow.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(QuestPanel);

namespace {

constexpr std::string_view kMenuName = "SpecialMissions";
constexpr std::string_view kEventName = "ChainMissions";
constexpr int kFlyingIcons = 10;
constexpr float kFillDuration = 0.2f;
// With the 0.3 s slide, the next mission appears 1.3 s after the claim.
constexpr float kSpacerDelay = 1.0f;
constexpr float kSpacerDuration = 0.3f;

std::string_view TitleKey(Quest::QuestType type)
{
    switch (type) {
    case Quest::QuestType::CleanTable:
        return "CleanTables";
    case Quest::QuestType::DeliveryOrder:
        return "TakeDeliveryCustomerOrder";
    case Quest::QuestType::UseCleanBot:
        return "UseCleanBot";
    case Quest::QuestType::QDisturbingCustomer:
        return "HandleDisruptiveCustomerInLine";
    case Quest::QuestType::TableSleepCustomer:
        return "WakeUpSleepingCustomer";
    case Quest::QuestType::PickupTrash:
        return "PickUpTrashes";
    }
    // Reached by a value outside the enum; the title is then looked up with an empty key.
    return {};
}

// Takes a pointer to the member rather than the clip name, so the name is read from the manager
// only once one is known to exist.
void Play(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}


void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite)
{
    if (engine::Image* i = image.Get())
        i->SetSprite(sprite);
}

void ReportEvent(std::string_view what)
{
    const PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    // Uses the saved step, so the moment of the call matters: claiming at step 4 reports
    // "Claimed_5" before the step moves and "Available_6" after it.
    const std::string dimension = fmt::format("{}_{}:Occurrence_{}", what, saves.QuestStep() + 1, saves.QuestOccurence());
    engine::Services::GetSdk().GetAnalytics().Design(kEventName, { dimension });
}

// Stacks the rows from the top of their parent down, each under the one before, so that a shrinking spacer slides
// the list up.
void LayoutRows(engine::Object* parent)
{
    if (parent == nullptr)
        return;
    const engine::UIRect* area = parent->GetComponent<engine::UIRect>();
    // Positions run from the middle of the parent: at height 600 the top is 300, so two rows of
    // height 100 are placed at 250 and 150. A parent without a rectangle starts from 0.
    float top = area != nullptr ? area->SizeDelta().y * 0.5f : 0.0f;
    for (engine::Object* child : parent->Children()) {
        engine::UIRect* rect = child != nullptr ? child->GetComponent<engine::UIRect>() : nullptr;
        // A child without a rectangle takes up no room in the stack.
        if (rect == nullptr)
            continue;
        const float height = rect->SizeDelta().y;
        rect->SetAnchoredPosition({ 0.0f, top - height * 0.5f });
        top -= height;
    }
}

} // namespace

void QuestPanel::Describe(engine::ComponentType<QuestPanel>& type)
{
    type.Field("icon1", &QuestPanel::icon1)
        .Field("icon2", &QuestPanel::icon2)
        .Field("title", &QuestPanel::title)
        .Field("progressionText", &QuestPanel::progressionText)
        .Field("progressionFill", &QuestPanel::progressionFill)
        .Field("completedCurrentQuest", &QuestPanel::completedCurrentQuest)
        .Field("completedIcon", &QuestPanel::completedIcon)
        .Field("completedRewardText", &QuestPanel::completedRewardText)
        .Field("incompleteCurrentQuest", &QuestPanel::incompleteCurrentQuest)
        .Field("incompleteIcon", &QuestPanel::incompleteIcon)
        .Field("incompleteRewardText", &QuestPanel::incompleteRewardText)
        .Field("rowsParent", &QuestPanel::rowsParent)
        .Field("spacePrefab", &QuestPanel::spacePrefab)
        .Field("rowPrefab", &QuestPanel::rowPrefab)
        .Field("claimButton", &QuestPanel::claimButton)
        .Field("txtTimer", &QuestPanel::txtTimer);
    type.Method("OnClaimButtonClicked", &QuestPanel::OnClaimButtonClicked)
        .Method("OnCloseButtonClicked", &QuestPanel::OnCloseButtonClicked);
}

void QuestPanel::OnEnable()
{
    engine::Services::GetSdk().GetAnalytics().MenuOpened(kMenuName);
    Play(&AudioManager::openMenu);
    UpdateCurrentQuest();
    RebuildRows();
    // The claim of an earlier showing left the button disabled.
    if (engine::Button* claim = claimButton.Get())
        claim->SetInteractable(true);
    if (const QuestManager* quests = QuestManager::Instance.Get(); quests != nullptr) {
        // Written once per showing; the text does not count down while the panel stays open.
        if (engine::Text* timer = txtTimer.Get())
            timer->SetText(quests->TimerStr());
    }
}

void QuestPanel::OnDisable()
{
    engine::Services::GetSdk().GetAnalytics().MenuClosed(kMenuName);
}

void QuestPanel::UpdateCurrentQuest()
{
    const QuestManager* quests = QuestManager::Instance.Get();
    const Quest* quest = quests != nullptr ? quests->CurrentQuest() : nullptr;
    // Without a manager or a mission the panel keeps its previous contents.
    if (quest == nullptr)
        return;
    SetSprite(icon1, quest->icon1);
    ShowObject(ObjectOf(icon2), !quest->icon2.empty());
    if (!quest->icon2.empty())
        SetSprite(icon2, quest->icon2);
    const LocalizationManager* texts = LocalizationManager::Instance.Get();
    UIManager::SetLabel(title, texts != nullptr ? texts->GetValue(TitleKey(quest->type)) : std::string {});
    const int progress = quests->CurrentQuestProgression();
    const int goal = quest->Goal();
    UIManager::SetLabel(progressionText, fmt::format("{}/{}", progress, goal));
    // A goal of 0 or less reads full, in line with UnclaimedQuestExists, which calls such a
    // mission complete.
    const float share = goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1.0f;
    engine::Tween::Fill(progressionFill, share > 1.0f ? 1.0f : share, kFillDuration);
    // Complete and incomplete are two separate blocks; one is shown, and just that one gets its
    // icon and reward below.
    const bool complete = quests->UnclaimedQuestExists();
    ShowObject(completedCurrentQuest.Get(), complete);
    ShowObject(incompleteCurrentQuest.Get(), !complete);
    const std::string& rewardIcon = quests->GetRewardTypeIcon(quest->rewardType);
    const std::string reward = UIManager::NumberToDisplayText(quest->Reward());
    if (complete) {
        SetSprite(completedIcon, rewardIcon);
        UIManager::SetLabel(completedRewardText, reward);
    } else {
        SetSprite(incompleteIcon, rewardIcon);
        UIManager::SetLabel(incompleteRewardText, reward);
    }
}

void QuestPanel::RebuildRows()
{
    engine::Object* parent = rowsParent.Get();
    if (parent == nullptr)
        return;
    parent->DestroyChildren();
    // Created before the rows, so that it comes first among the children and LayoutRows puts it on
    // top; shrinking it then moves each row up.
    spaceRow = engine::Ref<engine::Object>(
        spacePrefab.IsSet() ? engine::Instantiate(GetWorld(), spacePrefab, parent) : nullptr);
    const QuestManager* quests = QuestManager::Instance.Get();
    const int n = quests != nullptr ? quests->QuestCount() : 0;
    // Starts at 1 because the current mission has its own place in the panel, so n missions give n
    // - 1 rows.
    for (int i = 1; i < n && rowPrefab.IsSet(); ++i) {
        // Wrapped for the list lookup but passed whole to RewardAt: with n = 5 and step 3 the rows
        // have indexes 4 to 7 and show missions 4, 0, 1 and 2, the last three with the rewards of
        // the next cycle.
        const int index = quests->Step() + i;
        const Quest& quest = quests->allQuests[static_cast<size_t>(((index % n) + n) % n)];
        engine::Object* row = engine::Instantiate(GetWorld(), rowPrefab, parent);
        UIQuestRow* view = row != nullptr ? row->GetComponent<UIQuestRow>() : nullptr;
        if (view == nullptr)
            continue;
        SetSprite(view->icon, quests->GetRewardTypeIcon(quest.rewardType));
        UIManager::SetLabel(view->rewardAmount, UIManager::NumberToDisplayText(quest.RewardAt(index, n)));
    }
    LayoutRows(parent);
}

void QuestPanel::OnClaimButtonClicked()
{
    QuestManager* quests = QuestManager::Instance.Get();
    const Quest* quest = quests != nullptr ? quests->CurrentQuest() : nullptr;
    engine::Button* claim = claimButton.Get();
    // One claim per showing, and only of a complete mission: a second press before the button went off, or a press
    // reaching us some other way, pays nothing.
    if (quest == nullptr || !quests->UnclaimedQuestExists() || (claim != nullptr && !claim->IsInteractable()))
        return;
    // Has to come before GoToNextStep, or the event would name the next mission.
    ReportEvent("Claimed");
    // Turned off before anything is paid, so that a second press stops at the check above.
    if (claim != nullptr)
        claim->SetInteractable(false);
    Play(&AudioManager::coin);
    // Read before the step moves, since Reward uses the manager's current step: after the last of
    // five missions, step 5 would already apply multiplier 2 and pay double.
    const int reward = quest->Reward();
    const Quest::RewardType rewardType = quest->rewardType;
    if (GameManager* hub = GameManager::Instance.Get()) {
        if (rewardType == Quest::RewardType::Skipit)
            hub->AddToSkipItWithUIEffect(reward, kFlyingIcons);
        else
            hub->AddToCoinWithUIEffect(reward, kFlyingIcons);
    }
    // Changes just the step and progress, so the HUD box needs the UpdateUI after it.
    quests->GoToNextStep();
    quests->UpdateUI();

    engine::Object* spacer = spaceRow.Get();
    engine::UIRect* rect = spacer != nullptr ? spacer->GetComponent<engine::UIRect>() : nullptr;
    // With a spacer the claimed mission stays in view until the slide ends; without one the next
    // mission is shown at once.
    if (rect != nullptr) {
        // References instead of raw pointers, because RebuildRows can destroy the spacer while the
        // tween is waiting or running.
        const engine::Ref<engine::UIRect> spacerRect(rect);
        const engine::Ref<engine::Object> parent = rowsParent;
        // The full size is taken once and scaled by the share: a height of 200 is 100 halfway.
        // Scaling the current size at each step would shrink it far too fast.
        const engine::Vec2 size = rect->SizeDelta();
        engine::Tween::Value(*this, 1.0f, 0.0f, kSpacerDuration,
            [spacerRect, parent, size](float share) {
                if (engine::UIRect* r = spacerRect.Get())
                    r->SetSizeDelta({ size.x * share, size.y * share });
                // Resizing the spacer does not move the rows, so they are stacked again at each
                // step.
                LayoutRows(parent.Get());
            })
            .SetDelay(kSpacerDelay)
            .SetEase(engine::Ease::Linear)
            .OnComplete(*this, [this] { UpdateCurrentQuest(); });
    } else {
        UpdateCurrentQuest();
    }
    // The step has already moved, so this names the mission that has just become current.
    ReportEvent("Available");
}

void QuestPanel::OnCloseButtonClicked()
{
    Play(&AudioManager::click);
    // The menu-closed event is sent from OnDisable, not here, so this method must not report it a
    // second time.
    GetObject().SetActive(false);
}

} // namespace game
