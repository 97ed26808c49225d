#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

// The state of one started routine.
struct RoutineRecord {
    Routine::Handle top;                    // The frame started on the component; owns any awaited child frames.
    std::coroutine_handle<> resumeAt;       // The innermost frame: the one running, or resumed when the wait ends.
    Component* owner = nullptr;             // Cleared when the owner stops it; never dereferenced after.
    HandleId ownerId;                       // The component it was started on.
    std::coroutine_handle<> cutAt;          // An awaited frame whose owner went while the routine ran.
    uint32_t serial = 0;                    // Matches RoutineHandle::serial while the routine lives.
    uint32_t waitSerial = 0;                // Bumped on every wait so stale wheel entries are ignored.
    bool running = false;                   // Inside resume(): stopping must wait for the next suspension.
    bool stopRequested = false;
};

// Keeps waiting routines in a timing wheel keyed by frame, so each frame touches only the routines due in it (and
// the rare ones parked a whole turn of the wheel away), plus a short list of condition waits. Game waits are placed
// for the current time scale and placed again when it changes; while it is zero they sit aside. Routines due in the
// same frame resume in the order their waits began (then those waiting on conditions, in the same order), however
// often a long wait was placed again on its way.
class RoutineScheduler final {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts the routine for owner and runs it to its first wait. Gives a null handle if it finished at once.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes every routine due at this frame. Called once per frame after Update.
    void ResumeDue();

    // Time as the scheduler sees it; the world sets these each frame before ResumeDue.
    void SetClock(int64_t gameMicros, int64_t realMicros, int64_t frame, int64_t stepMicros, float timeScale);

    // Whether a routine's code is running now (resumed, or in its first stretch).
    bool IsResuming() const { return resumeDepth > 0; }

    // Routines started and not yet finished or stopped.
    size_t LiveCount() const { return liveCount; }

    // Used by the awaiters.
    void WaitGame(Routine::Handle h, int64_t micros);
    void WaitReal(Routine::Handle h, int64_t micros);
    void WaitFrame(Routine::Handle h);
    void WaitCondition(Routine::Handle h, const std::function<bool()>* condition);

    // Stops, at once, every awaited frame that belongs to this component inside routines of other components (its
    // object was deactivated or destroyed, or it stopped all its routines); those routines go on at the next pass.
    void ReleaseAwaitsOf(HandleId owner);

    // Used by Routine: a frame starts or ends being awaited. EnterChild says false when the frame's component cannot
    // run routines now (its object is inactive or destroyed): the awaiting routine goes on without it.
    bool EnterChild(Routine::Handle child);
    void LeaveChild(Routine::Handle child);

    // The scheduler of the world that stepped last. Routines find their own through their frames; this is for
    // callers outside any routine.
    static RoutineScheduler* Current();

private:
    // 0.64 s of frames: the common waits fit in one turn, longer ones are placed again once a turn. The order of
    // routines due together does not depend on it (see TimedEntry::begun). Each slot's buffer grows to the most
    // waits it ever held, so every slot of a longer wheel costs memory with every routine.
    static constexpr size_t kWheelSize = 64;
    enum class WaitKind : uint8_t { Game, Real, Frame };
    struct TimedEntry {
        uint32_t record;
        uint32_t waitSerial;
        int64_t wakeMicros;
        uint64_t begun; // Order in which the waits began: routines due in one frame resume in this order.
        WaitKind kind;
    };
    struct ConditionEntry {
        uint32_t record;
        uint32_t waitSerial;
        const std::function<bool()>* condition;
        int64_t sinceFrame;
    };

    // An awaited frame owned by another component than the routine's own.
    struct AwaitEntry {
        HandleId owner;
        uint32_t record;
        uint32_t serial;
        void* frame;
    };

    RoutineRecord* RecordOf(Routine::Handle h);
    static bool OwnerCanRun(HandleId owner);
    // Whether the component lives in this scheduler's world.
    bool OwnedHere(HandleId owner);
    void Watch(uint32_t index, Routine::Handle awaited);
    void Cut(uint32_t index, Routine::Handle awaited);
    void CutNow(uint32_t index, Routine::Handle awaited);
    void AfterRun(uint32_t index);
    // Puts a timed wait in the wheel slot of the frame that reaches it, at least minFrames away (0 only while the
    // current frame's slot has not been walked yet).
    void Park(TimedEntry entry, int64_t minFrames);
    void RepackGameWaits();
    int64_t GameMicrosPerFrame() const;
    bool IsStale(uint32_t record, uint32_t waitSerial) const;
    bool IsDue(const TimedEntry& e) const;
    void Resume(uint32_t index);
    void Free(uint32_t index);

    std::vector<RoutineRecord> records;
    std::vector<uint32_t> freeRecords;
    std::array<std::vector<TimedEntry>, kWheelSize> wheel;
    std::vector<TimedEntry> frozen; // Game waits while the time scale is zero.
    std::vector<TimedEntry> repack;
    std::vector<ConditionEntry> conditions;
    std::vector<ConditionEntry> conditionScratch;
    std::vector<AwaitEntry> awaits;
    std::vector<std::pair<uint32_t, uint32_t>> releaseScratch;
    size_t liveCount = 0;
    int resumeDepth = 0;
    uint32_t lastSerial = 0;
    uint64_t lastBegun = 0;
    int64_t nowGame = 0;
    int64_t nowReal = 0;
    int64_t frame = 0;
    int64_t step = 10000;
    float scale = 1.0f;
};

} // namespace engine
