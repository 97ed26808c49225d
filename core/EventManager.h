#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/GameTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Turns game moments into the analytics and attribution events of the publisher's SDK: tutorial steps with their
// checkpoints, level progress, rewarded-ad suggestions and shortages, watched-ad milestones, retention and
// session-length milestones, first sightings of HUD features, decoration choices, and cumulative trash milestones of
// the player and of the cleaners. Every milestone fires at most once per installation, guarded by saved flags or
// indexes. One per restaurant scene: a later copy in the same scene removes its object.
//
// The plain event operations are static: they keep no state, so a moment reported where no instance lives (the
// first scene, a test) is still sent.
class EventManager final : public engine::Component {
public:
    static inline engine::StaticInstance<EventManager> Instance;

    // Milestone lists, fixed in the game.
    static constexpr std::array<int, 6> PlayerTrashCountThreshold { 1, 5, 50, 200, 500, 1000 };
    static constexpr std::array<int, 8> CleanersTrashCountThreshold { 1, 5, 50, 200, 500, 1000, 2000, 5000 };
    static constexpr std::array<int, 4> RetentionDayLog { 1, 3, 7, 14 };
    static constexpr std::array<int, 9> RVWatchedLog { 2, 5, 10, 20, 30, 40, 50, 60, 70 };
    static constexpr std::array<int, 14> ISWatchedLog { 1, 2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80 };
    static constexpr std::array<int, 4> SessionTimeLog { 5, 10, 20, 30 }; // Minutes.
    static bool Contains(std::span<const int> log, int value);

    void Awake() override;
    // Loads the trash counts, reports the retention day, starts the ten-second pass and, once the remote store is
    // ready, reports decorations becoming available.
    void Start() override;
    // Ending the scene and pausing save the trash counts, so no piece binned since the last pass is lost.
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Tutorial and level progress.
    static void TutorialStepStarted(int step);
    static void TutorialStepCompleted();
    static void CompleteAndStartNewLevel();

    // Ads.
    // Sent only while a rewarded video may be shown.
    static void RewardedAdSuggested(std::string_view placementId);
    static void RVNotAvailable(std::string_view placement);
    static void TrackRVWatchedEvent(int rvCount);
    static void TrackISWatchedEvent(int isCount);

    // First sightings and openings of HUD features.
    static void LogUpgradesAvailable();
    static void LogMapAvailable();
    static void LogMapOpened();
    static void LogSkinsAvailable();
    static void LogSkinsOpened();

    // Decorations; restaurant numbers count from 1.
    static void DecorationAvailable(int restNumber);
    static void DecorationShown();
    static void DecorationPicked(int optionPicked);

    // Saved values, read and written at each access.
    int SavedPlayerTrashCount() const;
    void SetSavedPlayerTrashCount(int value);
    int SavedCleanersTrashCount() const;
    void SetSavedCleanersTrashCount(int value);
    int PlayerTrashCountIndex() const;
    int CleanerTrashCountIndex() const;
    int PlayerNextCumulativeTrashCount() const;
    int CleanerNextCumulativeTrashCount() const;
    // Set by the cleaning code once it has reported the first floor cleaning or spray delivery.
    bool FirstCleanFloorEvent() const;
    void SetFirstCleanFloorEvent(bool value);
    bool FirstDeliverSprayToCleanerEvent() const;
    void SetFirstDeliverSprayToCleanerEvent(bool value);

    // Pieces put into bins by the player and by the cleaners over the game's lifetime; the bins add one per piece.
    // Loaded at start, saved by every ten-second pass, at pause and when the scene ends.
    int PlayerTrashCount = 0;
    int CleanerTrashCount = 0;

private:
    struct MilestoneTrack;

    // Every 10 s: at most one trash milestone each for the player and the cleaners, the counts saved, the
    // session-length milestone.
    engine::Routine TenSecondPass();
    void DecorationsAvailableCheck();
    void PassTrashMilestone(int count, const MilestoneTrack& track);
    void SaveTrashCounts();
    static RestaurantName CurrentArea();

    // Seconds since this component started.
    int sessionTime = 0;
    // Set by Start: only the copy that loaded the counts writes them back.
    bool hasLoadedTrashCounts = false;
};

} // namespace game
