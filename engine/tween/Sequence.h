#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Component;
class World;

// A timeline of tweens, intervals and callbacks that plays as one tween:
//
//     Sequence::Create()
//         .Append(Tween::Scale(box, 1.2f, 0.2f))
//         .Join(Tween::ColorTo(image, white, 0.2f))
//         .Append(Tween::Scale(box, 1.0f, 0.2f));
//
// Append places an item at the current end of the timeline, Join at the start time of the item placed last, Insert
// at a given time. A nested tween's start value is read when the timeline reaches it, so a tween appended after a
// move starts where that move ended. Build a sequence in the statement (or frame) that makes it, before it first
// updates; nested tweens belong to it from then on (their own handles read inactive once it ends). Endless loops of
// a nested tween count as one loop. A sequence's ease (Linear unless set) shapes the whole timeline. Loop types
// Restart and Yoyo apply to the timeline (Incremental plays as Restart); callbacks run going forwards only.
class Sequence final {
public:
    Sequence() = default;

    // A new, empty sequence in the given (or current) world; it starts playing at the next tween pass.
    static Sequence Create(World& world);
    static Sequence Create();

    Sequence Append(Tween tween) const;
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
    // Callbacks skipped once their owner (the component whose state they touch) is destroyed.
    Sequence AppendCallback(const Component& owner, std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, const Component& owner, std::function<void()> callback) const;
    Sequence OnComplete(const Component& owner, std::function<void()> callback) const;

    // The tween setters and control, for the whole timeline.
    Sequence SetEase(Ease ease) const;
    Sequence SetDelay(float seconds) const;
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const;
    Sequence SetUpdate(TweenTime time) const;
    Sequence SetAutoKill(AutoKill autoKill) const;
    Sequence OnComplete(std::function<void()> callback) const;
    Sequence OnUpdate(std::function<void()> callback) const;
    void Kill(KillMode mode = KillMode::Stop) const { AsTween().Kill(mode); }
    void Complete() const { AsTween().Complete(); }
    void Pause() const { AsTween().Pause(); }
    void Play() const { AsTween().Play(); }
    void Restart() const { AsTween().Restart(); }
    bool IsActive() const { return AsTween().IsActive(); }
    bool IsPlaying() const { return AsTween().IsPlaying(); }
    // Seconds of one pass of the timeline.
    float Duration() const { return AsTween().Duration(); }

    // The sequence as a tween, to nest it in another sequence or keep one kind of handle.
    Tween AsTween() const { return Tween(id); }

private:
    explicit Sequence(TweenId sequenceId)
        : id(sequenceId)
    {
    }
    Sequence Place(int64_t atMicros, Tween tween, bool asLast) const;
    Sequence PlaceCallback(int64_t atMicros, std::function<void()> callback) const;

    TweenId id;
};

} // namespace engine
