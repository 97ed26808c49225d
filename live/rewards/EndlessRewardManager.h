#pragma once

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "live/missions/PhaseClock.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The endless reward chain: a row of reward cards (free coins, then free skip-it tickets, then coins again, growing
// as the chain goes on) that the player takes one after another in the chain's panel. This manager keeps the unlock,
// the phases and the timer; the panel builds the cards from the saved step.
//
// The chain unlocks once, when the player opens the configured zone of the configured restaurant (or at scene start
// where that zone is a restaurant's first). It then runs in phases: 48 h active, with the HUD box that opens the
// panel, then 24 h of rest with the box hidden, after which a new occurrence starts again from the first card. The
// state is global ("ISELRUNLK", "ISELRACT", "ELRSTP", "ELRTS", "ELRO"), so the chain carries on across restaurants;
// the phase clock is rebuilt from the saved phase start at every scene start and does not run while the game is
// paused.
class EndlessRewardManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<EndlessRewardManager>& type);
    static inline engine::StaticInstance<EndlessRewardManager> Instance;

    static constexpr int ActiveTime = PhaseClock::ActiveTime;     // Seconds of an active phase.
    static constexpr int NoActiveTime = PhaseClock::NoActiveTime; // Seconds of rest between two phases.

    // Claims the instance while it is empty.
    void Awake() override;
    // Starts the timer of an unlocked chain, restores the phase and the HUD box, then unlocks at once where the start
    // zone is a restaurant's first, as soon as the tuning is ready.
    void Start() override;
    void OnDestroy() override;

    // Nothing when already unlocked; otherwise unlocks, begins an active phase and counts an occurrence.
    void UnlockAndActive();
    bool IsUnlocked() const;
    bool IsActive() const { return clock.IsActive(); }
    int Timer() const { return clock.Timer(); }
    // The active time left: "01d 23h" from a whole day up, "23h 59m" below it.
    std::string TimerStr() const;

    // Whether the chain is set to unlock at that restaurant's zone (numbers from 1). A setting that names no
    // restaurant (1 to 5) or no zone (1 to 10) unlocks nowhere.
    static bool IsStartZone(int restaurantNumber, int zoneNumber);

    // The saved step of the chain, where its cards are built from. A corrupt save (below 0, or on a position that
    // carries no card) reads as the next step that carries one.
    static int Step();
    // The step as saved (never below 0): a take passes through a position without a card on its way.
    static int SavedStep();
    static void SetStep(int value);
    static int Occurrence();
    // The design event "ChainReward" with "{what}_{step + 1}:Occurrence_{occurrence}".
    static void ReportEvent(std::string_view what, int step);

    // Set in the scene.
    engine::Ref<engine::Object> endlessRewardBox; // The HUD box that opens the panel; shown only while active. May be
                                                  // null.

private:
    engine::Routine EndlessTimer();
    void StartTimer();
    void UnlockWhereTheStartZoneIsOpen();
    void ShowBox(bool show);

    engine::RoutineHandle timerRoutine;
    PhaseClock clock;
};

} // namespace game
