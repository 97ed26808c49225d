#pragma once

#include <cstdint>
#include <string>

namespace game {

// The clock of a live feature that runs in phases: 48 h active, then 24 h of rest, then a new active phase, and so
// on. It counts the seconds into the current phase; its owner keeps the phase start in the save and rebuilds the
// count from it at every scene start, so time away counts only then. Each pass of the owner's 1-second tick first
// decides the phase from the seconds counted so far and then counts one more:
//
//     active, 172801 s counted: the active phase ends (ActiveEnded), counting starts again from 0 and reads 1;
//     resting, 86401 s counted: a new occurrence begins (NewOccurrence), likewise.
//
// The owner writes the save and the HUD for the change it is told of.
class PhaseClock final {
public:
    static constexpr int ActiveTime = 172800;  // Seconds of an active phase.
    static constexpr int NoActiveTime = 86400; // Seconds of rest between two active phases.

    enum class Change {
        None,
        ActiveEnded,   // the active phase ran out: rest begins now
        NewOccurrence, // the rest ran out: a new active phase begins now
    };

    // The saved phase flag and the seconds from the saved phase start to now; a start in the future (the device
    // clock set back) counts as now.
    void Restore(bool active, int64_t phaseStart, int64_t now);
    // An active phase begins now (the feature unlocking).
    void BeginActive();
    // One pass of the tick.
    Change Tick();

    bool IsActive() const { return isActive; }
    void SetActive(bool value) { isActive = value; }
    int Timer() const { return timer; }
    void SetTimer(int value) { timer = value; }

    // The active time left: "01d 06h" from a whole day up, "05h 20m" below it ("00h 00m" once it is over).
    std::string TimerStr() const;
    static std::string RemainingText(int secondsLeft);

private:
    int timer = 0;
    bool isActive = false;
};

} // namespace game
