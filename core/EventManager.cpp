/*
 * Turns game moments into analytics events and keeps the two trash counts that feed milestone
 * checkpoints. Most methods send one event straight away; the rest hangs on Start, which loads the
 * counts, reports a retention day, starts the ten-second pass and checks decorations once remote
 * values are ready. The counts live in memory between saves and are written on each pass, on pause
 * and on destruction. Events meant to go out once are guarded by flags in PlayerPrefsManager.
 */
#include "core/EventManager.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/AdManager.h"
#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/core/InlineText.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EventManager);

namespace {

// Names of saved records. Changing one makes existing installs read the default again, which would
// restart a count or repeat a milestone.
constexpr std::string_view kSavedPlayerTrashCount = "PTrCount";
constexpr std::string_view kSavedCleanersTrashCount = "CTrCount";
constexpr std::string_view kPlayerTrashCountIndex = "PTrCountIndex";
constexpr std::string_view kCleanerTrashCountIndex = "CTrCountIndex";
constexpr std::string_view kPlayerNextCumulativeTrashCount = "PNCumTrCount";
constexpr std::string_view kCleanerNextCumulativeTrashCount = "CNCumTrCount";
constexpr std::string_view kFirstCleanFloorEvent = "FCFloorE";
constexpr std::string_view kFirstDeliverSprayToCleanerEvent = "FDSpTCE";

// Also added to the session time after each wait, as a whole number, so a fraction of a second
// would be lost there.
constexpr double kPassSeconds = 10.0;

// Checkpoints of the tutorial steps 1 to 19; {0} is the step.
constexpr std::array<std::string_view, 19> kTutorialCheckpoints {
    "Tutorial:Step{0}-OpenCashDesk",
    "Tutorial:Step{0}-OpenFirstTable",
    "Tutorial:Step{0}-ServeCustomerOnCashDesk",
    "Tutorial:Step{0}-CollectTrash",
    "Tutorial:Step{0}-ThrowTrashInTrashbin",
    "Tutorial:Step{0}-WashTable",
    "Tutorial:Step{0}-OpenCashier",
    "Tutorial:Step{0}-OpenSecondTable",
    "Tutorial:Step{0}-OpenThirdTable",
    "Tutorial:Step{0}-ClickOnUpgradeButton",
    "Tutorial:Step{0}-ClickOnFreeStackUpgradeButton",
    "Tutorial:Step{0}-ClickOnCloseUpgradeButton",
    "Tutorial:Step{0}-OpenSpecialFood",
    "Tutorial:Step{0}-CollectSpecialFood",
    "Tutorial:Step{0}-DeliverSpecialFoodToCustomer",
    "Tutorial:Step{0}-GetCleanBot",
    "Tutorial:Step{0}-CleanFloorForTheFirstTime",
    "Tutorial:Step{0}-OpenBarCleaner",
    "Tutorial:Step{0}-DeliverSprayToCleaner",
};

// The format with each "{n}" replaced by the n-th argument, put together on the stack: the checkpoints and
// attributions of a running day are sent from a step. The formats are this file's own and the arguments names and
// numbers, so they stay well within the text's size.
using FilledText = engine::InlineText<128>;

// Handles single-digit placeholders only. "Rest_{0}" with the argument "2" gives "Rest_2"; a brace
// that does not open such a placeholder is copied as it stands.
FilledText Fill(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    FilledText text;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0'
            && format[i + 1] <= '9') {
            // A placeholder without a matching argument is dropped from the text rather than read
            // past the end of the list.
            const size_t index = static_cast<size_t>(format[i + 1] - '0');
            if (index < arguments.size())
                text.Append(*(arguments.begin() + index));
            // Skips the digit and the closing brace; the loop's own increment skips the opening
            // one.
            i += 2;
            continue;
        }
        text.Append(format.substr(i, 1));
    }
    return text;
}

FilledText Fill(std::string_view format, int value)
{
    // The temporary string lives until the call returns, and Fill copies its characters, so the
    // result does not refer to it.
    return Fill(format, { std::to_string(value) });
}

engine::Analytics& Analytics()
{
    return engine::Services::GetSdk().GetAnalytics();
}

engine::Prefs& Store()
{
    return engine::Services::GetPrefs();
}

// "Rest_{0}" of the current restaurant, counted from 1.
std::string CurrentRestDimension(RestaurantName area)
{
    return std::string(Fill("Rest_{0}", static_cast<int>(area) + 1).View());
}

} // namespace

// What differs between the player's and the cleaners' milestones, so that PassTrashMilestone
// serves both. The keys and formats are views and must refer to text that outlives the track, as
// the literals used here do.
struct EventManager::MilestoneTrack {
    std::string_view indexKey;
    std::string_view nextKey;
    std::span<const int> thresholds;
    // Past the list, each milestone lies this far beyond the one reached.
    int stepAfterList;
    // {0} the restaurant's member name, {1} the milestone.
    std::string_view checkpointFormat;
};

bool EventManager::Contains(std::span<const int> log, int value)
{
    return std::find(log.begin(), log.end(), value) != log.end();
}

void EventManager::Awake()
{
    // This copy does not outlive its scene, so the counts pass from one scene to the next through
    // the saved records.
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void EventManager::Start()
{
    PlayerTrashCount = SavedPlayerTrashCount();
    CleanerTrashCount = SavedCleanersTrashCount();
    // From here on SaveTrashCounts may write. Setting this before both counts are loaded could let
    // zeros replace the saved values.
    hasLoadedTrashCounts = true;

    const int day = RemoteConfigManager::GetUserRetentionDayNumber();
    PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    // Only the days listed in RetentionDayLog are reported, each once per save, so several starts
    // on the same day send one event.
    if (saves != nullptr && Contains(RetentionDayLog, day) && !saves->GetIsRetentionDayLogged(day)) {
        Analytics().Attribution(Fill("Retention_D{0}", day));
        saves->SetIsRetentionDayLogged(day);
    }

    StartRoutine(TenSecondPass());

    // The decoration switches are remote values, so the check waits for them. Should the signal
    // come more than once, the saved flag in the check stops a repeat.
    engine::RemoteVariables& remote = engine::Services::Remote();
    if (remote.IsInitialized())
        DecorationsAvailableCheck();
    else
        Subscribe(remote.onInitialized, [this] { DecorationsAvailableCheck(); });
}

void EventManager::OnDestroy()
{
    // Saves first, so that trash counted since the last pass is not lost when the scene ends.
    SaveTrashCounts();
    Instance.ClearIf(this);
}

void EventManager::OnApplicationPause(bool paused)
{
    // A paused app may be ended by the system without OnDestroy, so this can be the last chance to
    // write.
    if (paused)
        SaveTrashCounts();
}

void EventManager::SaveTrashCounts()
{
    // A later copy is removed before it starts; its zeros must not overwrite the counts.
    if (!hasLoadedTrashCounts)
        return;
    SetSavedPlayerTrashCount(PlayerTrashCount);
    SetSavedCleanersTrashCount(CleanerTrashCount);
}

// Runs until the component goes. It waits before the first pass, so nothing is sent in the first
// ten seconds. The tracks are static because they are constant and need not be kept in the
// routine's frame.
engine::Routine EventManager::TenSecondPass()
{
    static constexpr MilestoneTrack kPlayer { kPlayerTrashCountIndex, kPlayerNextCumulativeTrashCount,
        PlayerTrashCountThreshold, 1000, "PlayerTrashCount:{0}:{1}" };
    static constexpr MilestoneTrack kCleaners { kCleanerTrashCountIndex, kCleanerNextCumulativeTrashCount,
        CleanersTrashCountThreshold, 5000, "WorkersTrashCount:{0}:{1}" };
    while (true) {
        co_await engine::WaitSeconds(kPassSeconds);
        PassTrashMilestone(PlayerTrashCount, kPlayer);
        PassTrashMilestone(CleanerTrashCount, kCleaners);
        SaveTrashCounts();

        sessionTime += static_cast<int>(kPassSeconds);
        // Whole minutes: 130 seconds gives 2. About six passes in a row see the same minute, and
        // the saved flag lets only the first of them send the event.
        const int minutes = sessionTime / 60;
        PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
        if (saves != nullptr && Contains(SessionTimeLog, minutes) && !saves->GetIsSessionTimeLogged(minutes)) {
            Analytics().Attribution(Fill("Session_time_{0}", minutes));
            saves->SetIsSessionTimeLogged(minutes);
        }
    }
}

// Passes at most one milestone per call. With nothing saved and a count of 37, the first call
// reports milestone 1, stores index 1 and takes the list's second entry as the next goal. If the
// count is already past that too, the following pass reports it ten seconds later.
void EventManager::PassTrashMilestone(int count, const MilestoneTrack& track)
{
    const int milestone = Store().GetInt(track.nextKey, 1);
    if (count < milestone)
        return;
    Analytics().Checkpoint(
        Fill(track.checkpointFormat, { MemberName(CurrentArea()), std::to_string(milestone) }));
    // Both additions are clamped because the saved numbers may hold any int; at the top of the
    // range they stay there instead of wrapping to a negative value.
    const int index = ClampedAdd(Store().GetInt(track.indexKey, 0), 1);
    Store().SetInt(track.indexKey, index);
    // The lower test matters for a saved index that is negative, which the cast to size_t would
    // turn into a huge number.
    const bool isInList = index >= 0 && static_cast<size_t>(index) < track.thresholds.size();
    // Inside the list the next goal is the entry at the new index. Beyond it the step is added to
    // the milestone just reached, not to the count: for the player, 8000 is followed by 9000 even
    // if the count is already 8400.
    const int next
        = isInList ? track.thresholds[static_cast<size_t>(index)] : ClampedAdd(milestone, track.stepAfterList);
    Store().SetInt(track.nextKey, next);
}

void EventManager::DecorationsAvailableCheck()
{
    const RestaurantName area = CurrentArea();
    // The first restaurant has a remote switch of its own; the others share one.
    const bool isEnabled = area == RestaurantName::Restaurant1
        ? RemoteConfigManager::DecorationUpgradesRestaurant1Enable()
        : RemoteConfigManager::DecorationUpgradesAllRestaurantsEnable();
    PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    // The flag is kept per restaurant and set only when the event is sent. A restaurant whose
    // switch is off now is therefore checked again at a later start.
    if (!isEnabled || saves == nullptr || saves->GetDecorationAnalyticEventLogged(area))
        return;
    saves->SetDecorationAnalyticEventLogged(area);
    DecorationAvailable(static_cast<int>(area) + 1);
}

RestaurantName EventManager::CurrentArea()
{
    // Without a GameManager the events are counted for the first restaurant.
    const GameManager* game = GameManager::Instance.Get();
    return game != nullptr ? game->CurrentArea : RestaurantName::Restaurant1;
}

void EventManager::TutorialStepStarted(int step)
{
    Analytics().TutorialStepStarted(step);
    // The list starts at step 1, so step 1 reads entry 0 and step 19 the last. A step outside that
    // range still sends the step event above, but no checkpoint.
    if (step >= 1 && static_cast<size_t>(step) <= kTutorialCheckpoints.size())
        Analytics().Checkpoint(Fill(kTutorialCheckpoints[static_cast<size_t>(step - 1)], step));
}

void EventManager::TutorialStepCompleted()
{
    Analytics().TutorialStepCompleted();
}

// The saved number is the level about to start. With 5 saved, this reports level 4 as achieved,
// saves 6 for the next call and starts level 5. The number is read once at the top because the
// save changes it before the start event is sent.
void EventManager::CompleteAndStartNewLevel()
{
    PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    const int levelId = saves != nullptr ? saves->LevelID() : 0;
    Analytics().LevelCompleted();
    Analytics().Attribution("Level_achieved_" + std::to_string(levelId - 1));
    if (saves != nullptr)
        saves->SetLevelID(levelId + 1);
    Analytics().LevelStarted(levelId);
}

// An offer the player could not take is not counted: nothing is sent while the rewarded-video
// limit holds or when there is no AdManager.
void EventManager::RewardedAdSuggested(std::string_view placementId)
{
    const AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr || !ads->RVCanShow())
        return;
    // The placement type reflects what is loaded at this moment, so the same placement can be
    // reported as either type.
    const bool isHighValue = engine::Services::GetSdk().GetAds().IsReady(engine::AdKind::HighValueRewarded);
    Analytics().RewardedAdSuggested(
        placementId, isHighValue ? engine::AdPlacementType::HighValue : engine::AdPlacementType::Default);
}

void EventManager::RVNotAvailable(std::string_view placement)
{
    Analytics().Custom("ad_not_ready", { { "ad_unit_id", placement }, { "ad_type", "rv" } });
}

void EventManager::TrackRVWatchedEvent(int rvCount)
{
    Analytics().Attribution(Fill("RV_watched_{0}", rvCount));
}

void EventManager::TrackISWatchedEvent(int isCount)
{
    Analytics().Attribution(Fill("IS_watched_{0}", isCount));
}

void EventManager::LogUpgradesAvailable()
{
    Analytics().Design("upgrades", { "available" });
}

void EventManager::LogMapAvailable()
{
    Analytics().Design("map", { "available" });
}

void EventManager::LogMapOpened()
{
    Analytics().Design("map", { "opened" });
}

void EventManager::LogSkinsAvailable()
{
    Analytics().Design("skins", { "available" });
}

void EventManager::LogSkinsOpened()
{
    Analytics().Design("skins", { "opened" });
}

// Takes the number counted from 1, unlike the enum value; DecorationsAvailableCheck adds the 1
// before calling.
void EventManager::DecorationAvailable(int restNumber)
{
    Analytics().Design("Decorations", { Fill("Rest_{0}", restNumber), "Available" });
}

// Sends three events, one for each option on offer, all under the current restaurant.
void EventManager::DecorationShown()
{
    const std::string rest = CurrentRestDimension(CurrentArea());
    for (std::string_view option : { "OptionShown_1", "OptionShown_2", "OptionShown_3" })
        Analytics().Design("Decorations", { rest, option });
}

void EventManager::DecorationPicked(int optionPicked)
{
    Analytics().Design(
        "Decorations", { CurrentRestDimension(CurrentArea()), Fill("OptionPicked_{0}", optionPicked) });
}

// Reads the stored count, which can be up to one pass behind the PlayerTrashCount member.
int EventManager::SavedPlayerTrashCount() const
{
    return Store().GetInt(kSavedPlayerTrashCount, 0);
}

void EventManager::SetSavedPlayerTrashCount(int value)
{
    Store().SetInt(kSavedPlayerTrashCount, value);
}

int EventManager::SavedCleanersTrashCount() const
{
    return Store().GetInt(kSavedCleanersTrashCount, 0);
}

void EventManager::SetSavedCleanersTrashCount(int value)
{
    Store().SetInt(kSavedCleanersTrashCount, value);
}

int EventManager::PlayerTrashCountIndex() const
{
    return Store().GetInt(kPlayerTrashCountIndex, 0);
}

int EventManager::CleanerTrashCountIndex() const
{
    return Store().GetInt(kCleanerTrashCountIndex, 0);
}

int EventManager::PlayerNextCumulativeTrashCount() const
{
    // The default of 1 has to match the one in PassTrashMilestone, or this would report a
    // different first goal from the one in use.
    return Store().GetInt(kPlayerNextCumulativeTrashCount, 1);
}

int EventManager::CleanerNextCumulativeTrashCount() const
{
    return Store().GetInt(kCleanerNextCumulativeTrashCount, 1);
}

// Stored as 0 or 1; a missing record reads as not yet happened. This class only keeps the flag,
// and setting it sends no event.
bool EventManager::FirstCleanFloorEvent() const
{
    return Store().GetInt(kFirstCleanFloorEvent, 0) != 0;
}

void EventManager::SetFirstCleanFloorEvent(bool value)
{
    Store().SetInt(kFirstCleanFloorEvent, value ? 1 : 0);
}

bool EventManager::FirstDeliverSprayToCleanerEvent() const
{
    return Store().GetInt(kFirstDeliverSprayToCleanerEvent, 0) != 0;
}

void EventManager::SetFirstDeliverSprayToCleanerEvent(bool value)
{
    Store().SetInt(kFirstDeliverSprayToCleanerEvent, value ? 1 : 0);
}

} // namespace game
