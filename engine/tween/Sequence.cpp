/*
 * Builds timelines as records inside the tween engine: a sequence is a record whose entries name
 * other records by slot, with a start time in microseconds. The handle holds only an id, so the
 * methods look the record up again and change nothing when it is gone. Appending, joining and
 * inserting come down to Place or PlaceCallback at a time taken from duration, lastEntryStart or
 * the caller, and these two keep both fields up to date for the next call. The setters treat the
 * same record as a Tween.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Misuse.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

Sequence Sequence::Create(World& world)
{
    TweenEngine& engine = TweenEngine::Of(world);
    const uint32_t slot = engine.Create(TweenEngine::Kind::Sequence, TweenEngine::TargetKind::None, HandleId {});
    // Set here so that the shape of the timeline does not depend on the ease a new record starts
    // with.
    engine.At(slot).ease = Ease::Linear;
    return Sequence(engine.IdOf(slot));
}

Sequence Sequence::Create()
{
    World* world = World::Current();
    ENGINE_ASSERT(world != nullptr && "a sequence needs a running world");
    // Where the assertion does not stop the program, the caller gets an empty handle.
    return world != nullptr ? Create(*world) : Sequence();
}

// Makes its checks before it changes a record, so a refused nesting leaves the timeline and the
// child as they were. asLast tells whether a following Join lines up with this item.
Sequence Sequence::Place(int64_t atMicros, Tween tween, bool asLast) const
{
    TweenEngine* engine = TweenEngine::EngineOf(id);
    if (engine == nullptr)
        return *this;
    TweenEngine::Record* seq = engine->Find(id);
    // A tween of another world's engine cannot be nested here.
    TweenEngine::Record* child = tween.Id().engine == id.engine ? engine->Find(tween.Id()) : nullptr;
    if (seq == nullptr || child == nullptr)
        return *this;
    ENGINE_ASSERT(!child->speedBased && "speed-based tweens cannot be nested in a sequence");
    // Nesting a sequence into itself or into one of its own nested sequences would make the timeline update
    // itself without end: refused. The walk is bounded so a broken timeline cannot hang it either.
    bool cycle = tween.Id() == id;
    // The walk calls nothing out, so one list serves every call and keeps its room.
    static thread_local std::vector<const TweenEngine::Record*> open;
    open.clear();
    open.push_back(child);
    for (size_t walked = 0; !cycle && !open.empty() && walked < 100000; ++walked) {
        const TweenEngine::Record* record = open.back();
        open.pop_back();
        if (record->kind != TweenEngine::Kind::Sequence)
            continue;
        for (const TweenEngine::Entry& entry : record->entries) {
            // Comparing slots is enough, as the child was looked up in the same engine as this
            // sequence.
            cycle = cycle || entry.slot == id.index;
            // Plain record pointers can wait in the list because nothing adds or removes records
            // during the walk.
            open.push_back(&engine->At(entry.slot));
        }
    }
    if (cycle) {
        Misuse::Report("Sequence: a sequence cannot contain itself");
        return *this;
    }
    if (child->inSequence || child->started) {
        Misuse::Report("Sequence: only a tween that has not started and is in no other sequence can be nested");
        return *this;
    }
    child->inSequence = true;
    // Has to come before FullDuration below: an endless child has no finite length to add to the
    // timeline.
    if (child->loops < 0)
        child->loops = 1;
    seq->entries.push_back(TweenEngine::Entry { tween.Id().index, atMicros, TweenEngine::EntryState::Before });
    if (asLast)
        seq->lastEntryStart = atMicros;
    // An item inside the timeline must not shorten it. With 0.5 s so far, a 0.2 s tween placed at
    // 0.1 s leaves 0.5 s, and placed at 0.4 s it gives 0.6 s.
    seq->duration = std::max(seq->duration, Time::AddMicros(atMicros, engine->FullDuration(*child)));
    return *this;
}

Sequence Sequence::PlaceCallback(int64_t atMicros, std::function<void()> callback) const
{
    TweenEngine* engine = TweenEngine::EngineOf(id);
    if (engine == nullptr || engine->Find(id) == nullptr)
        return *this;
    const uint32_t slot = engine->Create(TweenEngine::Kind::Callback, TweenEngine::TargetKind::None, HandleId {});
    // A callback is a record of its own that keeps its function in onComplete.
    engine->At(slot).onComplete = std::move(callback);
    engine->At(slot).inSequence = true;
    // Looked up after Create, so the pointer does not depend on records staying in place while one
    // is added.
    TweenEngine::Record* seq = engine->Find(id);
    seq->entries.push_back(TweenEngine::Entry { slot, atMicros, TweenEngine::EntryState::Before });
    seq->lastEntryStart = atMicros;
    // A callback has no length, so it extends the timeline only up to its own moment.
    seq->duration = std::max(seq->duration, atMicros);
    return *this;
}

Sequence Sequence::Append(Tween tween) const
{
    const TweenEngine::Record* seq = TweenEngine::Resolve(id);
    return seq != nullptr ? Place(seq->duration, tween, true) : *this;
}

Sequence Sequence::Join(Tween tween) const
{
    const TweenEngine::Record* seq = TweenEngine::Resolve(id);
    // Passing false keeps lastEntryStart, so several joins share one start. After Append of 0.3 s
    // at time 0, Join of 0.5 s also starts at 0, and the next Append starts at 0.5 s.
    return seq != nullptr ? Place(seq->lastEntryStart, tween, false) : *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const
{
    // Counts as the item placed last, so a following Join starts at atSeconds too.
    return Place(TweenEngine::ToMicros(atSeconds), tween, true);
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (TweenEngine::Record* seq = TweenEngine::Resolve(id)) {
        // The gap counts as an item: after 0.5 s of content, an interval of 0.2 s sets
        // lastEntryStart to 0.5 s and duration to 0.7 s. The start must be stored before the
        // duration grows.
        seq->lastEntryStart = seq->duration;
        seq->duration = Time::AddMicros(seq->duration, TweenEngine::ToMicros(seconds));
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    const TweenEngine::Record* seq = TweenEngine::Resolve(id);
    return seq != nullptr ? PlaceCallback(seq->duration, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const
{
    return PlaceCallback(TweenEngine::ToMicros(atSeconds), std::move(callback));
}

namespace {
// The wrapper keeps a liveness check instead of a reference to the owner. With the owner gone the
// entry stays on the timeline, and its timing with it, but does nothing.
std::function<void()> Owned(const Component& owner, std::function<void()> callback)
{
    const LivenessCheck alive = owner.Liveness();
    return [alive, fn = std::move(callback)] {
        if (alive.Alive() && fn)
            fn();
    };
}
} // namespace

Sequence Sequence::AppendCallback(const Component& owner, std::function<void()> callback) const
{
    return AppendCallback(Owned(owner, std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, const Component& owner, std::function<void()> callback) const
{
    return InsertCallback(atSeconds, Owned(owner, std::move(callback)));
}

Sequence Sequence::OnComplete(const Component& owner, std::function<void()> callback) const
{
    AsTween().OnComplete(owner, std::move(callback));
    return *this;
}

Sequence Sequence::SetEase(Ease ease) const
{
    AsTween().SetEase(ease);
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const
{
    AsTween().SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetLoops(int count, LoopType type) const
{
    AsTween().SetLoops(count, type == LoopType::Incremental ? LoopType::Restart : type);
    return *this;
}

Sequence Sequence::SetUpdate(TweenTime time) const
{
    AsTween().SetUpdate(time);
    return *this;
}

Sequence Sequence::SetAutoKill(AutoKill autoKill) const
{
    AsTween().SetAutoKill(autoKill);
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> callback) const
{
    AsTween().OnComplete(std::move(callback));
    return *this;
}

Sequence Sequence::OnUpdate(std::function<void()> callback) const
{
    AsTween().OnUpdate(std::move(callback));
    return *this;
}

} // namespace engine
