/*
 * Plays the game through the world's scripted input: presses, moves, keys and taps are handed to
 * the script, and the world is stepped a frame at a time so the game can react. Walking is a
 * feedback loop that reads the drawn position, works out the remaining way along the screen's
 * axes, corrects the finger or keys and runs one frame. The finger flag and the key array remember
 * what walking and dragging hold down, so each of those calls ends by letting go. Time limits
 * count game time, so the speed of the machine does not change a result.
 */
#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/view/Screen.h"
#include "engine/view/TopDownView.h"

namespace testing_support {

namespace {

constexpr engine::PointerId kFinger = 0;
// Turns one frame's movement into a speed in WalkTo, so it has to equal the world's fixed step;
// otherwise the keys would be let go too early or too late.
constexpr double kStepSeconds = 0.01;
constexpr float kGuessedRingRadius = 100.0f; // Pixels, before the ring has been seen.
constexpr float kPushShare = 0.9f;           // Of the ring's radius: the ring stays put under the finger.
constexpr float kSlowDownDistance = 1.0f;    // Units from the target within which the finger eases off.
// Floor for the eased push: 0.25 units from the target the finger still pushes 0.35 of the way,
// not 0.25.
constexpr float kLeastPush = 0.35f;
// Keys ease in and out over a third of a second, so a walker running at v stops about v / 6 units after letting go.
constexpr float kKeyStopFactor = 1.0f / 6.0f;
// The order is shared with keysDown and with the indices WalkTo uses: 0 left, 1 right, 2 up, 3
// down.
constexpr engine::Key kKeys[4]
    = { engine::Key::LeftArrow, engine::Key::RightArrow, engine::Key::UpArrow, engine::Key::DownArrow };

double Seconds(const engine::World& world)
{
    return static_cast<double>(world.GameMicros()) / 1e6;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(engine::World& w, std::string path)
    : world(w)
    , playerPath(std::move(path))
{
}

engine::ScriptedInput& ScriptedPlayer::Script() const
{
    return engine::InputSystem::Of(world).Script();
}

engine::Object* ScriptedPlayer::Player() const
{
    // Looked up on every call instead of kept, so a scene switch leaves no stale pointer behind.
    return world.FindByName(playerPath);
}

void ScriptedPlayer::Frame()
{
    world.Step();
}

// Seeing.

bool ScriptedPlayer::SeesPlayer() const
{
    const engine::Object* player = Player();
    return player != nullptr && player->ActiveInHierarchy();
}

engine::Vec3 ScriptedPlayer::PlayerPosition() const
{
    const engine::Object* player = Player();
    // The origin is also a real place to stand; SeesPlayer tells the two cases apart.
    if (player == nullptr || !player->ActiveInHierarchy())
        return {};
    engine::Vec3 p = player->Position();
    p.y = 0.0f;
    return p;
}

engine::Vec2 ScriptedPlayer::OnScreen(engine::Vec3 point) const
{
    return engine::TopDownView::Main(world).WorldToScreen(point);
}

engine::Vec2 ScriptedPlayer::ScreenWay(engine::Vec3 point) const
{
    const engine::TopDownView view = engine::TopDownView::Main(world);
    engine::Vec3 way = point - PlayerPosition();
    // A point given with a height is steered to by its ground spot alone, since PlayerPosition is
    // flattened too.
    way.y = 0.0f;
    return { engine::Vec3::Dot(way, view.ScreenRight()), engine::Vec3::Dot(way, view.ScreenUp()) };
}

bool ScriptedPlayer::IsShown(std::string_view path) const
{
    const engine::Object* o = world.FindByName(path);
    return o != nullptr && o->ActiveInHierarchy();
}

std::string ScriptedPlayer::TextOf(std::string_view path) const
{
    const engine::Object* o = world.FindByName(path);
    if (o == nullptr || !o->ActiveInHierarchy())
        return {};
    const engine::Text* text = o->GetComponent<engine::Text>();
    return text != nullptr && text->IsActiveAndEnabled() ? text->GetText() : std::string {};
}

engine::Vec2 ScriptedPlayer::JoystickAnchor() const
{
    return { static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.15f };
}

float ScriptedPlayer::RingRadiusPixels() const
{
    // The ring is drawn where the finger went down; its size on screen is what a thumb feels.
    engine::UISystem& ui = engine::UISystem::Of(world);
    // Goes from the finger to the object it pressed, then up to the joystick that owns it. If any
    // link is missing, the guessed radius stands in.
    const engine::Object* pressed = ui.PressedBy(kFinger);
    const engine::Joystick* joystick = pressed != nullptr ? pressed->GetComponentInParent<engine::Joystick>() : nullptr;
    const engine::UIRect* ring = joystick != nullptr ? joystick->background.Get() : nullptr;
    if (ring == nullptr)
        return kGuessedRingRadius;
    const engine::Rect2 bounds = ring->ScreenCorners(ui.View()).Bounds();
    // Half the shorter side, so a 300 x 260 pixel ring gives 130. A ring of one pixel or less
    // falls back to the guess, as it would leave the finger almost no push.
    const float radius = std::min(bounds.size.x, bounds.size.y) * 0.5f;
    return radius > 1.0f ? radius : kGuessedRingRadius;
}

// Doing.

void ScriptedPlayer::LiftFinger()
{
    if (!isFingerDown)
        return;
    Script().Release(kFinger);
    isFingerDown = false;
}

void ScriptedPlayer::SetKey(engine::Key key, bool isDown)
{
    for (int i = 0; i < 4; ++i) {
        // Only changes reach the script, so WalkTo can call this every frame without repeating a
        // key press. Keys outside kKeys are ignored.
        if (kKeys[i] != key || keysDown[i] == isDown)
            continue;
        keysDown[i] = isDown;
        if (isDown)
            Script().KeyDown(key);
        else
            Script().KeyUp(key);
    }
}

void ScriptedPlayer::ReleaseKeys()
{
    for (engine::Key key : kKeys)
        SetKey(key, false);
}

bool ScriptedPlayer::WaitForRest(double seconds)
{
    const double end = Seconds(world) + seconds;
    engine::Vec3 last = PlayerPosition();
    int stillFrames = 0;
    while (Seconds(world) < end) {
        Frame();
        const engine::Vec3 now = PlayerPosition();
        stillFrames = engine::Vec3::Distance(now, last) < 1e-4f ? stillFrames + 1 : 0;
        last = now;
        // Three still frames in a row are needed, because a single one could fall in a moment's
        // halt. A hidden player reads as the origin each time and so counts as resting.
        if (stillFrames >= 3)
            return true;
    }
    return false;
}

bool ScriptedPlayer::WalkTo(engine::Vec3 point, double timeoutSeconds, Steering steering, float tolerance)
{
    const double end = Seconds(world) + timeoutSeconds;
    const engine::Vec2 anchor = JoystickAnchor();
    engine::Vec3 last = PlayerPosition();
    bool arrived = false;
    while (Seconds(world) < end) {
        const engine::Vec2 way = ScreenWay(point);
        const float distance = way.Length();
        const engine::Vec3 now = PlayerPosition();
        const engine::Vec3 velocity = (now - last) / static_cast<float>(kStepSeconds);
        last = now;
        if (steering == Steering::Joystick) {
            if (distance <= tolerance) {
                arrived = true;
                break;
            }
            if (!isFingerDown) {
                Script().Press(kFinger, anchor);
                isFingerDown = true;
                // The press gets a frame to itself, so the ring can be found and measured before
                // the first push.
                Frame();
                continue;
            }
            // Full push from 1 unit away, then in proportion: at 0.5 units with a 100 pixel ring
            // the finger sits 100 * 0.9 * 0.5 = 45 pixels from the anchor. The division by
            // distance below cannot hit zero, because a distance within tolerance has already left
            // the loop.
            const float push = distance < kSlowDownDistance ? std::max(kLeastPush, distance / kSlowDownDistance) : 1.0f;
            Script().MoveTo(kFinger, anchor + way / distance * (RingRadiusPixels() * kPushShare * push));
        } else {
            const engine::TopDownView view = engine::TopDownView::Main(world);
            const engine::Vec2 speedOnScreen { engine::Vec3::Dot(velocity, view.ScreenRight()),
                engine::Vec3::Dot(velocity, view.ScreenUp()) };
            const bool anyKey = keysDown[0] || keysDown[1] || keysDown[2] || keysDown[3];
            // Being close is not enough while a key is held, since the walker could still be
            // driven past the point.
            if (distance <= tolerance && !anyKey) {
                arrived = true;
                break;
            }
            // Per screen axis: hold the key toward the target until the walker would coast the rest of the way.
            const float axes[2] = { way.x, way.y };
            const float speeds[2] = { speedOnScreen.x, speedOnScreen.y };
            for (int axis = 0; axis < 2; ++axis) {
                // At 6 units per second the walker coasts about 1 unit, so with a tolerance of 0.2
                // the key is held while more than 1.1 units are left. If it stops short, its speed
                // drops, the stopping distance shrinks and the key goes down again.
                const float stopping = std::fabs(speeds[axis]) * kKeyStopFactor;
                const float left = axes[axis];
                const engine::Key toward = axis == 0 ? (left > 0 ? kKeys[1] : kKeys[0]) : (left > 0 ? kKeys[2] : kKeys[3]);
                const engine::Key away = axis == 0 ? (left > 0 ? kKeys[0] : kKeys[1]) : (left > 0 ? kKeys[3] : kKeys[2]);
                // After an overshoot the two keys swap roles; releasing first keeps opposite keys
                // from being held together.
                SetKey(away, false);
                SetKey(toward, std::fabs(left) > stopping + tolerance * 0.5f);
            }
        }
        Frame();
    }
    LiftFinger();
    ReleaseKeys();
    // Lets the game read the release before rest is measured.
    Frame();
    (void)WaitForRest(1.0);
    // Checked again after coasting, with twice the tolerance (0.4 by default) to allow for the
    // slide. A walk that ran out of time fails even if it comes to rest nearby.
    return arrived && ScreenWay(point).Length() <= tolerance * 2.0f;
}

void ScriptedPlayer::StandStill(double seconds)
{
    LiftFinger();
    ReleaseKeys();
    const double end = Seconds(world) + seconds;
    // The small slack absorbs rounding in the double sum, which could otherwise cost one extra
    // frame.
    while (Seconds(world) < end - 1e-9)
        Frame();
}

void ScriptedPlayer::HoldKey(engine::Key key, double seconds)
{
    // Goes straight to the script because SetKey passes on the arrow keys only. keysDown therefore
    // does not know of this key, and it must be released here.
    Script().KeyDown(key);
    const double end = Seconds(world) + seconds;
    while (Seconds(world) < end - 1e-9)
        Frame();
    Script().KeyUp(key);
    Frame();
}

void ScriptedPlayer::DragJoystick(engine::Vec2 screenDirection, double seconds)
{
    const engine::Vec2 anchor = JoystickAnchor();
    // A finger still down is lifted first, so the press starts a new touch at the anchor.
    LiftFinger();
    Script().Press(kFinger, anchor);
    isFingerDown = true;
    Frame();
    Script().MoveTo(kFinger, anchor + screenDirection);
    const double end = Seconds(world) + seconds;
    while (Seconds(world) < end - 1e-9)
        Frame();
    LiftFinger();
    Frame();
}

bool ScriptedPlayer::Tap(std::string_view buttonPath)
{
    const engine::Object* o = world.FindByName(buttonPath);
    if (o == nullptr || !o->ActiveInHierarchy())
        return false;
    const engine::Selectable* control = o->GetComponent<engine::Selectable>();
    if (control == nullptr || !control->IsActiveAndEnabled() || !control->IsInteractable())
        return false;
    engine::UISystem& ui = engine::UISystem::Of(world);
    // Brings the rectangles up to date before the button's centre is read from them.
    ui.Layout();
    const engine::UIRect* rect = o->GetComponent<engine::UIRect>();
    if (rect == nullptr)
        return false;
    // True means the tap was made, not that the control acted on it.
    TapAt(rect->ScreenCorners(ui.View()).Center());
    return true;
}

bool ScriptedPlayer::TapText(std::string_view shownText)
{
    engine::UISystem& ui = engine::UISystem::Of(world);
    ui.Layout();
    // Canvases and their elements come in drawing order, so the last label that matches is the one on top.
    const engine::UIRect* topmost = nullptr;
    std::vector<engine::Object*> elements;
    for (engine::Canvas* canvas : ui.Canvases()) {
        elements.clear();
        engine::UISystem::CollectElements(*canvas, elements);
        for (const engine::Object* element : elements) {
            const engine::Text* text = element->GetComponent<engine::Text>();
            // No early exit: each later match replaces the one before, which is how the top label
            // wins.
            if (text != nullptr && text->IsActiveAndEnabled() && text->GetText() == shownText)
                topmost = element->GetComponent<engine::UIRect>();
        }
    }
    if (topmost == nullptr)
        return false;
    TapAt(topmost->ScreenCorners(ui.View()).Center());
    return true;
}

void ScriptedPlayer::TapAt(engine::Vec2 screenPoint)
{
    // Uses a second pointer, so a tap is never mistaken for the joystick finger.
    Script().Tap(screenPoint, kFinger + 1);
    while (!Script().IsIdle())
        Frame();
    Frame();
}

void ScriptedPlayer::LeaveTheGameFor(double seconds)
{
    // Letting go before the pause clears the held state, so the player returns with nothing
    // pressed and the next walk starts with a fresh touch.
    LiftFinger();
    ReleaseKeys();
    world.SetPaused(true);
    // The game does not run while it is away, but the phone's clock goes on.
    engine::Clock::Advance(seconds);
    world.SetPaused(false);
    Frame();
}

} // namespace testing_support
