#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Misuse.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
namespace {
// Sizes are kept in steps of 64 bytes up to 4 KB; larger frames come from the heap each time. Sanitizer builds
// keep nothing, so that a frame used after its end is still caught. Frames of a size are made in batches: when its
// shelf is empty, at least 8 and half again as many as were made of it before, so that a size's first few routines
// of a day and the peaks after them (more customers eating at once, a night's recall) find frames on the shelf.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 64;
constexpr std::size_t kFirstBatch = 8;

struct FreeFrame {
    FreeFrame* next;
};

struct FrameShelves {
    FreeFrame* shelves[kFrameClasses] {};
    std::size_t made[kFrameClasses] {};
    std::vector<void*> batches; // Every frame lives in one of these until the thread ends.
    std::size_t inUse = 0;      // Frames handed out and not given back.
    FrameShelves() { batches.reserve(256); }
    FrameShelves(const FrameShelves&) = delete;
    FrameShelves& operator=(const FrameShelves&) = delete;
    ~FrameShelves()
    {
        // A routine still alive when its thread ends (held by something that outlives the thread's locals) keeps
        // its memory: the batches are left as they are then, rather than freed under it.
        if (inUse != 0)
            return;
        for (void* batch : batches)
            ::operator delete(batch);
    }

    // Fills the empty shelf of class c with a new batch.
    void MakeBatch(std::size_t c)
    {
        const std::size_t count = std::max(kFirstBatch, made[c] / 2);
        const std::size_t bytes = c * kFrameStep;
        auto* batch = static_cast<std::byte*>(::operator new(count * bytes));
        batches.push_back(batch);
        made[c] += count;
        for (std::size_t i = count; i-- > 0;)
            shelves[c] = ::new (batch + i * bytes) FreeFrame { shelves[c] };
    }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

FrameShelves& Shelves()
{
    thread_local FrameShelves shelves;
    return shelves;
}

std::size_t ClassOf(std::size_t size)
{
    return std::max<std::size_t>(1, (size + kFrameStep - 1) / kFrameStep);
}
} // namespace

void* AllocateRoutineFrame(std::size_t size)
{
    const std::size_t c = ClassOf(size);
    if (!kKeepFrames || c >= kFrameClasses)
        return ::operator new(size);
    FrameShelves& all = Shelves();
    FreeFrame*& shelf = all.shelves[c];
    if (shelf == nullptr)
        all.MakeBatch(c);
    ++all.inUse;
    return std::exchange(shelf, shelf->next);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept
{
    const std::size_t c = ClassOf(size);
    if (frame == nullptr)
        return;
    if (!kKeepFrames || c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    FrameShelves& all = Shelves();
    --all.inUse;
    all.shelves[c] = ::new (frame) FreeFrame { all.shelves[c] };
}
} // namespace detail

namespace {
RoutineScheduler* current = nullptr;

int64_t ToMicros(double seconds)
{
    return Time::SecondsToMicros(seconds);
}

Routine::Handle FrameOf(std::coroutine_handle<> h)
{
    return h ? Routine::Handle::from_address(h.address()) : Routine::Handle {};
}

// The frame that awaits this one, or none for the frame started on the component.
Routine::Handle ParentOf(Routine::Handle h)
{
    return FrameOf(h.promise().continuation);
}

// Whether `frame` is `from` or one of the frames awaiting it.
bool InChain(Routine::Handle from, const void* frame)
{
    for (Routine::Handle f = from; f; f = ParentOf(f)) {
        if (f.address() == frame)
            return true;
    }
    return false;
}
} // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    std::coroutine_handle<> next = h.promise().continuation;
    if (next && h.promise().scheduler != nullptr)
        h.promise().scheduler->LeaveChild(h);
    return next ? next : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    promise_type& child = handle.promise();
    child.recordIndex = parent.promise().recordIndex;
    child.scheduler = parent.promise().scheduler;
    child.continuation = parent;
    child.awaitedBy = this;
    if (child.scheduler != nullptr && !child.scheduler->EnterChild(handle))
        return parent;
    return handle;
}

RoutineScheduler* RoutineScheduler::Current()
{
    return current;
}

RoutineScheduler::RoutineScheduler()
{
    current = this;
    records.reserve(256);
    // Room in every slot for the waits a busy scene puts in one frame, so a wait that lands in a slot at a new
    // high mid-game finds it there (64 KB in all).
    for (std::vector<TimedEntry>& slot : wheel)
        slot.reserve(32);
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

bool RoutineScheduler::OwnerCanRun(HandleId owner)
{
    const Component* c = detail::ResolveComponent(owner);
    return c != nullptr && c->GetObject().ActiveInHierarchy();
}

bool RoutineScheduler::OwnedHere(HandleId owner)
{
    const Component* c = detail::ResolveComponent(owner);
    return c != nullptr && &c->GetWorld().Routines() == this;
}

void RoutineScheduler::Watch(uint32_t index, Routine::Handle awaited)
{
    awaits.push_back({ awaited.promise().owner, index, records[index].serial, awaited.address() });
    awaited.promise().watched = true;
}

bool RoutineScheduler::EnterChild(Routine::Handle child)
{
    const uint32_t index = child.promise().recordIndex;
    if (index >= records.size() || records[index].serial == 0)
        return true;
    const HandleId owner = child.promise().owner;
    if (owner && owner != records[index].ownerId) {
        if (!OwnerCanRun(owner))
            return false;
        // Only the awaited component's own world releases what awaits it when it goes.
        if (!OwnedHere(owner)) {
            Misuse::Report("co_await: a member routine of a component of another world; it returns at once");
            return false;
        }
        Watch(index, child);
    }
    records[index].resumeAt = child;
    return true;
}

void RoutineScheduler::LeaveChild(Routine::Handle child)
{
    const uint32_t index = child.promise().recordIndex;
    if (index >= records.size() || records[index].serial == 0)
        return;
    records[index].resumeAt = child.promise().continuation;
    if (child.promise().watched) {
        const void* address = child.address();
        std::erase_if(awaits, [&](const AwaitEntry& e) { return e.frame == address && e.record == index; });
    }
}

void RoutineScheduler::ReleaseAwaitsOf(HandleId owner)
{
    if (awaits.empty())
        return;
    // Cutting a frame edits the list and may run destructors that start or stop routines: note the routines first.
    releaseScratch.clear();
    for (const AwaitEntry& e : awaits) {
        if (e.owner == owner && records[e.record].serial == e.serial)
            releaseScratch.push_back({ e.record, e.serial });
    }
    std::vector<std::pair<uint32_t, uint32_t>> affected;
    affected.swap(releaseScratch);
    for (auto [index, serial] : affected) {
        if (records[index].serial != serial || records[index].stopRequested)
            continue;
        // The outermost frame of that component: everything it awaits goes with it.
        Routine::Handle found;
        for (Routine::Handle f = FrameOf(records[index].resumeAt); f; f = ParentOf(f)) {
            if (f.promise().owner == owner)
                found = f;
        }
        if (found)
            Cut(index, found);
    }
    affected.clear();
    if (releaseScratch.empty())
        releaseScratch.swap(affected);
}

void RoutineScheduler::Cut(uint32_t index, Routine::Handle awaited)
{
    RoutineRecord& r = records[index];
    if (awaited == r.top) {
        Stop({ index, r.serial });
        return;
    }
    if (r.running) {
        // The awaited may be the one running: it finishes its stretch and is cut at its next wait.
        Routine::Handle pending = FrameOf(r.cutAt);
        if (!pending || InChain(pending, awaited.address()))
            r.cutAt = awaited;
        return;
    }
    CutNow(index, awaited);
}

void RoutineScheduler::CutNow(uint32_t index, Routine::Handle awaited)
{
    RoutineRecord& r = records[index];
    r.cutAt = {};
    // The awaited may have ended since the cut was asked for (it is then no longer in the chain).
    if (!InChain(FrameOf(r.resumeAt), awaited.address()))
        return;
    if (awaited == r.top) {
        Stop({ index, r.serial });
        return;
    }
    const Routine::Handle parent = ParentOf(awaited);
    // The awaiting awaited's temporary no longer owns it: it is destroyed here, once.
    if (awaited.promise().awaitedBy != nullptr)
        awaited.promise().awaitedBy->handle = {};
    r.resumeAt = parent;
    const uint32_t serial = r.serial;
    std::erase_if(awaits, [&](const AwaitEntry& e) {
        return e.record == index && e.serial == serial && !InChain(parent, e.frame);
    });
    Park({ index, ++r.waitSerial, 0, ++lastBegun, WaitKind::Frame }, 1);
    // Destroying the awaited runs destructors of its locals, which may stop this routine: that waits until here.
    r.running = true;
    awaited.destroy();
    AfterRun(index);
}

void RoutineScheduler::AfterRun(uint32_t index)
{
    RoutineRecord& after = records[index];
    after.running = false;
    if (after.stopRequested || after.top.done()) {
        Free(index);
        return;
    }
    if (after.cutAt)
        CutNow(index, FrameOf(after.cutAt));
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner)
{
    Routine::Handle top = routine.Take();
    if (!top)
        return {};
    const HandleId ownerId = owner != nullptr ? detail::HandleOf(owner) : HandleId {};
    const HandleId frameOwner = top.promise().owner;
    // A member routine of another component runs only while that component could run it itself.
    if (frameOwner && frameOwner != ownerId && !OwnerCanRun(frameOwner)) {
        top.destroy();
        return {};
    }
    if (frameOwner && frameOwner != ownerId && !OwnedHere(frameOwner)) {
        Misuse::Report("StartRoutine: a member routine of a component of another world; the routine was dropped");
        top.destroy();
        return {};
    }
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
    r.ownerId = ownerId;
    r.cutAt = {};
    r.serial = ++lastSerial;
    if (r.serial == 0)
        r.serial = ++lastSerial;
    // waitSerial carries on from the record's last user: entries that routine left in the wheel or the condition
    // list must never match a wait of this one.
    r.running = false;
    r.stopRequested = false;
    top.promise().recordIndex = index;
    top.promise().scheduler = this;
    if (frameOwner && frameOwner != ownerId)
        Watch(index, top);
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
    r.ownerId = {};
    r.cutAt = {};
    ++r.waitSerial;
    if (!awaits.empty())
        std::erase_if(awaits, [&](const AwaitEntry& e) { return e.record == index; });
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
    ++resumeDepth;
    at.resume();
    --resumeDepth;
    // records may have grown while the routine ran.
    AfterRun(index);
}

RoutineRecord* RoutineScheduler::RecordOf(Routine::Handle h)
{
    uint32_t index = h.promise().recordIndex;
    ENGINE_ASSERT(index < records.size() && "a routine awaited outside Component::StartRoutine");
    return index < records.size() ? &records[index] : nullptr;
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
            frames = left / perFrame + (left % perFrame != 0 ? 1 : 0);
        }
    } else if (entry.kind == WaitKind::Real) {
        int64_t left = entry.wakeMicros - nowReal;
        if (left > 0)
            frames = left / step + (left % step != 0 ? 1 : 0);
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
    if (r == nullptr)
        return; // Never started: it stays suspended and is freed with its owner Routine.
    r->resumeAt = h;
    uint32_t index = h.promise().recordIndex;
    Park({ index, ++r->waitSerial, Time::AddMicros(nowGame, micros), ++lastBegun, WaitKind::Game }, 1);
}

void RoutineScheduler::WaitReal(Routine::Handle h, int64_t micros)
{
    RoutineRecord* r = RecordOf(h);
    if (r == nullptr)
        return; // Never started: it stays suspended and is freed with its owner Routine.
    r->resumeAt = h;
    uint32_t index = h.promise().recordIndex;
    Park({ index, ++r->waitSerial, Time::AddMicros(nowReal, micros), ++lastBegun, WaitKind::Real }, 1);
}

void RoutineScheduler::WaitFrame(Routine::Handle h)
{
    RoutineRecord* r = RecordOf(h);
    if (r == nullptr)
        return; // Never started: it stays suspended and is freed with its owner Routine.
    r->resumeAt = h;
    uint32_t index = h.promise().recordIndex;
    Park({ index, ++r->waitSerial, 0, ++lastBegun, WaitKind::Frame }, 1);
}

void RoutineScheduler::WaitCondition(Routine::Handle h, const std::function<bool()>* condition)
{
    RoutineRecord* r = RecordOf(h);
    if (r == nullptr)
        return; // Never started: it stays suspended and is freed with its owner Routine.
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
            else if (after.cutAt)
                CutNow(e.record, FrameOf(after.cutAt));
            else if (holds)
                Resume(e.record);
            else
                conditions.push_back(e);
        }
        conditionScratch.clear();
    }
}

namespace {
// Each routine waits in the scheduler it was started in, whichever world stepped last.
RoutineScheduler* SchedulerOf(Routine::Handle h)
{
    RoutineScheduler* own = h.promise().scheduler;
    ENGINE_ASSERT(own != nullptr && "a routine awaited outside Component::StartRoutine");
    return own;
}
} // namespace

void WaitSeconds::await_suspend(Routine::Handle h)
{
    if (RoutineScheduler* s = SchedulerOf(h))
        s->WaitGame(h, ToMicros(seconds));
}

void WaitRealSeconds::await_suspend(Routine::Handle h)
{
    if (RoutineScheduler* s = SchedulerOf(h))
        s->WaitReal(h, ToMicros(seconds));
}

void NextFrame::await_suspend(Routine::Handle h)
{
    if (RoutineScheduler* s = SchedulerOf(h))
        s->WaitFrame(h);
}

void WaitUntil::await_suspend(Routine::Handle h)
{
    if (RoutineScheduler* s = SchedulerOf(h))
        s->WaitCondition(h, &condition);
}

} // namespace engine
