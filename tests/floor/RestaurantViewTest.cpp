#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "floor/player/CharacterMovement.h"
#include "tests/support/RestaurantWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class RestaurantView : public testing_support::RestaurantTest { };

bool IsBodyBlue(engine::OffscreenTarget::Pixel p)
{
    // The body is #2f6fd6, the floor a pale beige.
    return p.b > 170 && p.r < 90 && p.g > 80 && p.g < 140;
}

// A frame drawn headless while the player walks up and to the right: the body is drawn where the player stands, and
// the frame is kept as player-mid-walk.png in the build directory for a person to look at.
TEST_F(RestaurantView, DrawsThePlayerWhereItStandsMidWalk)
{
    ASSERT_TRUE(OpenRestaurant());
    engine::ScriptedInput& script = engine::InputSystem::Of(W()).Script();
    const Vec2 anchor = Person().JoystickAnchor();
    script.Press(0, anchor);
    W().Step();
    script.MoveTo(0, anchor + Vec2 { 90, 90 });
    RunFor(0.6);
    engine::OffscreenTarget target;
    ASSERT_TRUE(target.IsReady());
    target.Draw(W());
    const std::string path = std::string(TIDYTABLES_BINARY_DIR) + "/player-mid-walk.png";
    engine::Status saved = target.SavePng(path);
    EXPECT_TRUE(saved) << saved.ErrorText();

    const engine::Object& player = game::CharacterMovement::Instance->GetObject();
    EXPECT_GT(player.Position().x, 1.0f) << "the player is under way";
    Vec3 behind = player.Position() - player.Forward() * 0.3f;
    const Vec2 at = Person().OnScreen(behind);
    const engine::OffscreenTarget::Pixel p = target.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_TRUE(IsBodyBlue(p)) << "pixel (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ") at " << at.x
                               << ", " << at.y;
    script.Release(0);
    W().Step();
}

} // namespace
