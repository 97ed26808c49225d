#pragma once

#include <functional>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/math/TweenTargets.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Camera;
class Component;
class Graphic;
class Image;
class Object;
class UIRect;
class World;

// A handle to one running tween, and the functions that start them. A tween moves a value from where it is when
// the tween starts (after its delay) to an end value over a duration, shaped by an ease (OutQuad unless set):
//
//     Tween::LocalJump(piece, { 0, 0.4f, 0 }, 2.0f, 1, 0.2f).OnComplete([ref] { ... });
//     Tween::Scale(panel, 1.0f, 0.2f).SetEase(Ease::OutBack);
//     Tween::ColorTo(bar, red, 0.4f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
//
// The setters apply to a tween that has not started yet (call them in the statement that makes it); they return the
// handle so calls chain. A handle whose tween has ended reads inactive and every call on it does nothing. Tweens run
// on the world of their target (the current world for ownerless values); see TweenEngine for the frame rules.
class Tween final {
public:
    Tween() = default;
    explicit Tween(TweenId tweenId)
        : id(tweenId)
    {
    }

    // Transform tweens. Durations in seconds; positions in world or parent space; angles in degrees.
    static Tween Move(Object& target, Vec3 to, float duration);
    static Tween MoveX(Object& target, float to, float duration);
    static Tween MoveY(Object& target, float to, float duration);
    static Tween MoveZ(Object& target, float to, float duration);
    static Tween LocalMove(Object& target, Vec3 to, float duration);
    static Tween LocalMoveX(Object& target, float to, float duration);
    static Tween LocalMoveY(Object& target, float to, float duration);
    static Tween LocalMoveZ(Object& target, float to, float duration);
    // Moves to the end point along the ease while hopping `jumps` times; each hop peaks `height` above the straight
    // line, and the hops share the duration equally (their timing does not follow the ease). Lands exactly on `to`.
    static Tween Jump(Object& target, Vec3 to, float height, int jumps, float duration);
    static Tween LocalJump(Object& target, Vec3 to, float height, int jumps, float duration);
    static Tween Scale(Object& target, Vec3 to, float duration);
    static Tween Scale(Object& target, float uniform, float duration);
    // To a rotation the shortest way round.
    static Tween Rotate(Object& target, Vec3 eulerDegrees, float duration);
    static Tween Rotate(Object& target, Quat to, float duration);
    static Tween LocalRotate(Object& target, Vec3 eulerDegrees, float duration);
    static Tween LocalRotate(Object& target, Quat to, float duration);
    // By Euler angles added to the start angles, so 360 on y is one full turn.
    static Tween RotateBy(Object& target, Vec3 eulerDegrees, float duration);
    static Tween LocalRotateBy(Object& target, Vec3 eulerDegrees, float duration);

    // The same through a handle (or a pointer): a target already gone gives an inactive tween, on which every call
    // does nothing, so call sites need no guard.
    static Tween Move(Ref<Object> target, Vec3 to, float duration);
    static Tween MoveX(Ref<Object> target, float to, float duration);
    static Tween MoveY(Ref<Object> target, float to, float duration);
    static Tween MoveZ(Ref<Object> target, float to, float duration);
    static Tween LocalMove(Ref<Object> target, Vec3 to, float duration);
    static Tween LocalMoveX(Ref<Object> target, float to, float duration);
    static Tween LocalMoveY(Ref<Object> target, float to, float duration);
    static Tween LocalMoveZ(Ref<Object> target, float to, float duration);
    static Tween Jump(Ref<Object> target, Vec3 to, float height, int jumps, float duration);
    static Tween LocalJump(Ref<Object> target, Vec3 to, float height, int jumps, float duration);
    static Tween Scale(Ref<Object> target, Vec3 to, float duration);
    static Tween Scale(Ref<Object> target, float uniform, float duration);
    static Tween Rotate(Ref<Object> target, Vec3 eulerDegrees, float duration);
    static Tween LocalRotate(Ref<Object> target, Vec3 eulerDegrees, float duration);
    static Tween Rotate(Ref<Object> target, Quat to, float duration);
    static Tween LocalRotate(Ref<Object> target, Quat to, float duration);
    static Tween RotateBy(Ref<Object> target, Vec3 eulerDegrees, float duration);
    static Tween LocalRotateBy(Ref<Object> target, Vec3 eulerDegrees, float duration);
    static Tween Fade(Ref<Graphic> target, float alpha, float duration);
    static Tween ColorTo(Ref<Graphic> target, Color to, float duration);
    static Tween Fill(Ref<Image> target, float to, float duration);
    static Tween AnchorPos(Ref<UIRect> target, Vec2 to, float duration);

    // Tweens of component values, through the small interfaces of TweenTargets.h. Fade changes alpha only.
    static Tween Fade(ColorTweenTarget& target, float alpha, float duration);
    static Tween ColorTo(ColorTweenTarget& target, Color to, float duration);
    static Tween Fill(FillTweenTarget& target, float to, float duration);
    static Tween AnchorPos(AnchoredPositionTweenTarget& target, Vec2 to, float duration);

    // The same for the UI's and the camera's own classes: images and texts (colour, alpha), an image's fill, a UI
    // rectangle's anchored position and size delta, a camera's field of view (degrees).
    static Tween Fade(Graphic& target, float alpha, float duration);
    static Tween ColorTo(Graphic& target, Color to, float duration);
    static Tween Fill(Image& target, float to, float duration);
    static Tween AnchorPos(UIRect& target, Vec2 to, float duration);
    static Tween SizeDelta(UIRect& target, Vec2 to, float duration);
    static Tween FieldOfView(Camera& target, float to, float duration);

    // Any value through a getter and a setter (a camera's field of view, a meter, a light's intensity). With an
    // owner the tween ends silently when the owner is destroyed and Kill(owner) finds it; use the owner whose state
    // the functions touch. Without one the functions must stay safe to call for the tween's whole life.
    static Tween To(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
        float duration);
    static Tween To(Component& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
        float duration);
    static Tween To(Component& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
        float duration);
    static Tween To(Component& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
        float duration);
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    // A float from one value to another, handed to onValue each frame.
    static Tween Value(Component& owner, float from, float to, float duration, std::function<void(float)> onValue);

    // Kills every tween whose target (object, or component for component and owned tweens) is the given one.
    // Returns how many. With KillMode::Complete each first jumps to its end and runs its completion callback.
    static int Kill(const Object& target, KillMode mode = KillMode::Stop);
    static int Kill(const Component& target, KillMode mode = KillMode::Stop);
    // Nothing to kill (0) once the target is gone, so call sites need no guard.
    static int Kill(Ref<Object> target, KillMode mode = KillMode::Stop);
    static int Kill(Ref<Component> target, KillMode mode = KillMode::Stop);

    // Setters, for a tween that has not started.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // count > 0 plays that many times; -1 (or any negative) loops forever. The delay comes once, before the first.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the start value (for rotations: a rotation applied after the start).
    Tween SetRelative() const;
    // The duration given at creation is read as a speed (units, or degrees, per second).
    Tween SetSpeedBased() const;
    Tween SetUpdate(TweenTime time) const;
    Tween SetAutoKill(AutoKill autoKill) const;
    // Runs once when the tween reaches its end (not when it is killed or its target is destroyed).
    Tween OnComplete(std::function<void()> callback) const;
    // Runs after each update of the value.
    Tween OnUpdate(std::function<void()> callback) const;
    // The same, skipped once the owner (the component whose state the callback touches) is destroyed: a callback
    // capturing `this` of a component cannot run into freed memory.
    Tween OnComplete(const Component& owner, std::function<void()> callback) const;
    Tween OnUpdate(const Component& owner, std::function<void()> callback) const;

    // Control.
    void Kill(KillMode mode = KillMode::Stop) const;
    // Jumps to the end and runs the completion callback (nothing for endless loops).
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start value, from the beginning (delay included), playing.
    void Restart() const;

    // State.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds since it was made (delay included); 0 for an ended tween.
    float Elapsed() const;
    // Seconds of one loop (a speed-based tween knows it once started).
    float Duration() const;
    TweenId Id() const { return id; }

private:
    // A tween of one property through the component's accessors (Fade, Fill, ...); defined in Tween.cpp.
    template <typename C, typename V, V (C::*Get)() const, void (C::*Set)(V)>
    static Tween Property(C& target, V to, float duration);
    TweenId id;
};

} // namespace engine
