/*
 * Opens the restaurant once and walks the player through four targets in a row, two with the
 * joystick and two with the keys. Each walk starts where the one before it ended, so the order of
 * the rows matters.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "tests/support/RestaurantWorld.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

using testing_support::ScriptedPlayer;

class ScriptedPlayerInRestaurant1 : public testing_support::RestaurantTest { };

struct WalkCase {
    const char* name;
    ScriptedPlayer::Steering steering;
    engine::Vec3 to;
};

TEST_F(ScriptedPlayerInRestaurant1, WalksThePlayerWithTheJoystickAndWithTheKeys)
{
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Person().SeesPlayer());
    const WalkCase cases[] = {
        { "joystick right and up", ScriptedPlayer::Steering::Joystick, { 4, 0, 1 } },
        { "joystick down and left", ScriptedPlayer::Steering::Joystick, { -5, 0, -6 } },
        { "keys right", ScriptedPlayer::Steering::Keys, { 2, 0, -6 } },
        { "keys up and left", ScriptedPlayer::Steering::Keys, { -3, 0, 2 } },
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // "keys right" is a purely sideways walk, x -5 to 2 at z -6, because the leg before it
        // ended there.
        const bool arrived = Person().WalkTo(c.to, 10.0, c.steering, 0.3f);
        const engine::Vec3 at = Person().PlayerPosition();
        EXPECT_TRUE(arrived) << "stopped at (" << at.x << ", " << at.z << ")";
    }
}

} // namespace
