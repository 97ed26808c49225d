#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

// Runs every tween of one world, once a frame after LateUpdate, so a tween's write is the last one of the frame.
// Tweens are updated in creation order: where several drive one value, the one made last wins. A tween's clock
// starts the moment it is made (a tween made in Update has run 0 s at that frame's tween pass), and its start value
// is read at its first update after its delay. It keeps running while its target is inactive and ends silently,
// without completion callbacks, once its target is destroyed. Game code uses Tween and Sequence; this is their
// engine, a hidden component that survives scene loads and ends with the world.
class TweenEngine final : public Component {
public:
    static constexpr const char* kHolderName = "(tweens)";

    // The world's engine, made on first use.
    static TweenEngine& Of(World& world);
    // The world's engine if it has one (teardown paths must not make one).
    static TweenEngine* Find(World& world);
    static TweenEngine* Current();

    void OnDestroy() override;

    // One tween pass (the world's tween hook calls it).
    void Step();

    // Live tweens and sequences that the engine updates itself (not counting those nested in sequences).
    size_t ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;

    enum class Kind : uint8_t {
        Position,
        LocalPosition,
        Jump,
        LocalJump,
        LocalScale,
        Rotation,
        LocalRotation,
        RotationBy,
        LocalRotationBy,
        Custom,
        Callback,
        Interval,
        Sequence,
    };
    enum class TargetKind : uint8_t { None, Object, Component };
    enum class EntryState : uint8_t { Before, Running, Done };

    struct Value {
        float v[4] { 0, 0, 0, 0 };
    };
    struct Entry {
        uint32_t slot = 0;
        int64_t start = 0;
        EntryState state = EntryState::Before;
    };
    struct Record {
        uint32_t serial = 0;
        Kind kind = Kind::Custom;
        TargetKind targetKind = TargetKind::None;
        bool inUse = false;
        bool killed = false;
        bool started = false;
        bool playing = true;
        bool complete = false;
        bool inSequence = false;
        bool relative = false;
        bool speedBased = false;
        bool completing = false; // Inside Complete(): a nested Complete or Kill(Complete) has nothing more to do.
        bool inUpdate = false;   // Inside its update callback, which never runs inside itself.
        AutoKill autoKill = AutoKill::Yes;
        TweenTime time = TweenTime::Scaled;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        uint8_t axisMask = 7; // Bits x, y, z of a move; a partial move leaves the other axes to others.
        uint8_t dims = 3;     // Floats a custom value uses.
        HandleId target;
        int loops = 1; // -1 = endless.
        int64_t delay = 0;
        int64_t duration = 0;
        int64_t elapsed = 0;
        int64_t lastStamp = 0;
        float speed = 0.0f; // Units per second of a speed-based tween; its duration is fixed at start-up.
        Value start;
        Value end;
        float jumpHeight = 0.0f;
        int jumps = 1;
        std::function<Value()> get;
        std::function<void(const Value&)> set;
        // A one-float custom value's receiver as the caller gave it (wrapped into `set` it would no longer fit in
        // place, and every such tween would allocate).
        std::function<void(float)> setFloat;
        std::function<void()> onComplete;
        std::function<void()> onUpdate;
        // Sequences: the nested tweens with their start times, and where the last evaluation left the timeline.
        std::vector<Entry> entries;
        int64_t lastEntryStart = 0;
        int64_t lastLoop = 0;
        bool lastForward = true;
    };

    static constexpr int64_t kEndless = std::numeric_limits<int64_t>::max() / 4;

    // Made by Of(); the hook is added there so it works even inside a build batch.
    void Attach(World& world);

    uint32_t Create(Kind kind, TargetKind targetKind, HandleId target);
    // The record behind a handle, in the current world's engine.
    static Record* Resolve(TweenId id);
    static TweenId MakeObjectTween(Object& target, Kind kind, Value end, float duration, uint8_t axisMask = 7);
    static TweenId MakeCustom(World& world, TargetKind targetKind, HandleId owner, uint8_t dims,
        std::function<Value()> get, std::function<void(const Value&)> set, Value end, float duration);
    static TweenId MakeFloat(World& world, TargetKind targetKind, HandleId owner, float from,
        std::function<void(float)> set, float end, float duration);
    static int64_t ToMicros(float seconds);
    Record* Find(TweenId id);
    const Record* Find(TweenId id) const;
    TweenId IdOf(uint32_t slot) const { return TweenId { slot, At(slot).serial, Handle() }; }
    // The engine that made the tween, or null once it is gone.
    static TweenEngine* EngineOf(TweenId id);
    int64_t Now(TweenTime time) const;
    void Restamp(Record& r) { r.lastStamp = Now(r.time); }

    // The length of one record's timeline, delay and all loops included (kEndless for endless loops).
    int64_t FullDuration(const Record& r) const;
    // Puts the record at a moment of its own timeline (measured from its creation, delay included).
    void Evaluate(uint32_t slot, int64_t local);
    bool Startup(Record& r);
    void ApplyValue(Record& r, float eased, float raw, int64_t loopIndex);
    void EvaluateSequence(uint32_t slot, int64_t seqTime, int64_t loopIndex, bool forward);
    void EvaluateEntry(Record& seq, size_t entryIndex, int64_t seqTime, bool forward);
    void RewindEntries(uint32_t slot);
    void Rewind(uint32_t slot);
    bool TargetAlive(const Record& r) const;
    Object* TargetObject(const Record& r) const;

    // Ends a top-level record: final values, completion callback, then removal unless it is kept.
    void Finish(uint32_t slot);
    void CompleteNow(uint32_t slot);
    void RunOnUpdate(uint32_t slot);
    // Marks a record and everything nested in it killed, so nothing of a killed sequence runs after the kill.
    void MarkKilled(uint32_t slot);
    void Kill(uint32_t slot, KillMode mode);
    int KillByTarget(HandleId target, KillMode mode);
    void Release(uint32_t slot);
    void Compact();

    // Records live in fixed blocks, so a reference to one stays valid while callbacks make new tweens.
    static constexpr uint32_t kBlockSize = 64;
    static constexpr size_t kSequenceRoom = 8;
    static constexpr uint32_t kBlockMask = kBlockSize - 1;
    Record& At(uint32_t slot) { return blocks[slot / kBlockSize][slot & kBlockMask]; }
    const Record& At(uint32_t slot) const { return blocks[slot / kBlockSize][slot & kBlockMask]; }

    std::vector<std::unique_ptr<Record[]>> blocks;
    uint32_t slotCount = 0;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> order; // Top-level records in creation order.
    HookId hook;
};

} // namespace engine
