#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"

namespace engine {
class Object;
class ScriptedInput;
class World;
} // namespace engine

namespace testing_support {

// A person at the controls of a running world, for end-to-end tests. It only does what a player does: it drags the
// on-screen joystick with one finger, holds keys and taps what is shown on screen, frame by frame through the world's
// scripted input; and it only reads what a player sees: where the player's body is drawn, which texts and buttons
// are on screen. It never writes game state. Every call runs the world (one fixed step per frame) until it is done.
//
//     testing_support::ScriptedPlayer person(W());
//     ASSERT_TRUE(person.WalkTo({ 3, 0, 2 }, 5.0)) << "stuck at " << person.PlayerPosition();
//     person.StandStill(1.0);
//     EXPECT_TRUE(person.Tap("HUD/UpgradeButton"));
class ScriptedPlayer final {
public:
    enum class Steering {
        Joystick, // One finger on the joystick, pushed toward the target (how a phone is played).
        Keys,     // Arrow keys held toward the target, as on the desktop (needs the scene's keyboard reader).
    };

    // `playerPath`: the name (or path) of the player's object, whose drawn position is read.
    explicit ScriptedPlayer(engine::World& world, std::string playerPath = "Player");

    // Steers the player until it stands within `tolerance` units (on the ground) of the point, then lets go and waits
    // for it to come to rest. False when it is not there within `timeoutSeconds` of game time (the finger is lifted
    // and the keys released either way).
    bool WalkTo(engine::Vec3 point, double timeoutSeconds, Steering steering = Steering::Joystick,
        float tolerance = 0.2f);
    // Touches nothing for that long.
    void StandStill(double seconds);
    // Holds one key down for that long, then lets it go.
    void HoldKey(engine::Key key, double seconds);
    // Puts a finger down on the lower middle of the screen, pushes it `screenDirection` (pixels; up is +y) away and
    // holds it there for that long, then lifts it.
    void DragJoystick(engine::Vec2 screenDirection, double seconds);
    // Taps the middle of a button (or another control: a toggle, a dropdown) that is shown and can be pressed. False
    // (and nothing tapped) otherwise.
    bool Tap(std::string_view buttonPath);
    // Taps the middle of the topmost shown label that reads exactly `shownText` (an option of an open list, a word
    // beside a control); whatever lies under it takes the tap, as under a finger. False (and nothing tapped) when no
    // shown label reads so.
    bool TapText(std::string_view shownText);
    // Switches to another app (the game goes to the background, as the home button does) and stays away for that
    // long of the phone's time; then comes back to the game and waits one frame.
    void LeaveTheGameFor(double seconds);

    // What a person sees.
    bool SeesPlayer() const;
    // The ground point where the player's body is drawn (the origin when it is not shown).
    engine::Vec3 PlayerPosition() const;
    // Where a world point is drawn on the screen, pixels from the bottom-left.
    engine::Vec2 OnScreen(engine::Vec3 world) const;
    bool IsShown(std::string_view path) const;
    // The text of a shown label; empty when it is not shown.
    std::string TextOf(std::string_view path) const;

    // The lower-middle screen point where the finger goes down.
    engine::Vec2 JoystickAnchor() const;

private:
    engine::ScriptedInput& Script() const;
    engine::Object* Player() const;
    void Frame();
    // The player's way to the point as the screen shows it: right and up, in world units.
    engine::Vec2 ScreenWay(engine::Vec3 point) const;
    void SetKey(engine::Key key, bool isDown);
    // The joystick ring's radius on screen, read once the finger is down; a guess before.
    float RingRadiusPixels() const;
    void LiftFinger();
    // One tap at a screen point, then a frame for what it opened or closed to show.
    void TapAt(engine::Vec2 screenPoint);
    void ReleaseKeys();
    bool WaitForRest(double seconds);

    engine::World& world;
    std::string playerPath;
    bool isFingerDown = false;
    bool keysDown[4] = { false, false, false, false }; // Left, right, up, down.
};

} // namespace testing_support
