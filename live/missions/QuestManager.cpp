/*
 * Keeps the player's place in the repeating mission list and mirrors it in the save and the HUD
 * box. Deeds arrive through CompleteQuest, which raises the progress of the current mission;
 * GoToNextStep moves on once a reward is claimed. Beside this, the QuestTimer routine ticks the
 * phase clock and writes each phase change to the save, resetting the list when a new occurrence
 * begins. Goals and rewards are not stored but derived from the step, so step and progress are the
 * state that has to stay right.
 */
#include "live/missions/QuestManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "live/ShownObjects.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EnumTable.h"
#include "engine/scene/Object.h"
#include "engine/scene/RecordType.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(QuestManager);
ENGINE_REGISTER_ENUM(Quest::QuestType, { "CleanTable", Quest::QuestType::CleanTable },
    { "DeliveryOrder", Quest::QuestType::DeliveryOrder }, { "UseCleanBot", Quest::QuestType::UseCleanBot },
    { "QDisturbingCustomer", Quest::QuestType::QDisturbingCustomer },
    { "TableSleepCustomer", Quest::QuestType::TableSleepCustomer }, { "PickupTrash", Quest::QuestType::PickupTrash });
ENGINE_REGISTER_ENUM(Quest::RewardType, { "Money", Quest::RewardType::Money }, { "Skipit", Quest::RewardType::Skipit });

namespace {

constexpr std::string_view kEventName = "ChainMissions";
// The clock counts ticks, so this must stay at one second for the phase lengths to be seconds.
constexpr double kTickSeconds = 1.0;
constexpr float kFillDuration = 0.2f;

PlayerPrefsManager& Saves()
{
    return PlayerPrefsManager::OfRun();
}

} // namespace

// Quest

void Quest::Describe(engine::RecordType<Quest>& type)
{
    type.Field("type", &Quest::type)
        .Field("icon1", &Quest::icon1)
        .Field("icon2", &Quest::icon2)
        .Field("goal", &Quest::goal)
        .Field("rewardType", &Quest::rewardType)
        .Field("reward", &Quest::reward);
}

int Quest::GoalAt(int index, int listLength) const
{
    // With goal 10, five missions and index 12, the cycle is 2, the multiplier 3 and the goal 30.
    return ClampedMul(goal, QuestManager::RewardMultiplierOf(index, listLength));
}

int Quest::RewardAt(int index, int listLength) const
{
    // With reward 2, income multiplier 20 and the third cycle (multiplier 3): 2 x 20 x 3 = 120.
    return ClampedMul(ClampedMul(reward, RemoteConfigManager::GetCurrentAreaIncomeMultiplier()),
        QuestManager::RewardMultiplierOf(index, listLength));
}

int Quest::Goal() const
{
    const QuestManager* quests = QuestManager::Instance.Get();
    // Index 0 in a list of length 1 gives multiplier 1, so without a manager the base goal is
    // returned.
    return quests != nullptr ? GoalAt(quests->Step(), quests->QuestCount()) : GoalAt(0, 1);
}

int Quest::Reward() const
{
    const QuestManager* quests = QuestManager::Instance.Get();
    return quests != nullptr ? RewardAt(quests->Step(), quests->QuestCount()) : RewardAt(0, 1);
}

// QuestManager

void QuestManager::Describe(engine::ComponentType<QuestManager>& type)
{
    type.Field("allQuests", &QuestManager::allQuests)
        .Field("questBox", &QuestManager::questBox)
        .Field("fillImage", &QuestManager::fillImage)
        .Field("icon1", &QuestManager::icon1)
        .Field("icon2", &QuestManager::icon2)
        .Field("progressText", &QuestManager::progressText)
        .Field("hint", &QuestManager::hint)
        .Field("moneyReward", &QuestManager::moneyReward)
        .Field("skipitReward", &QuestManager::skipitReward);
    type.Method("UnlockAndActive", &QuestManager::UnlockAndActive).Method("UpdateUI", &QuestManager::UpdateUI);
}

void QuestManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void QuestManager::Start()
{
    PlayerPrefsManager& saves = Saves();
    // A corrupt save with a negative index or progress starts again from the first mission of the cycle, not from
    // a position outside the list.
    SetStep(std::max(saves.QuestStep(), 0));
    SetCurrentQuestProgression(std::max(saves.CurrentQuestProgression(), 0));
    UpdateUI();
    // The routine may start before the clock is restored, because it waits one tick before its
    // first Tick.
    if (saves.IsQuestUnlocked())
        StartTimer();
    clock.Restore(saves.IsQuestActive(), saves.QuestTimestamp(), UIHelper::GetCurrentTimestamp());
    ShowBox(clock.IsActive());

    const GameManager* hub = GameManager::Instance.Get();
    // The area value is 0-based and the configured restaurant 1-based, hence the + 1; without a
    // hub the first restaurant is assumed.
    const int restaurant = static_cast<int>(hub != nullptr ? hub->CurrentArea : RestaurantName::Restaurant1) + 1;
    if (RemoteConfigManager::QuestEnable() && !saves.IsQuestUnlocked() && RemoteConfigManager::QuestZoneStart() == 1
        && RemoteConfigManager::QuestRestaurantStart() == restaurant)
        UnlockAndActive();
}

void QuestManager::OnDestroy()
{
    Instance.ClearIf(this);
}

bool QuestManager::IsUnlocked() const
{
    return Saves().IsQuestUnlocked();
}

void QuestManager::UnlockAndActive()
{
    PlayerPrefsManager& saves = Saves();
    // Without this a repeated call would restart the active phase and count another occurrence.
    if (saves.IsQuestUnlocked())
        return;
    clock.BeginActive();
    saves.SetIsQuestUnlocked(true);
    saves.SetIsQuestActive(true);
    // Start rebuilds the clock from this timestamp, so it has to be saved together with the phase
    // flag.
    saves.SetQuestTimestamp(UIHelper::GetCurrentTimestamp());
    saves.SetQuestOccurence(ClampedAdd(saves.QuestOccurence(), 1));
    ShowBox(true);
    UpdateUI();
    // Start skips the timer while missions are locked, so the unlock has to start it.
    StartTimer();
    ReportAvailable();
}

void QuestManager::StartTimer()
{
    // A second routine would tick the same clock twice a second and halve both phases.
    if (timerRoutine && IsRoutineRunning(timerRoutine))
        return;
    timerRoutine = StartRoutine(QuestTimer());
}

engine::Routine QuestManager::QuestTimer()
{
    while (true) {
        co_await engine::WaitSeconds(kTickSeconds);
        // A paused game counts no time; time away counts at the next scene start.
        if (GetWorld().IsPaused())
            continue;
        PlayerPrefsManager& saves = Saves();
        switch (clock.Tick()) {
        case PhaseClock::Change::ActiveEnded:
            // Step and progress are left alone when rest begins; the new occurrence resets them.
            saves.SetIsQuestActive(false);
            // Rest starts now, not when the active phase really ran out: a player away for five
            // days still gets the full 24 h of rest.
            saves.SetQuestTimestamp(UIHelper::GetCurrentTimestamp());
            ShowBox(false);
            break;
        case PhaseClock::Change::NewOccurrence:
            saves.SetIsQuestActive(true);
            saves.SetQuestTimestamp(UIHelper::GetCurrentTimestamp());
            // Reset before UpdateUI and ReportAvailable, which read the step; otherwise the box
            // and the event would show the mission of the last occurrence.
            SetStep(0);
            SetCurrentQuestProgression(0);
            UpdateUI();
            ShowBox(true);
            saves.SetQuestOccurence(ClampedAdd(saves.QuestOccurence(), 1));
            ReportAvailable();
            break;
        case PhaseClock::Change::None:
            break;
        }
        // Setting the progress does not refresh the hint by itself, so each unpaused tick brings
        // it up to date.
        ShowHint();
    }
}

void QuestManager::ReportAvailable()
{
    const PlayerPrefsManager& saves = Saves();
    // The saved step is 0-based and the event 1-based: step 0 in occurrence 3 gives
    // "Available_1:Occurrence_3". The occurrence must be saved before this is called.
    const std::string dimension
        = fmt::format("Available_{}:Occurrence_{}", ClampedAdd(saves.QuestStep(), 1), saves.QuestOccurence());
    engine::Services::GetSdk().GetAnalytics().Design(kEventName, { dimension });
}

void QuestManager::CompleteQuest(Quest::QuestType type, int num)
{
    const auto index = static_cast<size_t>(type);
    // Counted before the mission is looked at, so deeds done during rest or for another mission
    // are included. The count is not saved, and a new quest type needs a further slot in the
    // array.
    if (index < reported.size() && num > 0)
        reported[index] = ClampedAdd(reported[index], num);

    const Quest* quest = CurrentQuest();
    if (quest != nullptr && Saves().IsQuestActive() && quest->type == type) {
        const int goal = quest->Goal();
        // Surplus deeds are lost, not carried over: 8 of 10 plus 5 gives 10. The inner max keeps
        // the upper bound from falling below 0, as std::clamp requires.
        SetCurrentQuestProgression(std::clamp(ClampedAdd(currentQuestProgression, num), 0, std::max(goal, 0)));
        const int progress = currentQuestProgression;
        // The callback holds its own copies of label, progress and goal, so it writes the numbers
        // of this report even if the mission has moved on.
        const engine::Ref<engine::Text> label = progressText;
        if (fillImage.Get() != nullptr) {
            engine::Tween::Fill(fillImage, FillOf(progress, goal), kFillDuration)
                .OnComplete(*this, [label, progress, goal] {
                    if (engine::Text* text = label.Get())
                        text->SetText(fmt::format("{}/{}", progress, goal));
                });
        } else if (engine::Text* text = label.Get()) {
            text->SetText(fmt::format("{}/{}", progress, goal));
        }
    }
    UpdateUI();
}

int QuestManager::ReportedCount(Quest::QuestType type) const
{
    const auto index = static_cast<size_t>(type);
    return index < reported.size() ? reported[index] : 0;
}

void QuestManager::GoToNextStep()
{
    // The step is not wrapped at the end of the list, because the cycle and with it the multiplier
    // are derived from it.
    SetStep(ClampedAdd(step, 1));
    SetCurrentQuestProgression(0);
}

void QuestManager::UpdateUI()
{
    const Quest* quest = CurrentQuest();
    // With an empty list the box keeps what it showed before.
    if (quest == nullptr)
        return;
    if (engine::Image* image = icon1.Get())
        image->SetSprite(quest->icon1);
    ShowObject(ObjectOf(icon2), !quest->icon2.empty());
    if (engine::Image* image = icon2.Get(); image != nullptr && !quest->icon2.empty())
        image->SetSprite(quest->icon2);
    const int goal = quest->Goal();
    engine::Tween::Fill(fillImage, FillOf(currentQuestProgression, goal), kFillDuration);
    // The box also reads right before the first report of a scene, not only after one.
    if (engine::Text* text = progressText.Get())
        text->SetText(fmt::format("{}/{}", currentQuestProgression, goal));
    ShowHint();
}

const std::string& QuestManager::GetRewardTypeIcon(Quest::RewardType rewardType) const
{
    return rewardType == Quest::RewardType::Skipit ? skipitReward : moneyReward;
}

// Field and save change together here; setting step directly would lose the change at the next
// scene start.
void QuestManager::SetStep(int value)
{
    step = value;
    Saves().SetQuestStep(value);
}

void QuestManager::SetCurrentQuestProgression(int value)
{
    currentQuestProgression = value;
    Saves().SetCurrentQuestProgression(value);
}

int QuestManager::StepInRound() const
{
    const int n = QuestCount();
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: with n = 5, step 12 gives 2 and step -1 gives 4.
    return n > 0 ? ((step % n) + n) % n : 0;
}

const Quest* QuestManager::CurrentQuest() const
{
    if (allQuests.empty())
        return nullptr;
    // Points into allQuests, so the pointer must not be kept across a change of that list.
    return &allQuests[static_cast<size_t>(StepInRound())];
}

int QuestManager::GetRewardMultiplier(int index) const
{
    return RewardMultiplierOf(index, QuestCount());
}

int QuestManager::RewardMultiplierOf(int index, int listLength)
{
    if (listLength <= 0 || index < 0)
        return 1;
    // Held in 64 bits because 3 x cycle can pass the int range when the list is short.
    const int64_t cycle = index / listLength;
    // ceil(1.5 c) in integers: (3c + 1) div 2.
    const int64_t multiplier = (3 * cycle + 1) / 2;
    // Cycles 1, 2 and 3 give 2, 3 and 5. Cycle 0 gives 0 and is raised to 1; a multiplier of 0
    // would make each goal 0 and the mission complete at once.
    return std::max(ClampToInt(multiplier), 1);
}

bool QuestManager::UnclaimedQuestExists() const
{
    const Quest* quest = CurrentQuest();
    // Looks at the progress alone, not at the phase, so a finished mission still counts as
    // unclaimed during rest. A goal of 0 is reached at once.
    return quest != nullptr && currentQuestProgression >= quest->Goal();
}

std::string QuestManager::TimerStr() const
{
    return clock.TimerStr();
}

void QuestManager::ShowBox(bool show)
{
    ShowObject(questBox.Get(), show);
}

void QuestManager::ShowHint()
{
    ShowObject(ObjectOf(hint), UnclaimedQuestExists());
}

float QuestManager::FillOf(int progress, int goal) const
{
    // A mission without a goal reads full rather than dividing by zero.
    if (goal <= 0)
        return 1.0f;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(goal), 0.0f, 1.0f);
}

} // namespace game
