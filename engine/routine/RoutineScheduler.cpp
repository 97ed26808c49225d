#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"

namespace engine {

namespace {
RoutineScheduler* current = nullptr;

int64_t ToMicros(double seconds)
{
    if (!(seconds > 0.0))
        return 0;
    return static_cast<int64_t>(std::llround(seconds * 1e6));
}
} // namespace

RoutineScheduler* RoutineScheduler::Current()
{
    return current;
}

RoutineScheduler::RoutineScheduler()
{
    current = this;
    records.reserve(256);
}

RoutineScheduler::~RoutineScheduler()
{
    for (uint32_t i = 0; i < records.size(); ++i) {
        if (records[i].top) {
            records[i].top.destroy();
            records[i].top = {};
        }
    }
    if (current == this)
        current = nullptr;
}

void RoutineScheduler::SetClock(int64_t gameMicros, int64_t realMicros, int64_t frameIndex, int64_t stepMicros,
    float timeScale)
{
    nowGame = gameMicros;
    nowReal = realMicros;
    frame = frameIndex;
    step = stepMicros;
    current = this;
    if (timeScale != scale) {
        scale = timeScale;
        RepackGameWaits();
    }
}

int64_t RoutineScheduler::GameMicrosPerFrame() const
{
    // The same rounding as the world's step, so a wait lands on the frame that actually reaches it.
    return static_cast<int64_t>(std::llround(static_cast<double>(step) * static_cast<double>(scale)));
}

bool RoutineScheduler::IsStale(uint32_t record, uint32_t waitSerial) const
{
    if (record >= records.size())
        return true;
    const RoutineRecord& r = records[record];
    return r.serial == 0 || r.waitSerial != waitSerial || r.stopRequested;
}

void RoutineScheduler::RepackGameWaits()
{
    // Game waits were placed for the old scale: place them again for the new one. Time scale changes are rare,
    // so walking the whole wheel here is cheap next to doing it every frame.
    repack.clear();
    for (std::vector<TimedEntry>& slot : wheel) {
        std::erase_if(slot, [&](const TimedEntry& e) {
            if (e.kind != WaitKind::Game)
                return false;
            repack.push_back(e);
            return true;
        });
    }
    repack.insert(repack.end(), frozen.begin(), frozen.end());
    frozen.clear();
    for (const TimedEntry& e : repack) {
        if (!IsStale(e.record, e.waitSerial))
            Park(e, 0);
    }
    repack.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner)
{
    Routine::Handle top = routine.Take();
    if (!top)
        return {};
    uint32_t index;
    if (!freeRecords.empty()) {
        index = freeRecords.back();
        freeRecords.pop_back();
    } else {
        index = static_cast<uint32_t>(records.size());
        records.emplace_back();
    }
    RoutineRecord& r = records[index];
    r.top = top;
    r.resumeAt = top;
    r.owner = owner;
    r.serial = ++lastSerial;
    if (r.serial == 0)
        r.serial = ++lastSerial;
    // waitSerial carries on from the record's last user: entries that routine left in the wheel or the condition
    // list must never match a wait of this one.
    r.running = false;
    r.stopRequested = false;
    top.promise().recordIndex = index;
    ++liveCount;
    RoutineHandle handle { index, r.serial };
    Resume(index);
    return IsRunning(handle) ? handle : RoutineHandle {};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return handle.serial != 0 && handle.index < records.size() && records[handle.index].serial == handle.serial
        && !records[handle.index].stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (!IsRunning(handle))
        return;
    RoutineRecord& r = records[handle.index];
    r.stopRequested = true;
    r.owner = nullptr;
    // A routine stopping itself finishes its current stretch of code first; it is freed at its next wait.
    if (!r.running)
        Free(handle.index);
}

void RoutineScheduler::Free(uint32_t index)
{
    RoutineRecord& r = records[index];
    Routine::Handle top = r.top;
    r.top = {};
    r.resumeAt = {};
    r.serial = 0;
    r.owner = nullptr;
    ++r.waitSerial;
    freeRecords.push_back(index);
    --liveCount;
    // Destroying the frame runs destructors of its locals, which may stop other routines: do it last.
    if (top)
        top.destroy();
}

void RoutineScheduler::Resume(uint32_t index)
{
    RoutineRecord& r = records[index];
    std::coroutine_handle<> at = r.resumeAt;
    r.running = true;
    at.resume();
    // records may have grown while the routine ran.
    RoutineRecord& after = records[index];
    after.running = false;
    if (after.stopRequested || after.top.done())
        Free(index);
}

RoutineRecord* RoutineScheduler::RecordOf(Routine::Handle h)
{
    uint32_t index = h.promise().recordIndex;
    ENGINE_ASSERT(index < records.size() && "a routine awaited outside Component::StartRoutine");
    return &records[index];
}

void RoutineScheduler::Park(TimedEntry entry, int64_t minFrames)
{
    int64_t frames = 0;
    if (entry.kind == WaitKind::Game) {
        int64_t left = entry.wakeMicros - nowGame;
        if (left > 0) {
            int64_t perFrame = GameMicrosPerFrame();
            if (perFrame <= 0) {
                // Game time stands still: nothing to look at until the scale changes.
                frozen.push_back(entry);
                return;
            }
            frames = (left + perFrame - 1) / perFrame;
        }
    } else if (entry.kind == WaitKind::Real) {
        int64_t left = entry.wakeMicros - nowReal;
        if (left > 0)
            frames = (left + step - 1) / step;
    }
    frames = std::max(frames, minFrames);
    // A wait longer than a turn parks as far as the wheel reaches and is placed again from there.
    if (frames >= static_cast<int64_t>(kWheelSize))
        frames = kWheelSize - 1;
    wheel[static_cast<size_t>((frame + frames) % kWheelSize)].push_back(entry);
}

bool RoutineScheduler::IsDue(const TimedEntry& e) const
{
    switch (e.kind) {
    case WaitKind::Game:
        return nowGame >= e.wakeMicros;
    case WaitKind::Real:
        return nowReal >= e.wakeMicros;
    case WaitKind::Frame:
        return true;
    }
    return true;
}

void RoutineScheduler::WaitGame(Routine::Handle h, int64_t micros)
{
    RoutineRecord* r = RecordOf(h);
    r->resumeAt = h;
    uint32_t index = h.promise().recordIndex;
    Park({ index, ++r->waitSerial, nowGame + micros, ++lastBegun, WaitKind::Game }, 1);
}

void RoutineScheduler::WaitReal(Routine::Handle h, int64_t micros)
{
    RoutineRecord* r = RecordOf(h);
    r->resumeAt = h;
    uint32_t index = h.promise().recordIndex;
    Park({ index, ++r->waitSerial, nowReal + micros, ++lastBegun, WaitKind::Real }, 1);
}

void RoutineScheduler::WaitFrame(Routine::Handle h)
{
    RoutineRecord* r = RecordOf(h);
    r->resumeAt = h;
    uint32_t index = h.promise().recordIndex;
    Park({ index, ++r->waitSerial, 0, ++lastBegun, WaitKind::Frame }, 1);
}

void RoutineScheduler::WaitCondition(Routine::Handle h, const std::function<bool()>* condition)
{
    RoutineRecord* r = RecordOf(h);
    r->resumeAt = h;
    uint32_t index = h.promise().recordIndex;
    conditions.push_back({ index, ++r->waitSerial, condition, frame });
}

void RoutineScheduler::ResumeDue()
{
    // Walked in place: every wait begun during the pass is parked at least one frame and less than a turn ahead, so
    // none lands in this slot, and each slot keeps its own buffer (swapping buffers would hand every slot the
    // largest one in turn).
    std::vector<TimedEntry>& slot = wheel[static_cast<size_t>(frame % kWheelSize)];
    // A slot is filled in the order waits begin, except for long waits placed again on their way: put those back
    // in their place (std::sort works in place; the slot is nearly always sorted already).
    auto earlier = [](const TimedEntry& a, const TimedEntry& b) { return a.begun < b.begun; };
    if (!std::is_sorted(slot.begin(), slot.end(), earlier))
        std::sort(slot.begin(), slot.end(), earlier);
    const size_t count = slot.size();
    for (size_t i = 0; i < count; ++i) {
        const TimedEntry e = slot[i];
        if (IsStale(e.record, e.waitSerial))
            continue;
        if (!IsDue(e)) {
            Park(e, 1);
            continue;
        }
        Resume(e.record);
    }
    slot.erase(slot.begin(), slot.begin() + static_cast<std::ptrdiff_t>(count));

    if (!conditions.empty()) {
        conditionScratch.swap(conditions);
        for (size_t i = 0; i < conditionScratch.size(); ++i) {
            ConditionEntry e = conditionScratch[i];
            if (IsStale(e.record, e.waitSerial))
                continue;
            if (e.sinceFrame >= frame) {
                conditions.push_back(e);
                continue;
            }
            // The condition lives in the routine's frame: while it runs, a stop (say, the condition destroying
            // the routine's object) must wait, or the frame would be freed under the running condition.
            records[e.record].running = true;
            bool holds = (*e.condition)();
            RoutineRecord& after = records[e.record];
            after.running = false;
            if (after.stopRequested)
                Free(e.record);
            else if (holds)
                Resume(e.record);
            else
                conditions.push_back(e);
        }
        conditionScratch.clear();
    }
}

void WaitSeconds::await_suspend(Routine::Handle h)
{
    RoutineScheduler::Current()->WaitGame(h, ToMicros(seconds));
}

void WaitRealSeconds::await_suspend(Routine::Handle h)
{
    RoutineScheduler::Current()->WaitReal(h, ToMicros(seconds));
}

void NextFrame::await_suspend(Routine::Handle h)
{
    RoutineScheduler::Current()->WaitFrame(h);
}

void WaitUntil::await_suspend(Routine::Handle h)
{
    RoutineScheduler::Current()->WaitCondition(h, &condition);
}

} // namespace engine
