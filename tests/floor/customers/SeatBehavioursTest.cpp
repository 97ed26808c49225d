/*
 * Checks scene behaviours that react to a body entering a trigger volume or to a flag: a door, a
 * hammock, the cashier desk and a tutorial volume. Each test builds its objects by hand, changes
 * one condition, and lets the world run before looking at the angle, flag or record that should
 * follow.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/PlayerPrefsManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "floor/blocks/Block.h"
#include "floor/money/CashierVolumes.h"
#include "floor/customers/SeatBehaviours.h"
#include "tests/support/TestWorld.h"

// The small behaviours around seats and the cashier: the swinging door, the hammock's pendulum, the cashier
// position and the tutorial's front-pile volume.
namespace {

class SeatBehaviours : public testing_support::WorldTest {
protected:
    // The collider makes the object noticeable to trigger volumes, and the tag is what tells one
    // kind of visitor from another.
    engine::Object& Walker(const char* name, const char* tag, engine::Vec3 at)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetTag(tag);
        o.SetPosition(at);
        o.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        return o;
    }
    // Turns an angle given as 0 to 360 into a signed one, so a door swung to 315 reads 315 - 360 =
    // -45.
    float DoorAngle(const engine::Object& leaf)
    {
        const float z = leaf.LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(SeatBehaviours, TheDoorOpensForCustomersAndWorkersNotThePlayerAndShutsAfterTheLast)
{
    engine::Object& frame = W().CreateObject("Door");
    frame.AddComponent<engine::SphereCollider>().SetTrigger(true);
    engine::Object& leaf = W().CreateObject("Leaf", &frame);
    game::Door& door = frame.AddComponent<game::Door>();
    door.movingDoor = engine::Ref<engine::Object>(leaf);
    RunFor(0.1);

    engine::Object& player = Walker("Player", "Player", { 0, 0, 0 });
    RunFor(0.5);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_NEAR(DoorAngle(leaf), 0.0f, 1e-3f);
    // Moved out of the trigger, so the opening that follows is due to the two new visitors alone.
    player.SetPosition({ 20, 0, 0 });

    engine::Object& customer = Walker("Customer", "Customer", { 0, 0, 0 });
    // Carries no tag of its own, so the door must not depend on the Customer tag to open for
    // workers.
    engine::Object& cleaner = Walker("Cleaner", "Untagged", { 0.2f, 0, 0 });
    RunFor(0.5);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(DoorAngle(leaf), -45.0f, 1e-2f);
    // The visitors leave one at a time and in opposite directions, which shows that the door waits
    // for the last one and not for the first exit.
    customer.SetPosition({ 30, 0, 0 });
    RunFor(0.5);
    EXPECT_NEAR(DoorAngle(leaf), -45.0f, 1e-2f) << "still open for the cleaner";
    cleaner.SetPosition({ -30, 0, 0 });
    RunFor(0.5);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_NEAR(DoorAngle(leaf), 0.0f, 1e-2f);
}

TEST_F(SeatBehaviours, TheHammockSwingsOnlyWhileItsBlockIsBusyAndResumesFromItsStartPhase)
{
    engine::Object& spot = W().CreateObject("HammockSpot");
    game::Block& block = spot.AddComponent<game::Block>();
    engine::Object& net = W().CreateObject("Net", &spot);
    game::Pendulum& swing = net.AddComponent<game::Pendulum>();
    swing.maxAngleDeflection = 30.0f;
    swing.speedOfPendulum = 2.0f;
    swing.axis = { 1, 0, 0 };
    swing.pause = true; // As placed in the scene: still until someone lies in it.
    game::HammockAnimation& hammock = spot.AddComponent<game::HammockAnimation>();
    hammock.pend = engine::Ref<game::Pendulum>(swing);
    hammock.block = engine::Ref<game::Block>(block);
    // The same wrap to a signed angle as for the door, since the net swings to both sides of zero.
    auto angle = [&] {
        const float x = net.LocalEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    };

    RunFor(1.0);
    EXPECT_TRUE(swing.pause);
    EXPECT_NEAR(angle(), 0.0f, 1e-3f) << "an empty hammock hangs still";
    block.IsBusy = true;
    RunFor(0.2);
    EXPECT_FALSE(swing.pause);
    // The pendulum notes the time at which it resumes and measures its phase from there. Half a
    // second later the expected angle is about 30 x sin(0.5 x 2) = 25 degrees.
    const float resumedAt = swing.time;
    RunFor(0.5);
    const float t = engine::Time::time();
    EXPECT_NEAR(angle(), 30.0f * std::sin((t - resumedAt) * 2.0f), 0.5f) << "the swing starts from its start phase";
    block.IsBusy = false;
    RunFor(0.3);
    // Read after the pause has taken effect, so any later movement would be a real swing.
    const float held = angle();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(angle(), held) << "paused where it was";
}

TEST_F(SeatBehaviours, TheCashierIsActiveOnceItsBuildingIsBought)
{
    W().CreateObject("Services").AddComponent<game::PlayerPrefsManager>();
    engine::Object& desk = W().CreateObject("FixtureCashDesk");
    desk.AddComponent<game::Block>();
    game::Cashier& cashier = desk.AddComponent<game::Cashier>();
    EXPECT_FALSE(cashier.IsCashierActive());
    // The key contains the desk's object name, and the answer changes without a step in between,
    // so the cashier looks the purchase up when asked.
    prefs->SetInt("Building_FixtureCashDesk_Unlocked", 1);
    EXPECT_TRUE(cashier.IsCashierActive());
}

TEST_F(SeatBehaviours, TheTutorialVolumeCompletesTheStepWhenTheFrontPileTouchesIt)
{
    // In both passes the front pile hides the volume; the flag decides only whether a tutorial
    // step is recorded as well.
    for (const bool completes : { true, false }) {
        SCOPED_TRACE(completes);
        TearDown();
        SetUp();
        engine::Object& volume = W().CreateObject("TutVolume");
        volume.AddComponent<engine::SphereCollider>().SetTrigger(true);
        volume.AddComponent<game::VIPCustomerTutCollider>().completeEventStep = completes;
        Walker("Player", "Player", { 0, 0, 0 });
        RunFor(0.2);
        EXPECT_TRUE(volume.ActiveSelf()) << "the player's body is not the front pile";
        // The player stays where it is, so the pile's arrival is the one change that can hide the
        // volume.
        Walker("FrontStack", "StackFront", { 0, 0, 0 });
        RunFor(0.2);
        EXPECT_FALSE(volume.ActiveSelf());
        int steps = 0;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
            steps += r.kind == engine::AnalyticsKind::TutorialStepCompleted ? 1 : 0;
        EXPECT_EQ(steps, completes ? 1 : 0);
    }
}

} // namespace
