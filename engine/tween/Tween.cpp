/*
 * Creates tweens and steers them through small id handles. Transform tweens go to the engine as a
 * kind and an end value; the others go as a getter and a setter, or just a setter, that exchange
 * up to four floats. Overloads taking a Ref check that the target lives and then call the overload
 * taking a reference. The setters and controls look the record up by id on each call, change it in
 * place, and do nothing when it has gone, so a handle may be kept after its tween has ended.
 */
#include "engine/tween/Tween.h"

#include <type_traits>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Assert.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {

// The target interfaces offer neither a world nor a handle, so the component is found by a cast
// across the object's class hierarchy. The target must therefore derive from Component as well as
// from the interface.
template <typename T>
Component& ComponentBehind(T& target)
{
    Component* component = dynamic_cast<Component*>(&target);
    ENGINE_ASSERT(component != nullptr && "tween targets are components implementing the target interface");
    return *component;
}

} // namespace

// Passes no axis mask, unlike the single-axis moves below, so the engine's default applies. The
// fourth float is unused for a position.
Tween Tween::Move(Object& target, Vec3 to, float duration)
{
    return Tween(TweenEngine::MakeObjectTween(target, TweenEngine::Kind::Position, { { to.x, to.y, to.z, 0 } },
        duration));
}

Tween Tween::MoveX(Object& target, float to, float duration)
{
    // The last argument is a mask of the axes to move: 1 for x, 2 for y and 4 for z. The zeros in
    // the other places are fillers, not coordinates to go to.
    return Tween(TweenEngine::MakeObjectTween(target, TweenEngine::Kind::Position, { { to, 0, 0, 0 } }, duration, 1));
}

Tween Tween::MoveY(Object& target, float to, float duration)
{
    return Tween(TweenEngine::MakeObjectTween(target, TweenEngine::Kind::Position, { { 0, to, 0, 0 } }, duration, 2));
}

Tween Tween::MoveZ(Object& target, float to, float duration)
{
    return Tween(TweenEngine::MakeObjectTween(target, TweenEngine::Kind::Position, { { 0, 0, to, 0 } }, duration, 4));
}

// Differs from Move only in the kind, which selects the local position in place of the world one.
Tween Tween::LocalMove(Object& target, Vec3 to, float duration)
{
    return Tween(TweenEngine::MakeObjectTween(target, TweenEngine::Kind::LocalPosition,
        { { to.x, to.y, to.z, 0 } }, duration));
}

Tween Tween::LocalMoveX(Object& target, float to, float duration)
{
    // The same axis masks as for the world moves: 1, 2 and 4.
    return Tween(
        TweenEngine::MakeObjectTween(target, TweenEngine::Kind::LocalPosition, { { to, 0, 0, 0 } }, duration, 1));
}

Tween Tween::LocalMoveY(Object& target, float to, float duration)
{
    return Tween(
        TweenEngine::MakeObjectTween(target, TweenEngine::Kind::LocalPosition, { { 0, to, 0, 0 } }, duration, 2));
}

Tween Tween::LocalMoveZ(Object& target, float to, float duration)
{
    return Tween(
        TweenEngine::MakeObjectTween(target, TweenEngine::Kind::LocalPosition, { { 0, 0, to, 0 } }, duration, 4));
}

Tween Tween::Jump(Object& target, Vec3 to, float height, int jumps, float duration)
{
    TweenId id = TweenEngine::MakeObjectTween(target, TweenEngine::Kind::Jump, { { to.x, to.y, to.z, 0 } }, duration);
    // The factory has no parameters for the height and the number of jumps, so they are written
    // into the record right after it is made. The lookup also covers the case that no record came
    // back.
    if (TweenEngine::Record* r = TweenEngine::Resolve(id)) {
        r->jumpHeight = height;
        // Raises the count to at least one: 0 and -3 both become 1, while 3 stays 3.
        r->jumps = jumps < 1 ? 1 : jumps;
    }
    return Tween(id);
}

Tween Tween::LocalJump(Object& target, Vec3 to, float height, int jumps, float duration)
{
    TweenId id
        = TweenEngine::MakeObjectTween(target, TweenEngine::Kind::LocalJump, { { to.x, to.y, to.z, 0 } }, duration);
    if (TweenEngine::Record* r = TweenEngine::Resolve(id)) {
        r->jumpHeight = height;
        // The same lower limit of one as in Jump.
        r->jumps = jumps < 1 ? 1 : jumps;
    }
    return Tween(id);
}

Tween Tween::Scale(Object& target, Vec3 to, float duration)
{
    return Tween(
        TweenEngine::MakeObjectTween(target, TweenEngine::Kind::LocalScale, { { to.x, to.y, to.z, 0 } }, duration));
}

Tween Tween::Scale(Object& target, float uniform, float duration)
{
    // A factor of 1.2 becomes the end scale (1.2, 1.2, 1.2); the current scale is not multiplied
    // in.
    return Scale(target, Vec3 { uniform, uniform, uniform }, duration);
}

Tween Tween::Rotate(Object& target, Vec3 eulerDegrees, float duration)
{
    // A quaternion holds an orientation and not a number of turns, so 370 degrees about one axis
    // ends up like 10. RotateBy is the one to use for full turns.
    return Rotate(target, Quat::Euler(eulerDegrees), duration);
}

Tween Tween::Rotate(Object& target, Quat to, float duration)
{
    // Only a quaternion of length one is a pure rotation, so a scaled one from the caller is
    // brought to that length before it is stored.
    Quat q = to.Normalized();
    return Tween(
        TweenEngine::MakeObjectTween(target, TweenEngine::Kind::Rotation, { { q.x, q.y, q.z, q.w } }, duration));
}

Tween Tween::LocalRotate(Object& target, Vec3 eulerDegrees, float duration)
{
    // Loses whole turns in the same way as Rotate with angles does.
    return LocalRotate(target, Quat::Euler(eulerDegrees), duration);
}

Tween Tween::LocalRotate(Object& target, Quat to, float duration)
{
    Quat q = to.Normalized();
    return Tween(
        TweenEngine::MakeObjectTween(target, TweenEngine::Kind::LocalRotation, { { q.x, q.y, q.z, q.w } }, duration));
}

Tween Tween::RotateBy(Object& target, Vec3 eulerDegrees, float duration)
{
    // The degrees are stored as they are, as an amount to turn and not as an orientation, so 720
    // remains two full turns. The local version below does the same.
    Vec3 e = eulerDegrees;
    return Tween(TweenEngine::MakeObjectTween(target, TweenEngine::Kind::RotationBy, { { e.x, e.y, e.z, 0 } }, duration));
}

Tween Tween::LocalRotateBy(Object& target, Vec3 eulerDegrees, float duration)
{
    Vec3 e = eulerDegrees;
    return Tween(
        TweenEngine::MakeObjectTween(target, TweenEngine::Kind::LocalRotationBy, { { e.x, e.y, e.z, 0 } }, duration));
}

namespace {
// Runs make(target) when the handle still resolves, else gives an inactive tween.
template <typename T, typename Make>
Tween IfAlive(const Ref<T>& target, Make make)
{
    // The call to make finishes before this function returns, which is why the callers below can
    // capture their arguments by reference.
    T* live = target.Get();
    return live != nullptr ? make(*live) : Tween();
}

// Copies the owner's liveness check into the wrapper, so nothing in it refers to the owner
// directly. When the owner is destroyed the tween itself may go on; only the callback turns into a
// no-op. An empty callback is skipped too.
std::function<void()> Owned(const Component& owner, std::function<void()> callback)
{
    const LivenessCheck alive = owner.Liveness();
    return [alive, fn = std::move(callback)] {
        if (alive.Alive() && fn)
            fn();
    };
}
} // namespace

Tween Tween::Move(Ref<Object> target, Vec3 to, float duration)
{
    // o is an Object&, which picks the overload taking a reference; the call does not come back to
    // this one.
    return IfAlive(target, [&](Object& o) { return Move(o, to, duration); });
}

Tween Tween::MoveX(Ref<Object> target, float to, float duration)
{
    return IfAlive(target, [&](Object& o) { return MoveX(o, to, duration); });
}

Tween Tween::MoveY(Ref<Object> target, float to, float duration)
{
    return IfAlive(target, [&](Object& o) { return MoveY(o, to, duration); });
}

Tween Tween::MoveZ(Ref<Object> target, float to, float duration)
{
    return IfAlive(target, [&](Object& o) { return MoveZ(o, to, duration); });
}

Tween Tween::LocalMove(Ref<Object> target, Vec3 to, float duration)
{
    return IfAlive(target, [&](Object& o) { return LocalMove(o, to, duration); });
}

Tween Tween::LocalMoveX(Ref<Object> target, float to, float duration)
{
    return IfAlive(target, [&](Object& o) { return LocalMoveX(o, to, duration); });
}

Tween Tween::LocalMoveY(Ref<Object> target, float to, float duration)
{
    return IfAlive(target, [&](Object& o) { return LocalMoveY(o, to, duration); });
}

Tween Tween::LocalMoveZ(Ref<Object> target, float to, float duration)
{
    return IfAlive(target, [&](Object& o) { return LocalMoveZ(o, to, duration); });
}

Tween Tween::Jump(Ref<Object> target, Vec3 to, float height, int jumps, float duration)
{
    return IfAlive(target, [&](Object& o) { return Jump(o, to, height, jumps, duration); });
}

Tween Tween::LocalJump(Ref<Object> target, Vec3 to, float height, int jumps, float duration)
{
    // height and jumps pass through unchanged; the reference overload applies the lower limit.
    return IfAlive(target, [&](Object& o) { return LocalJump(o, to, height, jumps, duration); });
}

Tween Tween::Scale(Ref<Object> target, Vec3 to, float duration)
{
    return IfAlive(target, [&](Object& o) { return Scale(o, to, duration); });
}

Tween Tween::Scale(Ref<Object> target, float uniform, float duration)
{
    return IfAlive(target, [&](Object& o) { return Scale(o, uniform, duration); });
}

Tween Tween::Rotate(Ref<Object> target, Vec3 eulerDegrees, float duration)
{
    // The angles are turned into a quaternion only in the reference overload, so a dead target
    // costs just the lookup.
    return IfAlive(target, [&](Object& o) { return Rotate(o, eulerDegrees, duration); });
}

Tween Tween::LocalRotate(Ref<Object> target, Vec3 eulerDegrees, float duration)
{
    return IfAlive(target, [&](Object& o) { return LocalRotate(o, eulerDegrees, duration); });
}

Tween Tween::Rotate(Ref<Object> target, Quat to, float duration)
{
    return IfAlive(target, [&](Object& o) { return Rotate(o, to, duration); });
}

Tween Tween::LocalRotate(Ref<Object> target, Quat to, float duration)
{
    return IfAlive(target, [&](Object& o) { return LocalRotate(o, to, duration); });
}

Tween Tween::RotateBy(Ref<Object> target, Vec3 eulerDegrees, float duration)
{
    return IfAlive(target, [&](Object& o) { return RotateBy(o, eulerDegrees, duration); });
}

Tween Tween::LocalRotateBy(Ref<Object> target, Vec3 eulerDegrees, float duration)
{
    return IfAlive(target, [&](Object& o) { return LocalRotateBy(o, eulerDegrees, duration); });
}

Tween Tween::Fade(Ref<Graphic> target, float alpha, float duration)
{
    // With g typed as Graphic&, the overload built on Property is chosen ahead of the one for
    // ColorTweenTarget.
    return IfAlive(target, [&](Graphic& g) { return Fade(g, alpha, duration); });
}

Tween Tween::ColorTo(Ref<Graphic> target, Color to, float duration)
{
    return IfAlive(target, [&](Graphic& g) { return ColorTo(g, to, duration); });
}

Tween Tween::Fill(Ref<Image> target, float to, float duration)
{
    // Likewise picks the Image overload and not the one for FillTweenTarget.
    return IfAlive(target, [&](Image& i) { return Fill(i, to, duration); });
}

Tween Tween::AnchorPos(Ref<UIRect> target, Vec2 to, float duration)
{
    return IfAlive(target, [&](UIRect& r) { return AnchorPos(r, to, duration); });
}

int Tween::Kill(Ref<Object> target, KillMode mode)
{
    const Object* live = target.Get();
    // A dead target gives 0, the same answer as a world that has no tween engine.
    return live != nullptr ? Kill(*live, mode) : 0;
}

int Tween::Kill(Ref<Component> target, KillMode mode)
{
    const Component* live = target.Get();
    return live != nullptr ? Kill(*live, mode) : 0;
}

Tween Tween::OnComplete(const Component& owner, std::function<void()> callback) const
{
    // Wraps the callback and stores it through the plain overload, so both forms share one place
    // in the record and the later call replaces the earlier.
    return OnComplete(Owned(owner, std::move(callback)));
}

Tween Tween::OnUpdate(const Component& owner, std::function<void()> callback) const
{
    return OnUpdate(Owned(owner, std::move(callback)));
}

Tween Tween::Fade(ColorTweenTarget& target, float alpha, float duration)
{
    Component& owner = ComponentBehind(target);
    // The tween can outlive its target, so the closures hold a Ref and ask it on each call. Once
    // the target is gone the getter gives 0 and the setter writes nothing.
    Ref<ColorTweenTarget> ref(&target);
    auto get = [ref]() {
        ColorTweenTarget* t = ref.Get();
        return TweenEngine::Value { { t != nullptr ? t->TweenColor().a : 0.0f, 0, 0, 0 } };
    };
    // Only alpha is written, so a colour tween on the same target keeps its say over red, green and blue.
    auto set = [ref](const TweenEngine::Value& v) {
        if (ColorTweenTarget* t = ref.Get()) {
            Color c = t->TweenColor();
            c.a = v.v[0];
            t->SetTweenColor(c);
        }
    };
    // Files the tween under the component's handle, the same handle that Kill passes for a
    // component. The 1 says that one of the four floats is in use.
    return Tween(TweenEngine::MakeCustom(owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), 1, get,
        set, { { alpha, 0, 0, 0 } }, duration));
}

Tween Tween::ColorTo(ColorTweenTarget& target, Color to, float duration)
{
    Component& owner = ComponentBehind(target);
    Ref<ColorTweenTarget> ref(&target);
    auto get = [ref]() {
        ColorTweenTarget* t = ref.Get();
        Color c = t != nullptr ? t->TweenColor() : Color {};
        return TweenEngine::Value { { c.r, c.g, c.b, c.a } };
    };
    // Writes the four channels together, so this tween and a Fade on the same target both write
    // alpha, and the one updated later wins.
    auto set = [ref](const TweenEngine::Value& v) {
        if (ColorTweenTarget* t = ref.Get())
            t->SetTweenColor(Color { v.v[0], v.v[1], v.v[2], v.v[3] });
    };
    return Tween(TweenEngine::MakeCustom(owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), 4, get,
        set, { { to.r, to.g, to.b, to.a } }, duration));
}

Tween Tween::Fill(FillTweenTarget& target, float to, float duration)
{
    Component& owner = ComponentBehind(target);
    Ref<FillTweenTarget> ref(&target);
    // Reads the fill through the interface when the engine asks for it, not when the tween is
    // made.
    auto get = [ref]() {
        FillTweenTarget* t = ref.Get();
        return TweenEngine::Value { { t != nullptr ? t->TweenFill() : 0.0f, 0, 0, 0 } };
    };
    auto set = [ref](const TweenEngine::Value& v) {
        if (FillTweenTarget* t = ref.Get())
            t->SetTweenFill(v.v[0]);
    };
    return Tween(TweenEngine::MakeCustom(owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), 1, get,
        set, { { to, 0, 0, 0 } }, duration));
}

Tween Tween::AnchorPos(AnchoredPositionTweenTarget& target, Vec2 to, float duration)
{
    Component& owner = ComponentBehind(target);
    Ref<AnchoredPositionTweenTarget> ref(&target);
    auto get = [ref]() {
        AnchoredPositionTweenTarget* t = ref.Get();
        Vec2 p = t != nullptr ? t->TweenAnchoredPosition() : Vec2 {};
        // x and y take the first two floats; the setter reads them back in that order, and the
        // count of 2 below has to match.
        return TweenEngine::Value { { p.x, p.y, 0, 0 } };
    };
    auto set = [ref](const TweenEngine::Value& v) {
        if (AnchoredPositionTweenTarget* t = ref.Get())
            t->SetTweenAnchoredPosition(Vec2 { v.v[0], v.v[1] });
    };
    return Tween(TweenEngine::MakeCustom(owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), 2, get,
        set, { { to.x, to.y, 0, 0 } }, duration));
}

namespace {
// The tweened values packed into the engine's four floats (Value is the engine's own record).
template <typename Value>
Value Pack(float v)
{
    // Unused places are zero. The overload is chosen by the type of the argument.
    return Value { { v, 0, 0, 0 } };
}
template <typename Value>
Value Pack(Vec2 v)
{
    return Value { { v.x, v.y, 0, 0 } };
}
template <typename Value>
Value Pack(Color c)
{
    return Value { { c.r, c.g, c.b, c.a } };
}
// The reverse of Pack, chosen by the type of out. Both must keep the same order of components, or
// a tween would start from one component and write to another.
template <typename Value>
void Unpack(const Value& v, float& out)
{
    out = v.v[0];
}
template <typename Value>
void Unpack(const Value& v, Vec2& out)
{
    out = Vec2 { v.v[0], v.v[1] };
}
template <typename Value>
void Unpack(const Value& v, Color& out)
{
    out = Color { v.v[0], v.v[1], v.v[2], v.v[3] };
}
// Anything that is neither float nor Vec2 counts as four floats, which fits Color, the remaining
// type that Pack handles. A type of three floats would need a branch here besides its own Pack and
// Unpack.
template <typename V>
constexpr uint8_t kDims = std::is_same_v<V, float> ? 1 : std::is_same_v<V, Vec2> ? 2 : 4;
} // namespace

// The accessors are template arguments, so each callback holds only the handle and fits std::function's own room: a
// tween started every few frames (fill bars) allocates nothing for its callbacks.
template <typename C, typename V, V (C::*Get)() const, void (C::*Set)(V)>
Tween Tween::Property(C& target, V to, float duration)
{
    using Value = TweenEngine::Value;
    // Taken once and copied into both lambdas; target itself must not be captured, as the tween
    // may run on after it is destroyed.
    const Ref<C> ref(&target);
    return Tween(TweenEngine::MakeCustom(
        target.GetWorld(), TweenEngine::TargetKind::Component, target.Handle(), kDims<V>,
        [ref] {
            const C* c = ref.Get();
            // A target that is gone reads as a default value, such as 0 for a float or a zero
            // vector.
            return Pack<Value>(c != nullptr ? (c->*Get)() : V {});
        },
        [ref](const Value& v) {
            if (C* c = ref.Get()) {
                // Has to exist before the call, because its type selects the Unpack overload.
                V value {};
                Unpack(v, value);
                (c->*Set)(value);
            }
        },
        Pack<Value>(to), duration));
}

Tween Tween::Fade(Graphic& target, float alpha, float duration)
{
    // Goes through the alpha accessors, so red, green and blue do not pass through this tween.
    return Property<Graphic, float, &Graphic::Alpha, &Graphic::SetAlpha>(target, alpha, duration);
}

Tween Tween::ColorTo(Graphic& target, Color to, float duration)
{
    // Tweens the colour as one value of four floats, alpha included.
    return Property<Graphic, Color, &Graphic::GetColor, &Graphic::SetColor>(target, to, duration);
}

Tween Tween::Fill(Image& target, float to, float duration)
{
    return Property<Image, float, &Image::FillAmount, &Image::SetFillAmount>(target, to, duration);
}

Tween Tween::AnchorPos(UIRect& target, Vec2 to, float duration)
{
    return Property<UIRect, Vec2, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition>(target, to, duration);
}

Tween Tween::SizeDelta(UIRect& target, Vec2 to, float duration)
{
    // The accessor names are the same as the tween's, but they are members of UIRect; the tween
    // writes the size through SetSizeDelta.
    return Property<UIRect, Vec2, &UIRect::SizeDelta, &UIRect::SetSizeDelta>(target, to, duration);
}

Tween Tween::FieldOfView(Camera& target, float to, float duration)
{
    // fieldOfView is a data member without a getter and setter pair, so Property does not fit and
    // the general To is used with two small lambdas. Like the others, they hold a Ref and do
    // nothing to a camera that is gone.
    Ref<Camera> ref(&target);
    return To(
        target, [ref] { return ref.Get() != nullptr ? ref->fieldOfView : 0.0f; },
        [ref](float fov) {
            if (Camera* camera = ref.Get())
                camera->fieldOfView = fov;
        },
        to, duration);
}

// The owner supplies the world and the handle to kill the tween by. get and set are called without
// a liveness check in these wrappers, so what they capture must live as long as the tween may call
// them, or they must check for themselves, as those in FieldOfView do.
Tween Tween::To(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    return Tween(TweenEngine::MakeCustom(
        owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), 1,
        [get = std::move(get)]() { return TweenEngine::Value { { get(), 0, 0, 0 } }; },
        [set = std::move(set)](const TweenEngine::Value& v) { set(v.v[0]); }, { { to, 0, 0, 0 } }, duration));
}

// Packs the vector into the first two floats, with the count of 2 leaving the others out of play.
Tween Tween::To(Component& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration)
{
    return Tween(TweenEngine::MakeCustom(
        owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), 2,
        [get = std::move(get)]() {
            Vec2 p = get();
            return TweenEngine::Value { { p.x, p.y, 0, 0 } };
        },
        [set = std::move(set)](const TweenEngine::Value& v) { set(Vec2 { v.v[0], v.v[1] }); }, { { to.x, to.y, 0, 0 } },
        duration));
}

// The same scheme with three floats; the fourth is filled with zero.
Tween Tween::To(Component& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration)
{
    return Tween(TweenEngine::MakeCustom(
        owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), 3,
        [get = std::move(get)]() {
            Vec3 p = get();
            return TweenEngine::Value { { p.x, p.y, p.z, 0 } };
        },
        [set = std::move(set)](const TweenEngine::Value& v) { set(Vec3 { v.v[0], v.v[1], v.v[2] }); },
        { { to.x, to.y, to.z, 0 } }, duration));
}

// get, set and the end value must agree on the order red, green, blue, alpha, and the count of 4
// puts all of them in use.
Tween Tween::To(Component& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
    float duration)
{
    return Tween(TweenEngine::MakeCustom(
        owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), 4,
        [get = std::move(get)]() {
            Color c = get();
            return TweenEngine::Value { { c.r, c.g, c.b, c.a } };
        },
        [set = std::move(set)](const TweenEngine::Value& v) { set(Color { v.v[0], v.v[1], v.v[2], v.v[3] }); },
        { { to.r, to.g, to.b, to.a } }, duration));
}

// The tween belongs to the current world and has an empty target handle, so there is no object or
// component to kill it by. A caller who may want to stop it has to keep the returned handle.
Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    World* world = World::Current();
    ENGINE_ASSERT(world != nullptr && "an ownerless tween needs a running world");
    // Covers builds in which the assertion does not stop the program: the result is an inactive
    // tween.
    if (world == nullptr)
        return Tween();
    return Tween(TweenEngine::MakeCustom(
        *world, TweenEngine::TargetKind::None, HandleId {}, 1,
        [get = std::move(get)]() { return TweenEngine::Value { { get(), 0, 0, 0 } }; },
        [set = std::move(set)](const TweenEngine::Value& v) { set(v.v[0]); }, { { to, 0, 0, 0 } }, duration));
}

// The start comes from the caller and is not read from a getter, which is the difference from To.
// Only onValue receives the result, so nothing needs to hold the current value.
Tween Tween::Value(Component& owner, float from, float to, float duration, std::function<void(float)> onValue)
{
    return Tween(TweenEngine::MakeFloat(owner.GetWorld(), TweenEngine::TargetKind::Component, owner.Handle(), from,
        std::move(onValue), to, duration));
}

int Tween::Kill(const Object& target, KillMode mode)
{
    // Find can come back empty, and then there are no tweens to kill and the answer is 0. Killing
    // thus does not have to create an engine.
    TweenEngine* engine = TweenEngine::Find(target.GetWorld());
    return engine != nullptr ? engine->KillByTarget(target.Handle(), mode) : 0;
}

int Tween::Kill(const Component& target, KillMode mode)
{
    // Passes the component's own handle, the one under which the factories above file their
    // component tweens.
    TweenEngine* engine = TweenEngine::Find(target.GetWorld());
    return engine != nullptr ? engine->KillByTarget(target.Handle(), mode) : 0;
}

// Gives the handle back even when the record is gone, so a chain of setters runs through to its
// end without effect. The other setters do the same.
Tween Tween::SetEase(Ease ease) const
{
    if (TweenEngine::Record* r = TweenEngine::Resolve(id))
        r->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    // Stored as whole microseconds, the unit of the record's other times.
    if (TweenEngine::Record* r = TweenEngine::Resolve(id))
        r->delay = TweenEngine::ToMicros(seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (TweenEngine::Record* r = TweenEngine::Resolve(id)) {
        // Brings the count to one of two forms: -5 becomes -1, which stands for endless, and 0
        // becomes 1, while 3 stays 3. Code that reads the record therefore does not meet a count
        // of zero set from here.
        r->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        r->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative() const
{
    if (TweenEngine::Record* r = TweenEngine::Resolve(id))
        r->relative = true;
    return *this;
}

Tween Tween::SetSpeedBased() const
{
    if (TweenEngine::Record* r = TweenEngine::Resolve(id)) {
        // The counterpart of the check in Sequence::Place. Both are needed because the speed
        // setting can be made before the nesting or after it.
        ENGINE_ASSERT(!r->inSequence && "speed-based tweens cannot be nested in a sequence");
        r->speedBased = true;
    }
    return *this;
}

Tween Tween::SetUpdate(TweenTime time) const
{
    if (TweenEngine::Record* r = TweenEngine::Resolve(id)) {
        r->time = time;
        // Has to follow the assignment above: called earlier, Restamp would be given a record that
        // still has the old time source.
        if (TweenEngine* engine = TweenEngine::EngineOf(id))
            engine->Restamp(*r);
    }
    return *this;
}

Tween Tween::SetAutoKill(AutoKill autoKill) const
{
    if (TweenEngine::Record* r = TweenEngine::Resolve(id))
        r->autoKill = autoKill;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    // The record has room for one completion callback, so a second call replaces the first.
    if (TweenEngine::Record* r = TweenEngine::Resolve(id))
        r->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    // Replaces an earlier update callback in the same way; it is kept apart from the completion
    // callback.
    if (TweenEngine::Record* r = TweenEngine::Resolve(id))
        r->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(KillMode mode) const
{
    TweenEngine* engine = TweenEngine::EngineOf(id);
    // The engine's Kill takes a bare slot index. The lookup before it confirms that the slot still
    // belongs to this id, so an old handle cannot end a different tween.
    if (engine != nullptr && engine->Find(id) != nullptr)
        engine->Kill(id.index, mode);
}

void Tween::Complete() const
{
    TweenEngine* engine = TweenEngine::EngineOf(id);
    if (engine == nullptr)
        return;
    TweenEngine::Record* r = engine->Find(id);
    // A nested tween is driven by its timeline, so completing it by itself is ignored; complete
    // the sequence instead.
    if (r == nullptr || r->inSequence)
        return;
    engine->CompleteNow(id.index);
}

void Tween::Pause() const
{
    // Leaves elapsed as it is, so Play can carry on from the same point.
    if (TweenEngine::Record* r = TweenEngine::Resolve(id))
        r->playing = false;
}

void Tween::Play() const
{
    if (TweenEngine::Record* r = TweenEngine::Resolve(id)) {
        // A tween that has completed but was kept does not come back to life here; Restart is the
        // way to run it again.
        if (!r->complete)
            r->playing = true;
    }
}

void Tween::Restart() const
{
    TweenEngine* engine = TweenEngine::EngineOf(id);
    if (engine == nullptr)
        return;
    TweenEngine::Record* r = engine->Find(id);
    // Ignored for a nested tween for the same reason as in Complete.
    if (r == nullptr || r->inSequence)
        return;
    // Comes before the reset below, so the engine still sees how far the tween had run.
    engine->Rewind(id.index);
    // The earlier pointer is not used again after Rewind. If the record is gone by now, the
    // restart ends here.
    r = engine->Find(id);
    if (r == nullptr)
        return;
    r->elapsed = 0;
    r->complete = false;
    r->playing = true;
    // Comes last, so the engine is given the record in its restarted state.
    engine->Restamp(*r);
}

bool Tween::IsActive() const
{
    // Means that the record still exists: a paused tween, or a completed one that was kept, is
    // active too.
    return TweenEngine::Resolve(id) != nullptr;
}

bool Tween::IsPlaying() const
{
    const TweenEngine::Record* r = TweenEngine::Resolve(id);
    // Both parts count, so a completed tween reads as not playing whatever its playing flag says.
    return r != nullptr && r->playing && !r->complete;
}

bool Tween::IsComplete() const
{
    const TweenEngine::Record* r = TweenEngine::Resolve(id);
    // False can also mean that the tween is gone, so this cannot tell one that finished and was
    // removed from one still running.
    return r != nullptr && r->complete;
}

float Tween::Elapsed() const
{
    const TweenEngine::Record* r = TweenEngine::Resolve(id);
    // Converts microseconds to seconds through double: 250000 gives 0.25. A tween that is gone
    // reads 0.
    return r != nullptr ? static_cast<float>(static_cast<double>(r->elapsed) / 1e6) : 0.0f;
}

float Tween::Duration() const
{
    const TweenEngine::Record* r = TweenEngine::Resolve(id);
    // Reports the stored duration alone; the delay and the number of loops are not added.
    return r != nullptr ? static_cast<float>(static_cast<double>(r->duration) / 1e6) : 0.0f;
}

} // namespace engine
