/*
 * Checks the camera's scripted tours, its zoom and rotation toggles and its following of a target,
 * all on the shipped restaurant. A tour test puts objects in the zoom queue, waits for the player
 * to be held, and takes that moment as time zero. It then advances to chosen times and compares
 * the camera position, the player's hold and a text trace written by event handlers.
 * UntilTheStepStarts has to come before RunTo or Record, since both measure from the start time it
 * stores.
 */
#include "floor/player/ZoomManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/blocks/Block.h"
#include "floor/player/CharacterMovement.h"
#include "tests/support/RestaurantWorld.h"
#include "upgrades/UpgradeManager.h"

namespace {

using engine::Vec3;
using game::CharacterMovement;
using game::ZoomManager;

// Restaurant 1 as shipped: the camera starts at (0, 22, -12) over the player at (0, 0, -4). Times are seconds from
// the moment a tour step takes hold of the player (the tour looks at its queue every half second).
class CameraTour : public testing_support::RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        ASSERT_TRUE(OpenRestaurant());
        ASSERT_NE(CharacterMovement::Instance.Get(), nullptr);
        camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // Camera positions are read from the main camera while the tour is driven through the
        // manager, so the two must be the same object for the checks to mean anything.
        ASSERT_EQ(&Zoom().GetObject(), &camera->GetObject()) << "the tour runs on the scene's main camera";
    }

    ZoomManager& Zoom() { return *ZoomManager::Instance(); }
    CharacterMovement& Player() { return *CharacterMovement::Instance.Get(); }
    Vec3 CameraAt() { return camera->Transform().Position(); }
    double Now() { return static_cast<double>(W().GameMicros()) / 1e6; }
    // A bare object with only a position is enough for the camera to visit or follow.
    engine::Object& Sight(const char* name, Vec3 at)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        return o;
    }
    // Runs until the player is held by the tour; the moment it happens is t = 0.
    void UntilTheStepStarts()
    {
        // The queue is polled every half second, so one second is ample. A failed ASSERT here
        // leaves only this helper, not the calling test.
        ASSERT_TRUE(RunUntil(1.0, [&] { return Player().IsHeldBy(game::MovementHold::CameraTour); }));
        start = Now();
    }
    // The target is absolute, so successive calls don't add up their errors: RunTo(0.6) then
    // RunTo(2.5) runs about 1.9 s more. The extra microsecond keeps rounding from stopping a step
    // short.
    void RunTo(double t) { RunFor(start + t - Now() + 1e-6); }
    void Record(const std::string& what) { trace.push_back(what + " at " + std::to_string(Rounded(Now() - start))); }
    // Rounds a non-negative time to hundredths, so 0.4999 becomes 0.5. std::to_string then prints
    // six decimals, which is why the expected entries read like "0.500000".
    static double Rounded(double t) { return static_cast<double>(static_cast<long long>(t * 100.0 + 0.5)) / 100.0; }

    engine::Camera* camera = nullptr;
    double start = 0.0;
    std::vector<std::string> trace;
};

// The default step is 0.5 s out, 1.5 s of stay and 0.5 s back, so the camera arrives at 0.5, the
// object leaves the queue at 2.0 and the player is freed at 2.5.
TEST_F(CameraTour, OneObjectFliesStaysReturnsAndReleasesThePlayerOnArrival)
{
    const Vec3 home = CameraAt();
    Zoom().ZoomEndEvent.SubscribeForever([&] { Record("arrived"); });
    Zoom().ZoomFinishedEvent.SubscribeForever([&] { Record("back"); });
    Zoom().zoomArray.emplace_back(Sight("Sight", { 6, 0, 4 }));
    UntilTheStepStarts();
    RunTo(0.5);
    EXPECT_NEAR(CameraAt().x, 6.0f, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 22.0f, 1e-3f) << "the camera keeps its own height";
    EXPECT_NEAR(CameraAt().z, -14.0f, 1e-3f) << "18 in front of the object";
    RunTo(2.48);
    EXPECT_TRUE(Player().Stop()) << "held through the stay and the return";
    EXPECT_TRUE(Zoom().zoomArray.empty()) << "the head leaves the queue when its stay ends";
    RunTo(2.52);
    EXPECT_FALSE(Player().Stop()) << "released once the camera is back";
    EXPECT_NEAR(CameraAt().x, home.x, 1e-3f);
    EXPECT_NEAR(CameraAt().z, home.z, 1e-3f);
    // Runs well past the end, so an event raised a second time would show up in the trace.
    RunTo(6.0);
    const std::vector<std::string> expected { "arrived at 0.500000", "back at 2.500000" };
    EXPECT_EQ(trace, expected);
}

// The second flight starts where the first stay ends: arrival at 0.5, departure at 2.0, second
// arrival at 2.5, departure at 4.0, and home at 4.5.
TEST_F(CameraTour, TwoObjectsAreVisitedInTurnWithOneReturnAndOneArrivalEventEach)
{
    Zoom().ZoomEndEvent.SubscribeForever([&] { Record("first handler"); });
    Zoom().ZoomFinishedEvent.SubscribeForever([&] { Record("back"); });
    Zoom().zoomArray.emplace_back(Sight("First", { 6, 0, 4 }));
    Zoom().zoomArray.emplace_back(Sight("Second", { -6, 0, 2 }));
    UntilTheStepStarts();
    RunTo(0.6);
    // Added only after the first arrival. The first handler is absent from the second arrival even
    // though it subscribed forever, so arrival handlers last for one arrival and must be added
    // again for the next object.
    Zoom().ZoomEndEvent.SubscribeForever([&] { Record("second handler"); });
    RunTo(2.5);
    EXPECT_NEAR(CameraAt().x, -6.0f, 1e-3f) << "straight from the first object to the second";
    EXPECT_NEAR(CameraAt().z, -16.0f, 1e-3f);
    EXPECT_TRUE(Player().Stop());
    RunTo(8.0);
    const std::vector<std::string> expected { "first handler at 0.500000", "second handler at 2.500000",
        "back at 4.500000" };
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(Player().Stop());
}

// The pause is consumed by the first object: arrival at 0.5, a 5 s stay to 5.5, second arrival at
// 6.0, the normal 1.5 s stay to 7.5, and home at 8.0.
TEST_F(CameraTour, AStaySetForOneObjectAppliesToThatObjectAlone)
{
    Zoom().ZoomEndEvent.SubscribeForever([&] { Record("arrived"); });
    Zoom().ZoomFinishedEvent.SubscribeForever([&] { Record("back"); });
    Zoom().PauseTime = 5.0f;
    Zoom().zoomArray.emplace_back(Sight("Delivery", { 6, 0, 4 }));
    Zoom().zoomArray.emplace_back(Sight("Next", { 0, 0, 6 }));
    UntilTheStepStarts();
    RunTo(0.6);
    // Subscribed again because the handler above is gone once the first arrival has been reported.
    Zoom().ZoomEndEvent.SubscribeForever([&] { Record("arrived"); });
    RunTo(10.0);
    const std::vector<std::string> expected { "arrived at 0.500000", "arrived at 6.000000", "back at 8.000000" };
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(Zoom().PauseTime, 1.5f);
}

TEST_F(CameraTour, ANewStepDuringTheReturnFlightKeepsThePlayerHeldUntilTheWholeTourIsBack)
{
    Zoom().ZoomFinishedEvent.SubscribeForever([&] { Record("back"); });
    Zoom().Duration = 2.0f; // Out in 2 s, stay 1.5 s, back in 2 s: the return lasts from 3.5 to 5.5.
    Zoom().zoomArray.emplace_back(Sight("Far", { 10, 0, 6 }));
    UntilTheStepStarts();
    RunTo(3.6);
    ASSERT_TRUE(Zoom().zoomArray.empty());
    // Queued 0.1 s into the return flight, when the queue is already empty, so it begins a new
    // step instead of extending the first.
    Zoom().zoomArray.emplace_back(Sight("Late", { -6, 0, 2 }));
    RunTo(5.6);
    EXPECT_TRUE(Player().Stop()) << "the first return flight must not release the player during the second step";
    EXPECT_TRUE(trace.empty()) << "nor report the tour over";
    EXPECT_NEAR(CameraAt().x, -6.0f, 1e-3f) << "the camera is at the second object";
    RunTo(10.0);
    // The longer duration applied to the first step alone. The second takes 0.5 + 1.5 + 0.5 = 2.5
    // s from 4.0, giving 6.5; with 2 s flights it would have ended at 9.5.
    const std::vector<std::string> expected { "back at 6.500000" };
    EXPECT_EQ(trace, expected) << "the second step began at the poll at 4.0";
    EXPECT_FALSE(Player().Stop());
}

// Holds on the player are kept per reason, and Stop stays true while one remains. The celebration
// and the drying machine both begin and end inside the tour, and neither may clear the tour's own
// hold.
TEST_F(CameraTour, TheUpgradeCelebrationOrADryingMachineDoesNotEndATourHold)
{
    game::UpgradeManager& upgrades = *Player().GetComponent<game::UpgradeManager>();
    Zoom().PauseTime = 2.5f; // As the player upgrade queues itself: the tour is back at 3.5 s.
    Zoom().zoomArray.emplace_back(Sight("Upgraded", { 2, 0, 0 }));
    UntilTheStepStarts();
    upgrades.IsUpgraded = true;
    Player().CheckIfPlayerUpgraded(); // The upgrade panel closed.
    // The check uses up the flag, so one upgrade is celebrated once.
    EXPECT_FALSE(upgrades.IsUpgraded);
    RunTo(0.2);
    Player().ActiveDryMachine();
    Player().DeactiveDryMachine();
    RunTo(2.1);
    EXPECT_FALSE(Player().IsHeldBy(game::MovementHold::UpgradeCelebration)) << "the celebration is over";
    EXPECT_TRUE(Player().Stop()) << "but the tour still holds the player";
    RunTo(3.52);
    EXPECT_FALSE(Player().Stop());
}

// The camera starts at z -12 with the player at -4, an offset of -8. With the player at (5, 0, 0)
// it should therefore stand at about (5, 22, -8).
TEST_F(CameraTour, TheFollowKeepsTheCamerasStartingOffsetFromThePlayer)
{
    ASSERT_TRUE(Person().WalkTo({ 5, 0, 0 }, 5.0));
    const Vec3 player = Player().Transform().Position();
    EXPECT_NEAR(CameraAt().x - player.x, 0.0f, 1e-3f);
    EXPECT_NEAR(CameraAt().z - player.z, -8.0f, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 22.0f, 1e-3f);
}

// The popup queue waits while a tour is queued, and goes on once the tour's last object has left the queue.
TEST_F(CameraTour, QueuedPanelsOpenAfterABoosterPickupTour)
{
    game::UIManager& hud = *game::UIManager::Instance.Get();
    engine::Object& first = W().CreateObject("FirstPanel");
    engine::Object& second = W().CreateObject("SecondPanel");
    first.SetActive(false);
    second.SetActive(false);
    // Queued ahead of the panels, so the popup queue already finds a tour waiting when they are
    // added.
    Zoom().zoomArray.emplace_back(Sight("BoosterPickup", { 4, 0, 2 }));
    hud.AddToPopupQ(game::Popup(engine::Ref<engine::Object>(first), false, true));
    hud.AddToPopupQ(game::Popup(engine::Ref<engine::Object>(second), false, true));
    UntilTheStepStarts();
    // The object leaves the queue at 2.0, so this is the last moment before the panels may open.
    RunTo(1.9);
    EXPECT_FALSE(first.ActiveSelf()) << "nothing opens under the tour";
    RunTo(4.0);
    EXPECT_TRUE(first.ActiveSelf()) << "the queue goes on once the tour is over";
    // Switching the first panel off stands in for the user closing it, which lets the second one
    // have its turn.
    first.SetActive(false);
    RunTo(6.0);
    EXPECT_TRUE(second.ActiveSelf()) << "and keeps going";
}

// ShowUnlockedArea queues the tour itself, using the block assigned just before. The two checks
// bracket the arrival at 0.5 s.
TEST_F(CameraTour, TheUnlockedNextAreaTourRevealsItsBlockOnArrival)
{
    engine::Object& blockObject = Sight("NextAreaBlockForTourTest", { 8, 0, 6 });
    game::Block& block = blockObject.AddComponent<game::Block>();
    game::GameManager& game = *game::GameManager::Instance.Get();
    game.nextLevelBlock = block;
    game.ShowUnlockedArea();
    UntilTheStepStarts();
    RunTo(0.45);
    EXPECT_FALSE(block.IsBuilderUnlocked());
    RunTo(0.55);
    EXPECT_TRUE(block.IsBuilderUnlocked());
}

// The ignored press comes halfway through the first zoom. Had it counted, the camera would be on
// its way back in by 1.1 s; instead it has completed the move, 12 up and 12.5 back. The third
// press falls outside the second and is accepted.
TEST_F(CameraTour, ZoomToggleIgnoresASecondPressWithinItsSecond)
{
    const Vec3 home = CameraAt();
    Zoom().ToggleZoom();
    RunFor(0.5);
    Zoom().ToggleZoom();
    RunFor(0.6);
    EXPECT_TRUE(Zoom().IsZoomedOut());
    EXPECT_NEAR(CameraAt().y, home.y + 12.0f, 1e-3f);
    EXPECT_NEAR(CameraAt().z, home.z - 12.5f, 1e-3f);
    Zoom().ToggleZoom();
    RunFor(1.1);
    EXPECT_FALSE(Zoom().IsZoomedOut());
    EXPECT_NEAR(CameraAt().y, home.y, 1e-3f);
}

// A hold stops the player's own movement, not the follow. The player is placed 3 units along x
// with z unchanged, so the camera must shift by the same 3.
TEST_F(CameraTour, ZoomOutFollowsThePlayerEvenWhileItIsHeld)
{
    Zoom().ZoomOut();
    RunFor(1.1);
    EXPECT_TRUE(Zoom().IsZoomedOut());
    EXPECT_TRUE(Zoom().TargetChanged);
    Player().StopMovement(true, game::MovementHold::Decoration);
    const Vec3 before = CameraAt();
    Player().Transform().SetPosition({ 3, 0, -4 });
    RunFor(0.1);
    EXPECT_NEAR(CameraAt().x - before.x, 3.0f, 1e-3f);
    Zoom().ZoomIn();
    RunFor(1.1);
    EXPECT_FALSE(Zoom().IsZoomedOut());
    EXPECT_FALSE(Zoom().TargetChanged);
    Player().StopMovement(false, game::MovementHold::Decoration);
}

} // namespace

namespace {

// Drives the zoom through the real button rather than a direct call, then checks that the
// zoomed-out state changes a tour's distance.
TEST_F(CameraTour, TheHudZoomButtonZoomsTheCameraOut)
{
    const Vec3 home = CameraAt();
    ASSERT_TRUE(Person().Tap("HUD/ZoomButton"));
    RunFor(1.1);
    EXPECT_TRUE(Zoom().IsZoomedOut());
    EXPECT_NEAR(CameraAt().y, home.y + 12.0f, 1e-3f);
    // The tour keeps 20 units off while zoomed out.
    Zoom().zoomArray.emplace_back(Sight("Sight", { 0, 0, 4 }));
    UntilTheStepStarts();
    RunTo(0.5);
    // The object is at z 4, so 20 units off is -16; the normal distance of 18 would have given
    // -14.
    EXPECT_NEAR(CameraAt().z, -16.0f, 1e-3f);
}

// The player is held as soon as the target changes and freed inside ResetTargetToPlayer itself,
// before the camera has travelled back.
TEST_F(CameraTour, FollowingAnotherObjectHoldsThePlayerUntilTheCameraComesBack)
{
    engine::Object& investor = Sight("Investor", { 5, 0, 0 });
    Zoom().ChangeTarget(investor);
    EXPECT_TRUE(Player().Stop());
    EXPECT_TRUE(Zoom().doLerp) << "smoothed for a while";
    RunFor(1.6);
    EXPECT_FALSE(Zoom().doLerp) << "back to the scene's setting after 1.5 s";
    investor.SetPosition({ 7, 0, 0 });
    RunFor(0.1);
    // Smoothing has ended by now, so 0.1 s is enough for the camera to match the target's new x
    // exactly.
    EXPECT_NEAR(CameraAt().x, 7.0f, 1e-3f) << "the camera follows the investor while the player is held";
    Zoom().ResetTargetToPlayer();
    EXPECT_FALSE(Player().Stop());
    // The way back gets more time and a looser tolerance than the direct follow above.
    RunFor(3.0);
    EXPECT_NEAR(CameraAt().x, 0.0f, 1e-2f);
}

// The first toggle falls during the flight and stay, and is dropped, not saved for later: the
// camera is still unrotated at 2.6 s, just after the tour's end at 2.5. The same call then works.
TEST_F(CameraTour, TheRotationToggleIsIgnoredDuringATourStep)
{
    Zoom().zoomArray.emplace_back(Sight("Sight", { 3, 0, 3 }));
    UntilTheStepStarts();
    RunTo(0.2);
    Zoom().ToggleRotation();
    RunTo(2.6);
    EXPECT_FALSE(Zoom().IsRotated());
    const float fov = camera->fieldOfView;
    Zoom().ToggleRotation();
    RunFor(1.1);
    EXPECT_TRUE(Zoom().IsRotated());
    EXPECT_NEAR(camera->fieldOfView, 55.0f, 1e-3f);
    // Shows that 55 is a real change and not the field of view the camera already had.
    EXPECT_NE(fov, camera->fieldOfView);
    EXPECT_NEAR(camera->Transform().EulerAngles().y, 130.0f, 0.1f);
}

} // namespace
