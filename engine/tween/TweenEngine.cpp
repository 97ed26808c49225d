/*
 * Advances tweens over time and writes their values into scene objects or caller-supplied setters.
 * Step is driven by a world hook: it adds clock time to each top-level record, then Evaluate turns
 * elapsed time into a loop and a position, and ApplyValue writes the result. Sequences take the
 * same path, but EvaluateSequence and EvaluateEntry pass their position on to nested records.
 * Start values are read late, by Startup, once the delay has passed. Killing merely marks a
 * record; Compact frees slots at the end of a pass, so code still running on a record keeps a
 * valid reference. Handles carry a serial number, which tells a reused slot from the tween that
 * had it before.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Easing.h"

namespace engine {

namespace {

// The engine found last, kept to spare a scan of the world's roots. Find compares its world before
// using it, so with several worlds it is just replaced.
Ref<TweenEngine> cachedEngine;
// Shared by the engines of all worlds and raised before use, so the first serial is 1. A reused
// slot gets a new number, which makes old handles to it fail in Find.
uint32_t lastSerial = 0;

// The factor is not clamped: from 0 to 10 with e = 1.1 gives 11, which is how overshooting eases
// pass their end value.
float Mix(float a, float b, float e)
{
    // Written so that e = 0 gives exactly a and e = 1 exactly b.
    return a * (1.0f - e) + b * e;
}

Vec3 ToVec3(const float* v)
{
    return { v[0], v[1], v[2] };
}

Quat ToQuat(const float* v)
{
    return { v[0], v[1], v[2], v[3] };
}

void Store(float* v, Vec3 p)
{
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
}

void Store(float* v, Quat q)
{
    v[0] = q.x;
    v[1] = q.y;
    v[2] = q.z;
    v[3] = q.w;
}

// Like Quat::Slerp but without clamping, so back and elastic eases overshoot rotations too.
Quat SlerpUnclamped(Quat a, Quat b, float t)
{
    // The exact ends return the stored quaternions untouched, before any sign flip or rounding.
    if (t == 0.0f)
        return a;
    if (t == 1.0f)
        return b;
    float d = Quat::Dot(a, b);
    // q and -q are the same rotation; flipping one when the dot product is negative makes the turn
    // take the shorter way round.
    if (d < 0) {
        b = { -b.x, -b.y, -b.z, -b.w };
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches 0 and the divisions below would break down,
    // so a normalised linear blend stands in.
    if (d > 0.9995f) {
        Quat r { Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t), Mix(a.w, b.w, t) };
        return r.Normalized();
    }
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    Quat r { a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb };
    return r.Normalized();
}

} // namespace

TweenEngine& TweenEngine::Of(World& world)
{
    if (TweenEngine* found = Find(world))
        return *found;
    Object& holder = world.CreateObject(kHolderName);
    // Find skips roots that are not hidden, so without this flag a lookup that misses the cache
    // would not see the engine, and Of would make a second one.
    holder.hidden = true;
    world.KeepAcrossScenes(holder);
    TweenEngine& engine = holder.AddComponent<TweenEngine>();
    engine.Attach(world);
    cachedEngine = Ref<TweenEngine>(&engine);
    return engine;
}

// Tries the cached engine, then scans the world's hidden roots and caches what it finds. It
// returns null rather than creating an engine; creation is left to Of.
TweenEngine* TweenEngine::Find(World& world)
{
    if (TweenEngine* live = cachedEngine.Get(); live != nullptr && &live->GetWorld() == &world)
        return live;
    for (Object* root : world.Roots()) {
        if (!root->hidden || root->IsDestroyed())
            continue;
        if (TweenEngine* engine = root->GetComponent<TweenEngine>()) {
            cachedEngine = Ref<TweenEngine>(engine);
            return engine;
        }
    }
    return nullptr;
}

TweenEngine* TweenEngine::Current()
{
    World* world = World::Current();
    return world != nullptr ? Find(*world) : nullptr;
}

void TweenEngine::Attach(World& world)
{
    // The hook captures a Ref instead of this, so a call after the component is gone finds null
    // and does nothing.
    Ref<TweenEngine> self(this);
    hook = world.AddHook(FramePhase::Tweens, [self] {
        if (TweenEngine* engine = self.Get())
            engine->Step();
    });
}

void TweenEngine::OnDestroy()
{
    if (hook)
        GetWorld().RemoveHook(hook);
    hook = {};
}

size_t TweenEngine::ActiveCount() const
{
    size_t n = 0;
    // Between compactions the list can still hold killed records and ones that have joined a
    // sequence, hence the tests.
    for (uint32_t slot : order) {
        const Record& r = At(slot);
        if (r.inUse && !r.killed && !r.inSequence)
            ++n;
    }
    return n;
}

int64_t TweenEngine::Now(TweenTime time) const
{
    const World& world = GetWorld();
    return time == TweenTime::Unscaled ? world.RealMicros() : world.GameMicros();
}

uint32_t TweenEngine::Create(Kind kind, TargetKind targetKind, HandleId target)
{
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        // True when slotCount is a multiple of the block size, meaning the existing blocks are
        // used up. At 64 a second block is added, and slot 64 becomes its first record.
        if ((slotCount & kBlockMask) == 0) {
            blocks.push_back(std::make_unique<Record[]>(kBlockSize));
            // Any slot may come back as a sequence: each has room for a few nested tweens from the start (a
            // release keeps it), so a sequence put together in a busy step does not allocate.
            for (uint32_t i = 0; i < kBlockSize; ++i)
                blocks.back()[i].entries.reserve(kSequenceRoom);
        }
        slot = slotCount++;
    }
    // The record holds default values here, whether new or reset by Release, so just the fields
    // that differ are set.
    Record& r = At(slot);
    r.inUse = true;
    r.serial = ++lastSerial;
    r.kind = kind;
    r.targetKind = targetKind;
    r.target = target;
    // Step subtracts this stamp from the clock named by r.time. A record switched to unscaled time
    // needs Restamp, or its next delta would mix two clocks.
    r.lastStamp = Now(TweenTime::Scaled);
    order.push_back(slot);
    return slot;
}

TweenEngine* TweenEngine::EngineOf(TweenId id)
{
    // A handle acts in the engine that made it, whichever world is current.
    return static_cast<TweenEngine*>(detail::ResolveComponent(id.engine));
}

// Gives null when the engine is gone, the record is killed or the slot now belongs to another
// tween.
TweenEngine::Record* TweenEngine::Resolve(TweenId id)
{
    TweenEngine* engine = EngineOf(id);
    return engine != nullptr ? engine->Find(id) : nullptr;
}

int64_t TweenEngine::ToMicros(float seconds)
{
    // Huge and infinite durations become endless rather than overflowing.
    return Time::SecondsToMicros(static_cast<double>(seconds));
}

TweenId TweenEngine::MakeObjectTween(Object& target, Kind kind, Value end, float duration, uint8_t axisMask)
{
    TweenEngine& engine = Of(target.GetWorld());
    const uint32_t slot = engine.Create(kind, TargetKind::Object, target.Handle());
    Record& r = engine.At(slot);
    r.end = end;
    r.axisMask = axisMask;
    r.duration = ToMicros(duration);
    // The same number is kept as a speed: if the tween becomes speed-based, Startup reads it as
    // units per second and replaces the duration.
    r.speed = duration;
    return engine.IdOf(slot);
}

TweenId TweenEngine::MakeCustom(World& world, TargetKind targetKind, HandleId owner, uint8_t dims,
    std::function<Value()> get, std::function<void(const Value&)> set, Value end, float duration)
{
    TweenEngine& engine = Of(world);
    const uint32_t slot = engine.Create(Kind::Custom, targetKind, owner);
    Record& r = engine.At(slot);
    r.dims = dims;
    r.get = std::move(get);
    r.set = std::move(set);
    r.end = end;
    r.duration = ToMicros(duration);
    r.speed = duration;
    return engine.IdOf(slot);
}

// Builds a one-float custom tween whose getter returns the fixed start value. The general setter
// stays empty and setFloat is filled in afterwards; ApplyValue looks at setFloat first.
TweenId TweenEngine::MakeFloat(World& world, TargetKind targetKind, HandleId owner, float from,
    std::function<void(float)> set, float end, float duration)
{
    const TweenId id = MakeCustom(world, targetKind, owner, 1, [from]() { return Value { { from, 0, 0, 0 } }; },
        nullptr, Value { { end, 0, 0, 0 } }, duration);
    Of(world).At(id.index).setFloat = std::move(set);
    return id;
}

TweenEngine::Record* TweenEngine::Find(TweenId id)
{
    // The range test must come before At, which does not check its index. The engine comparison
    // rejects handles from other worlds, whose slot numbers overlap with these.
    if (!id || id.index >= slotCount || !(id.engine == Handle()))
        return nullptr;
    Record& r = At(id.index);
    // A killed record counts as gone at once, although its slot is not released until Compact
    // runs.
    return (r.inUse && !r.killed && r.serial == id.serial) ? &r : nullptr;
}

const TweenEngine::Record* TweenEngine::Find(TweenId id) const
{
    if (!id || id.index >= slotCount || !(id.engine == Handle()))
        return nullptr;
    const Record& r = At(id.index);
    return (r.inUse && !r.killed && r.serial == id.serial) ? &r : nullptr;
}

int64_t TweenEngine::FullDuration(const Record& r) const
{
    if (r.loops < 0)
        return kEndless;
    // A delay of 0.5 s with 3 loops of 2 s gives 6.5 s. The delay counts once, not per loop, and a
    // loop count of 0 is treated as 1.
    return Time::AddMicros(r.delay, Time::MultiplyMicros(r.duration, std::max(1, r.loops)));
}

bool TweenEngine::TargetAlive(const Record& r) const
{
    switch (r.targetKind) {
    case TargetKind::None:
        return true;
    case TargetKind::Object:
        return detail::ResolveObject(r.target) != nullptr;
    case TargetKind::Component:
        return detail::ResolveComponent(r.target) != nullptr;
    }
    return false;
}

Object* TweenEngine::TargetObject(const Record& r) const
{
    return r.targetKind == TargetKind::Object ? detail::ResolveObject(r.target) : nullptr;
}

// Reads the start value and turns relative ends and speeds into absolute ends and durations.
// Returns false, with the record killed, when the target no longer exists.
bool TweenEngine::Startup(Record& r)
{
    if (!TargetAlive(r)) {
        r.killed = true;
        return false;
    }
    // Null unless the target is an object. The transform kinds below use it unchecked, so they
    // need TargetKind::Object, as MakeObjectTween sets.
    Object* o = TargetObject(r);
    float distance = 0.0f;
    switch (r.kind) {
    case Kind::Position:
    case Kind::Jump:
        Store(r.start.v, o->Position());
        break;
    case Kind::LocalPosition:
    case Kind::LocalJump:
        Store(r.start.v, o->LocalPosition());
        break;
    case Kind::LocalScale:
        Store(r.start.v, o->LocalScale());
        break;
    case Kind::Rotation:
        Store(r.start.v, o->Rotation());
        break;
    case Kind::LocalRotation:
        Store(r.start.v, o->LocalRotation());
        break;
    case Kind::RotationBy:
        Store(r.start.v, o->EulerAngles());
        break;
    case Kind::LocalRotationBy:
        Store(r.start.v, o->LocalEulerAngles());
        break;
    case Kind::Custom:
        // Without a getter the start value stays at zero.
        if (r.get)
            r.start = r.get();
        break;
    case Kind::Callback:
    case Kind::Interval:
    case Kind::Sequence:
        break;
    }
    // The offset becomes an absolute end in place: start 3 and offset 2 store 5. Doing this twice
    // on one record would add the start twice. The RotationBy kinds keep their offset, since
    // ApplyValue adds it to the start itself.
    if (r.relative) {
        if (r.kind == Kind::Rotation || r.kind == Kind::LocalRotation) {
            Store(r.end.v, (ToQuat(r.start.v) * ToQuat(r.end.v)).Normalized());
        } else if (r.kind != Kind::RotationBy && r.kind != Kind::LocalRotationBy) {
            for (int i = 0; i < 4; ++i)
                r.end.v[i] += r.start.v[i];
        }
    }
    // Distance over speed gives the length of one loop: a move from (0,0,0) to (3,4,0) at 2 units
    // per second takes 5 / 2 = 2.5 s. A speed of zero or less leaves the duration as it was.
    if (r.speedBased && r.speed > 0.0f) {
        if (r.kind == Kind::Rotation || r.kind == Kind::LocalRotation) {
            distance = Quat::Angle(ToQuat(r.start.v), ToQuat(r.end.v));
        } else if (r.kind == Kind::RotationBy || r.kind == Kind::LocalRotationBy) {
            distance = ToVec3(r.end.v).Length();
        } else {
            int dims = r.kind == Kind::Custom ? r.dims : 3;
            float sum = 0.0f;
            for (int i = 0; i < dims; ++i) {
                // A partial move measures just the axes it drives: with x alone, the same move
                // covers 3 units and takes 1.5 s. Jumps measure the straight line, not their
                // height.
                if ((r.kind != Kind::Position && r.kind != Kind::LocalPosition) || (r.axisMask & (1u << i)) != 0) {
                    float d = r.end.v[i] - r.start.v[i];
                    sum += d * d;
                }
            }
            distance = std::sqrt(sum);
        }
        r.duration = Time::SecondsToMicros(static_cast<double>(distance) / static_cast<double>(r.speed));
    }
    r.started = true;
    return true;
}

// Writes one value. eased is the progress after easing, raw the linear progress within the loop,
// and loopIndex the number of whole start-to-end steps to add, which Evaluate leaves at 0 unless
// the loop type is Incremental.
void TweenEngine::ApplyValue(Record& r, float eased, float raw, int64_t loopIndex)
{
    // One look-up per update: the target object itself, or for other tweens whether their owner still lives.
    Object* o = nullptr;
    if (r.targetKind == TargetKind::Object) {
        o = detail::ResolveObject(r.target);
        if (o == nullptr) {
            r.killed = true;
            return;
        }
    } else if (!TargetAlive(r)) {
        r.killed = true;
        return;
    }
    const float* a = r.start.v;
    const float* b = r.end.v;
    float steps = static_cast<float>(loopIndex);
    auto lerp3 = [&]() {
        Vec3 v { Mix(a[0], b[0], eased), Mix(a[1], b[1], eased), Mix(a[2], b[2], eased) };
        // From 0 to 10 at half way through loop index 2 this gives 5 + 20 = 25, so each
        // incremental loop continues where the last one ended.
        if (loopIndex != 0)
            v += (ToVec3(b) - ToVec3(a)) * steps;
        return v;
    };
    switch (r.kind) {
    case Kind::Position:
    case Kind::LocalPosition: {
        Vec3 v = lerp3();
        if (r.axisMask != 7) {
            // Axes outside the mask are read afresh at each update, so this write hands back
            // whatever another tween or script has put there.
            Vec3 current = r.kind == Kind::Position ? o->Position() : o->LocalPosition();
            if ((r.axisMask & 1u) == 0)
                v.x = current.x;
            if ((r.axisMask & 2u) == 0)
                v.y = current.y;
            if ((r.axisMask & 4u) == 0)
                v.z = current.z;
        }
        if (r.kind == Kind::Position)
            o->SetPosition(v);
        else
            o->SetLocalPosition(v);
        break;
    }
    case Kind::Jump:
    case Kind::LocalJump: {
        Vec3 v = lerp3();
        // Each hop is a parabola over an equal share of the time, peaking at the jump height above the line.
        float hop = raw * static_cast<float>(r.jumps);
        // Hops follow raw time, while the line beneath follows the ease. With 2 jumps, raw 0.25
        // gives hop 0.5, where 4 * 0.5 * 0.5 = 1 adds the full height; raw 1 gives hop 0, back on
        // the line.
        hop -= std::floor(hop);
        v.y += r.jumpHeight * 4.0f * hop * (1.0f - hop);
        if (r.kind == Kind::Jump)
            o->SetPosition(v);
        else
            o->SetLocalPosition(v);
        break;
    }
    case Kind::LocalScale:
        o->SetLocalScale(lerp3());
        break;
    case Kind::Rotation:
    case Kind::LocalRotation: {
        // Loop steps are not used here, so Incremental repeats the same arc for these kinds.
        Quat q = SlerpUnclamped(ToQuat(a), ToQuat(b), eased);
        if (r.kind == Kind::Rotation)
            o->SetRotation(q);
        else
            o->SetLocalRotation(q);
        break;
    }
    case Kind::RotationBy:
    case Kind::LocalRotationBy: {
        // Blending angles instead of quaternions allows turns of more than half a circle: an
        // offset of 720 degrees at eased 0.5 is one full turn.
        Vec3 euler = ToVec3(a) + ToVec3(b) * (eased + steps);
        if (r.kind == Kind::RotationBy)
            o->SetRotation(Quat::Euler(euler));
        else
            o->SetLocalRotation(Quat::Euler(euler));
        break;
    }
    case Kind::Custom: {
        if (!r.set && !r.setFloat)
            break;
        Value v;
        for (int i = 0; i < r.dims; ++i)
            v.v[i] = Mix(a[i], b[i], eased) + (b[i] - a[i]) * steps;
        if (r.setFloat)
            r.setFloat(v.v[0]);
        else
            r.set(v);
        break;
    }
    case Kind::Callback:
    case Kind::Interval:
    case Kind::Sequence:
        break;
    }
}

// Turns a time on the record's own timeline into a loop number and a position in that loop, then
// applies it. Nothing is written before the delay has passed.
void TweenEngine::Evaluate(uint32_t slot, int64_t local)
{
    Record& r = At(slot);
    if (r.killed || local < r.delay)
        return;
    if (!r.started && !Startup(r))
        return;
    if (r.kind == Kind::Callback || r.kind == Kind::Interval)
        return;
    const int64_t active = local - r.delay;
    const int64_t d = r.duration;
    int64_t loopIndex = 0;
    int64_t position = d; // Micros into the current loop.
    if (d > 0) {
        // At or past the end, the last loop is held at its end instead of starting another. With 3
        // loops of 2 s, 5 s gives loop index 2 at 1 s, and 6 s gives loop index 2 at 2 s.
        if (r.loops >= 0 && active >= Time::MultiplyMicros(d, std::max(1, r.loops))) {
            loopIndex = std::max(1, r.loops) - 1;
        } else {
            loopIndex = active / d;
            position = active - loopIndex * d;
        }
    } else {
        loopIndex = r.loops < 0 ? 0 : std::max(1, r.loops) - 1;
    }
    bool forward = true;
    // Odd loops run backwards: 0.5 s into a 2 s loop becomes 1.5 s. After 2 loops the position is
    // 0, so the tween ends on its start value.
    if (r.loopType == LoopType::Yoyo && (loopIndex & 1) != 0) {
        position = d - position;
        forward = false;
    }
    float raw = d > 0 ? static_cast<float>(static_cast<double>(position) / static_cast<double>(d)) : 1.0f;
    if (r.kind == Kind::Sequence) {
        int64_t seqTime = position;
        if (r.ease != Ease::Linear && d > 0) {
            double eased = Easing::Evaluate(r.ease, raw);
            // A sequence's ease bends its timeline. The clamp keeps overshooting eases within the
            // sequence, and linear ones skip this step and keep their exact microseconds.
            seqTime = std::clamp<int64_t>(Mathf::RoundHalfAway(eased * static_cast<double>(d)), 0, d);
        }
        EvaluateSequence(slot, seqTime, loopIndex, forward);
        return;
    }
    int64_t increments = r.loopType == LoopType::Incremental ? loopIndex : 0;
    ApplyValue(r, Easing::Evaluate(r.ease, raw), raw, increments);
}

void TweenEngine::EvaluateSequence(uint32_t slot, int64_t seqTime, int64_t loopIndex, bool forward)
{
    Record& s = At(slot);
    if (loopIndex != s.lastLoop) {
        // Close the loop we left, so every callback and nested tween of it has run to its end, then start the new
        // one the way the loop type asks.
        const size_t n = s.entries.size();
        if (s.lastForward) {
            for (size_t i = 0; i < n && !s.killed; ++i)
                EvaluateEntry(s, i, s.duration, true);
        } else {
            for (size_t i = n; i-- > 0 && !s.killed;)
                EvaluateEntry(s, i, 0, false);
        }
        if (s.killed)
            return;
        // Restart and Incremental put the entries back to their beginning. Yoyo leaves them,
        // because its next loop sets off from where this one stopped.
        if (s.loopType != LoopType::Yoyo)
            RewindEntries(slot);
        // Must follow RewindEntries, which resets lastLoop to 0.
        s.lastLoop = loopIndex;
    }
    s.lastForward = forward;
    // A callback may kill or complete the sequence: nothing of it runs after that.
    auto ended = [&] { return s.killed || (s.complete && !s.completing); };
    const size_t n = s.entries.size();
    if (forward) {
        for (size_t i = 0; i < n && !ended(); ++i)
            EvaluateEntry(s, i, seqTime, true);
    } else {
        // Backwards the earlier entries are applied last, so that where two write one value the earlier wins.
        for (size_t i = n; i-- > 0 && !ended();)
            EvaluateEntry(s, i, seqTime, false);
    }
}

void TweenEngine::EvaluateEntry(Record& seq, size_t entryIndex, int64_t seqTime, bool forward)
{
    // Entries are read by index after every callback: nothing may hold on to one across a call into game code.
    Entry& e = seq.entries[entryIndex];
    const uint32_t childSlot = e.slot;
    Record& c = At(childSlot);
    if (c.killed)
        return;
    // An entry starting at 2 s sees 1.5 s when the sequence stands at 3.5 s.
    const int64_t local = seqTime - e.start;
    if (c.kind == Kind::Callback) {
        if (local < 0) {
            e.state = EntryState::Before;
        } else if (e.state == EntryState::Before) {
            // Passing the start marks the callback done, so it fires once per forward crossing; a
            // backward pass marks it without calling. Moving before the start arms it again.
            e.state = EntryState::Done;
            if (forward && c.onComplete) {
                std::function<void()> fn = std::move(c.onComplete);
                fn();
                // The function is put back for later loops, unless the callback has set a new one
                // meanwhile.
                if (!At(childSlot).onComplete)
                    At(childSlot).onComplete = std::move(fn);
            }
        }
        return;
    }
    if (local < 0) {
        // The timeline has moved back before this entry, so what it wrote is returned to its start
        // value.
        if (e.state != EntryState::Before) {
            Rewind(childSlot);
            e.state = EntryState::Before;
        }
        return;
    }
    const int64_t full = FullDuration(c);
    const int64_t clamped = std::min(local, full);
    // A finished entry is not applied again, which lets later entries drive the same value.
    // Running backwards brings the time below its full length, and it becomes active once more.
    if (e.state == EntryState::Done && clamped >= full)
        return;
    Evaluate(childSlot, clamped);
    if (c.killed || seq.killed)
        return;
    // Still false while the entry waits out its own delay, when there is no update to report.
    if (c.started)
        RunOnUpdate(childSlot);
    if (c.killed || seq.killed)
        return;
    if (clamped >= full) {
        seq.entries[entryIndex].state = EntryState::Done;
        // Completion is reported when moving forwards, not when a backward pass reaches the
        // entry's end.
        if (forward && c.onComplete) {
            std::function<void()> fn = std::move(c.onComplete);
            fn();
            if (!At(childSlot).onComplete)
                At(childSlot).onComplete = std::move(fn);
        }
    } else {
        seq.entries[entryIndex].state = EntryState::Running;
    }
}

void TweenEngine::RunOnUpdate(uint32_t slot)
{
    Record& r = At(slot);
    if (r.inUpdate || !r.onUpdate)
        return;
    // Moved out while it runs, so that it may replace itself; records never move, so r stays valid.
    std::function<void()> fn = std::move(r.onUpdate);
    r.inUpdate = true;
    fn();
    r.inUpdate = false;
    if (!r.onUpdate)
        r.onUpdate = std::move(fn);
}

// Slots are not released here: callers further up the stack may still be reading these records.
void TweenEngine::MarkKilled(uint32_t slot)
{
    Record& r = At(slot);
    r.killed = true;
    r.playing = false;
    for (const Entry& e : r.entries)
        MarkKilled(e.slot);
}

void TweenEngine::RewindEntries(uint32_t slot)
{
    Record& s = At(slot);
    // Last to first, so the earliest entry has the final word. With moves from 0 to 5 and then 5
    // to 10, the second goes back to 5 and the first to 0, which is the true start.
    for (size_t i = s.entries.size(); i-- > 0;) {
        Entry& e = s.entries[i];
        if (e.state != EntryState::Before && At(e.slot).kind != Kind::Callback)
            Rewind(e.slot);
        e.state = EntryState::Before;
    }
    s.lastLoop = 0;
    s.lastForward = true;
}

void TweenEngine::Rewind(uint32_t slot)
{
    Record& r = At(slot);
    // A record that has not started has no start value and has written nothing, so there is
    // nothing to undo.
    if (r.killed || !r.started)
        return;
    if (r.kind == Kind::Sequence) {
        RewindEntries(slot);
        return;
    }
    if (r.kind == Kind::Callback || r.kind == Kind::Interval)
        return;
    ApplyValue(r, 0.0f, 0.0f, 0);
}

void TweenEngine::Finish(uint32_t slot)
{
    Record& r = At(slot);
    if (r.complete)
        return; // Finished already (completed from one of its own callbacks).
    // Set before the callback, so that completing the tween again from inside it returns early.
    r.complete = true;
    r.playing = false;
    if (r.onComplete) {
        // Moved out so that the callback may safely replace it or make other tweens.
        std::function<void()> fn = std::move(r.onComplete);
        fn();
        // A kept record may be replayed, so it gets its callback back; one about to be removed
        // does not need it.
        if (!At(slot).onComplete && At(slot).autoKill == AutoKill::No)
            At(slot).onComplete = std::move(fn);
    }
    if (At(slot).autoKill == AutoKill::Yes)
        MarkKilled(slot);
}

void TweenEngine::CompleteNow(uint32_t slot)
{
    Record& r = At(slot);
    if (r.killed || r.complete || r.completing)
        return;
    const int64_t full = FullDuration(r);
    // An endless tween has no end to jump to; completing it does nothing.
    if (full >= kEndless)
        return;
    // Its callbacks may complete or kill it again: those calls find it completing and do nothing more.
    r.completing = true;
    // Follows the order of a normal last step: final value, update callback, completion.
    r.elapsed = full;
    Evaluate(slot, full);
    if (!r.killed)
        RunOnUpdate(slot);
    if (!r.killed)
        Finish(slot);
    r.completing = false;
}

void TweenEngine::Kill(uint32_t slot, KillMode mode)
{
    if (mode == KillMode::Complete)
        CompleteNow(slot);
    // Runs after either mode, so a tween completed this way is removed even if autoKill is off. An
    // endless one is just stopped where it is.
    MarkKilled(slot);
}

int TweenEngine::KillByTarget(HandleId target, KillMode mode)
{
    int killed = 0;
    // The count is taken first, so tweens that completion callbacks make for the same target
    // survive. Nested tweens are passed over, as their sequence owns them.
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = order[i];
        const Record& r = At(slot);
        if (r.inUse && !r.killed && !r.inSequence && r.targetKind != TargetKind::None && r.target == target) {
            Kill(slot, mode);
            ++killed;
        }
    }
    return killed;
}

void TweenEngine::Release(uint32_t slot)
{
    Record& r = At(slot);
    if (!r.inUse)
        return;
    // Nested records live exactly as long as their sequence.
    for (const Entry& e : r.entries)
        Release(e.slot);
    // The entry buffer is carried across the reset, so a later sequence in this slot can reuse its
    // capacity.
    std::vector<Entry> keep = std::move(r.entries);
    keep.clear();
    r = Record {};
    r.entries = std::move(keep);
    freeSlots.push_back(slot);
}

void TweenEngine::Compact()
{
    size_t out = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const uint32_t slot = order[i];
        Record& r = At(slot);
        // Tested before killed: a nested record leaves the list without being released, because
        // its sequence still names the slot and releases it itself.
        if (r.inSequence)
            continue;
        if (r.killed) {
            Release(slot);
            continue;
        }
        // Survivors slide down in place and keep their creation order, which decides which tween
        // writes last.
        order[out++] = slot;
    }
    order.resize(out);
}

void TweenEngine::Step()
{
    // Both clocks are read once, so the whole pass works with the same moment.
    const int64_t nowScaled = Now(TweenTime::Scaled);
    const int64_t nowUnscaled = Now(TweenTime::Unscaled);
    // Compaction walks every record, so it runs only after a pass that saw one end or join a sequence.
    bool needsCompact = false;
    // Tweens made by callbacks during this pass wait for the next one.
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = order[i];
        Record& r = At(slot);
        if (!r.inUse || r.killed || r.inSequence) {
            needsCompact = true;
            continue;
        }
        const int64_t now = r.time == TweenTime::Unscaled ? nowUnscaled : nowScaled;
        const int64_t delta = now - r.lastStamp;
        // Stamped even while paused, so time spent paused is not added on resuming.
        r.lastStamp = now;
        if (!r.playing)
            continue;
        r.elapsed += delta;
        // Startup has to come before FullDuration, because a speed-based tween gets its real
        // duration there.
        if (!r.started && r.elapsed >= r.delay && !Startup(r)) {
            needsCompact = true;
            continue;
        }
        const int64_t full = FullDuration(r);
        const bool done = full != kEndless && r.elapsed >= full;
        // The last update lands exactly on the end, however far the frame overshot it.
        Evaluate(slot, done ? full : r.elapsed);
        // A callback of its own may have completed or killed it meanwhile: then it has had its last update.
        if (!r.killed && !r.complete && r.started)
            RunOnUpdate(slot);
        if (done && !r.killed && !r.complete)
            Finish(slot);
        needsCompact = needsCompact || r.killed;
    }
    // Left until after the loop, since removing slots earlier would shift the list under the
    // index.
    if (needsCompact)
        Compact();
}

} // namespace engine
