/*
 * Exercises what surrounds the player: the hold ring, footprints, the pet, pointer input, zone
 * volumes and the pond. The tests follow one pattern: build a small world or open the shipped
 * restaurant, move an object or script a pointer, advance game time, then read the component's
 * public state. Nothing reacts until the world steps, so a change of position or input is followed
 * by a step or a run before it is checked. Several tolerances are about one step wide because of
 * that delay.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MetaManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/view/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "floor/player/CharacterMovement.h"
#include "floor/player/MultiTouchJoystick.h"
#include "floor/player/PetFollow.h"
#include "floor/toilets/PlayerActionIntract.h"
#include "floor/player/RingBuffer.h"
#include "floor/player/TouchManager.h"
#include "floor/blocks/ZoneCollider.h"
#include "tests/support/RestaurantWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The hold ring: a trigger sphere of radius 1 at the origin with its two images, and the player's "Player" volume
// 10 units away.
class HoldRing : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Built as a scene is, so the ring wakes with its images set.
        W().BeginBuild();
        engine::Object& ringObject = W().CreateObject("Ring");
        ringObject.AddComponent<engine::SphereCollider>().SetTrigger(true);
        fill = &W().CreateObject("Fill", &ringObject).AddComponent<engine::Image>();
        frame = &W().CreateObject("Frame", &ringObject).AddComponent<engine::Image>();
        ring = &ringObject.AddComponent<game::PlayerActionIntract>();
        ring->fillImage = *fill;
        ring->containerImage = *frame;
        // Both images start opaque so that the zero alpha checked first in the tests can only come
        // from the ring hiding them as it wakes.
        fill->SetAlpha(1.0f);
        frame->SetAlpha(1.0f);
        W().EndBuild();
        // Stores the game time of each completion, so a test can check both how often the ring
        // completed and how long after the entry.
        ring->ActionCompleted.SubscribeForever([&] { completions.push_back(Now()); });
        body = &W().CreateObject("PlayerVolume");
        body->SetTag("Player");
        body->AddComponent<engine::SphereCollider>().SetTrigger(true);
        // The body is moved away before the first step, so physics never sees it overlapping the
        // ring at the origin and no stray entry is recorded.
        body->SetPosition({ 10, 0, 0 });
        W().Step();
    }
    double Now() { return static_cast<double>(W().GameMicros()) / 1e6; }
    // This only sets the position. The ring learns of the overlap at a later physics step, so
    // callers must run the world afterwards.
    void StepIn() { body->SetPosition({ 0, 0, 0 }); }
    void StepOut() { body->SetPosition({ 10, 0, 0 }); }

    game::PlayerActionIntract* ring = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* frame = nullptr;
    engine::Object* body = nullptr;
    std::vector<double> completions;
};

// Follows the ring through its whole life: hidden and deaf to the player, activated, filled,
// completed once, then switched off. The player has to leave and come back after the activation,
// because the test measures from a fresh entry.
TEST_F(HoldRing, FillsInTwoSecondsThenSwitchesItselfOff)
{
    EXPECT_EQ(fill->Alpha(), 0.0f);
    EXPECT_EQ(frame->Alpha(), 0.0f);
    StepIn();
    RunFor(1.0);
    EXPECT_FALSE(ring->IsPlayerInRange()) << "an inactive ring ignores the player";
    StepOut();
    RunFor(0.1);
    ring->Activate();
    // Gives the fade-in time to finish before the alpha is compared with 1.
    RunFor(0.3);
    EXPECT_NEAR(fill->Alpha(), 1.0f, 1e-4f);
    StepIn();
    const double entered = Now();
    RunFor(1.9);
    EXPECT_TRUE(completions.empty());
    // Filling takes 2 s, so 1.9 s gives 1.9 / 2 = 0.95. The tolerance allows for the entry being
    // noticed one step late, which costs about 0.01.
    EXPECT_NEAR(fill->FillAmount(), 0.95f, 0.011f);
    RunFor(0.3);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0] - entered, 2.0f, 0.021f) << "the entry is seen at the next physics step";
    EXPECT_FALSE(ring->GetObject().ActiveSelf());
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_EQ(fill->Alpha(), 0.0f);
    EXPECT_TRUE(ring->IsIntractActive());

    // Activating again fades the images in but leaves the object off: the ring does not react.
    ring->Activate();
    // Leaving first makes the next StepIn a new entry. Without it the body would still be standing
    // in the ring, and the lack of a reaction would prove less.
    StepOut();
    RunFor(0.5);
    StepIn();
    RunFor(3.0);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(ring->GetObject().ActiveSelf());
}

// The fill is lost on exit, but the ring stays active: the second entry fills it again without
// another Activate.
TEST_F(HoldRing, LeavingEarlyEmptiesIt)
{
    ring->disappearImageOnExit = true;
    ring->Activate();
    StepIn();
    RunFor(1.5);
    // 1.5 s of a 2 s hold would be 0.75. The entry is seen a step late, so about 1.48 / 2 = 0.74
    // is expected.
    EXPECT_NEAR(fill->FillAmount(), 0.74f, 0.011f);
    StepOut();
    RunFor(0.3);
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_NEAR(fill->Alpha(), 0.0f, 1e-4f) << "faded out on exit";
    StepIn();
    // Had the first 0.74 been kept, the ring would have completed about half a second into this
    // run.
    RunFor(1.5);
    EXPECT_TRUE(completions.empty()) << "coming back starts from 0";
    // Brings the second stay to 2.1 s, just past the full hold plus the step lost on entry.
    RunFor(0.6);
    EXPECT_EQ(completions.size(), 1u);
}

// Footprints of a walker facing +x (its right is -z), moved 0.03 units a frame.
class Footprints : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        walker = &W().CreateObject("Walker");
        walker->SetEulerAngles({ 0, 90, 0 });
        player = &walker->AddComponent<game::CharacterMovement>();
        prints = &W().CreateObject("Prints").AddComponent<engine::ParticleSystem>();
        steps = &walker->AddComponent<game::RingBuffer>();
        steps->footStepParticle = *prints;
        W().Step();
    }
    void Walk(float units)
    {
        // Moves before each step, so every step sees 0.03 units of travel. The small margin keeps
        // rounding in the running sum from adding an extra step; 3.5 units take 117 steps and end
        // at about 3.51.
        for (float done = 0.0f; done < units - 1e-4f; done += 0.03f) {
            walker->Translate({ 0.03f, 0, 0 });
            W().Step();
        }
    }

    engine::Object* walker = nullptr;
    game::CharacterMovement* player = nullptr;
    engine::ParticleSystem* prints = nullptr;
    game::RingBuffer* steps = nullptr;
};

TEST_F(Footprints, ThreeAndAHalfUnitsLeaveThreePrintsOnAlternateSides)
{
    Walk(3.5f);
    const std::vector<engine::ParticleEmission>& made = prints->RecentEmissions();
    ASSERT_EQ(made.size(), 3u);
    const float expectedZ[] = { -0.5f, 0.5f, -0.5f }; // Right, left, right.
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(made[i].position.z, expectedZ[i], 1e-4f);
        EXPECT_NEAR(made[i].position.x, 1.02f * static_cast<float>(i + 1), 1e-3f);
        // The print takes the walker's heading, a yaw of 90 degrees.
        EXPECT_NEAR(made[i].rotation.EulerAngles().y, 90.0f, 0.01f);
    }
}

// The walker stays in the water for the whole test. Both components then sit on the same object,
// so the second walk shows the home one printing while the plain one remains silent.
TEST_F(Footprints, NoneInWaterExceptAtHome)
{
    player->InWater(true);
    Walk(3.5f);
    EXPECT_EQ(prints->EmittedCount(), 0);

    game::RingBufferHome& home = walker->AddComponent<game::RingBufferHome>();
    engine::ParticleSystem& homePrints = W().CreateObject("HomePrints").AddComponent<engine::ParticleSystem>();
    home.footStepParticle = homePrints;
    W().Step();
    // Prints are due at about 1.02 and 2.04 units of this walk, which makes two.
    Walk(2.5f);
    EXPECT_EQ(homePrints.EmittedCount(), 2);
    EXPECT_EQ(prints->EmittedCount(), 0);
}

// The pet is made 2 units behind... here 6 units from the player on a plain walkable area.
class Pet : public testing_support::WorldTest { };

// Checks the two sides of the one-second wait, then the arrival. Trigger counts are compared
// exactly, so an animation fired again on every frame would fail.
TEST_F(Pet, StandsStillForItsFirstSecondThenRunsToThePlayer)
{
    engine::NavArea& area = W().CreateObject("Floor").AddComponent<engine::NavArea>();
    // 40 cells of 0.5 units make a 20 by 20 floor centred on the origin, which holds both the
    // player at the origin and the pet at x = 6.
    area.origin = { -10, 0, -10 };
    area.cellSize = 0.5f;
    area.width = 40;
    area.depth = 40;
    engine::Object& playerObject = W().CreateObject("Player");
    playerObject.AddComponent<game::CharacterMovement>();
    engine::Object& petObject = W().CreateObject("Pet");
    petObject.SetPosition({ 6, 0, 0 });
    engine::NavAgent& agent = petObject.AddComponent<engine::NavAgent>();
    agent.stoppingDistance = 1.0f;
    engine::Animator& anim = petObject.AddComponent<engine::Animator>();
    game::PetFollow& pet = petObject.AddComponent<game::PetFollow>();
    // Stops just short of the full second, while the agent must still be disabled and the pet
    // unmoved.
    RunFor(0.99);
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_EQ(petObject.Position(), (Vec3 { 6, 0, 0 }));
    EXPECT_EQ(anim.TimesTriggered("Run"), 0);
    RunFor(0.2);
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_TRUE(pet.isWalking);
    EXPECT_EQ(anim.TimesTriggered("Run"), 1);
    EXPECT_LT(petObject.Position().x, 6.0f);
    RunFor(3.0);
    EXPECT_FALSE(pet.isWalking) << "at the player it stands";
    EXPECT_EQ(anim.TimesTriggered("Idle A"), 1);
    // The agent stops 1 unit from its target, so coming from x = 6 towards the player at 0 it ends
    // near x = 1.
    EXPECT_NEAR(petObject.Position().x, 1.0f, 0.1f);
}

// The drag tracker over plain mouse input.
class DragTracker : public testing_support::WorldTest { };

// The drag is measured from an anchor that starts at the press point and creeps after the pointer.
// Screen x drives X and screen y drives Z.
TEST_F(DragTracker, ReadsTheDragInHundredsOfPixelsClampedToOne)
{
    engine::ScriptedInput& script = engine::InputSystem::Of(W()).Script();
    game::TouchManager& touch = *game::TouchManager::Instance();
    int ends = 0;
    touch.MouseUpAction.SubscribeForever([&] { ++ends; });
    script.Press(engine::kMouseLeft, { 500, 500 });
    W().Step();
    EXPECT_FALSE(touch.isMouseUp);
    script.MoveTo(engine::kMouseLeft, { 250, 540 });
    W().Step();
    // The pointer moved -250 px, which is -2.5 in hundreds and is cut to -1.
    EXPECT_FLOAT_EQ(touch.X, -1.0f);
    // 40 px gives 0.4. The tolerance is tight enough to show that the drag is read before the
    // anchor creeps: afterwards it would be about 0.39984.
    EXPECT_NEAR(touch.Z, 0.4f, 1e-4f);
    EXPECT_NEAR(touch.previouseMousePos.x, 500.0f - 0.1f * 250.0f / 252.98f, 1e-3f) << "the anchor creeps 0.1 px";
    script.Release(engine::kMouseLeft);
    W().Step();
    EXPECT_EQ(touch.X, 0.0f);
    EXPECT_EQ(touch.Z, 0.0f);
    EXPECT_TRUE(touch.isMouseUp);
    EXPECT_EQ(ends, 1);
}

// A 200-wide ring anchored at (300, 300) from the screen's bottom-left corner: canvas units are pixels.
class MultiTouch : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The screen settings are static and outlive a world, so they are reset before the test
        // for known pixel sizes, and again after the world is gone so that later tests don't
        // inherit changes.
        engine::Screen::Reset();
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        engine::Screen::Reset();
    }
};

// Two fingers are down at once, and the stick must stay with the one that began inside the ring
// until that finger lifts.
TEST_F(MultiTouch, TracksTheFirstFingerToBeginInsideTheRing)
{
    engine::Object& canvas = W().CreateObject("HUD");
    canvas.AddComponent<engine::Canvas>();
    engine::Object& ringObject = W().CreateObject("Ring", &canvas);
    engine::UIRect& ringRect = engine::UIRect::Of(ringObject);
    // With both anchors on the same corner the rect does not stretch with its parent, so sizeDelta
    // is its actual size.
    ringRect.anchorMin = ringRect.anchorMax = { 0, 0 };
    ringRect.sizeDelta = { 200, 200 };
    ringRect.SetAnchoredPosition({ 300, 300 });
    engine::Image& ring = ringObject.AddComponent<engine::Image>();
    engine::Image& knob = W().CreateObject("Knob", &ringObject).AddComponent<engine::Image>();
    game::MultiTouchJoystick& stick = W().CreateObject("Stick").AddComponent<game::MultiTouchJoystick>();
    stick.joystickBg = ring;
    stick.joystick = knob;
    engine::ScriptedInput& script = engine::InputSystem::Of(W()).Script();
    W().Step();

    script.Press(1, { 900, 900 }); // Outside: not tracked.
    script.Press(2, { 350, 300 });
    W().Step();
    EXPECT_EQ(stick.fingerId, 2);
    // The finger is 350 - 300 = 50 px right of the ring's centre, so the knob sits there at once,
    // although the input vector is still zero.
    EXPECT_EQ(engine::UIRect::Of(knob.GetObject()).AnchoredPosition(), (Vec2 { 50, 0 }));
    EXPECT_EQ(stick.GetInputVector(), (Vec2 { 0, 0 })) << "nothing until the finger moves";
    script.MoveTo(2, { 450, 300 });
    // The other finger slides into the ring after beginning outside it. It must not take over or
    // disturb the reading.
    script.MoveTo(1, { 300, 300 });
    W().Step();
    // The finger is 150 px out, but the knob stops at the ring's radius of 200 / 2 = 100, which
    // reads as full input.
    EXPECT_EQ(engine::UIRect::Of(knob.GetObject()).AnchoredPosition(), (Vec2 { 100, 0 }));
    EXPECT_EQ(stick.GetInputVector(), (Vec2 { 1, 0 }));
    script.Release(2);
    W().Step();
    EXPECT_EQ(stick.fingerId, -1);
    EXPECT_EQ(stick.GetInputVector(), (Vec2 { 0, 0 }));
    EXPECT_FALSE(knob.IsEnabled());
}

// Zone volumes in the shipped restaurant 1: only the player's volumes change the player's zone.
class ZoneVolumes : public testing_support::RestaurantTest { };

// The customer enters a volume twice, once before and once after the player changes zone. The
// second time uses a different zone, so a wrong change can't hide behind a value that was already
// right.
TEST_F(ZoneVolumes, OnlyThePlayerChangesThePlayersZone)
{
    ASSERT_TRUE(OpenRestaurant());
    game::MetaManager& meta = *game::MetaManager::Instance.Get();
    EXPECT_EQ(meta.PlayerCurrentZone, game::ZoneName::Zone1) << "the player starts in zone 1's volume";
    auto makeZone = [&](const char* name, Vec3 at, game::ZoneName zone) {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        // Around (6, 1, -4) this spans x 4.5 to 7.5, y 0 to 2 and z -5.5 to -2.5, so a customer at
        // height 0.5 is well inside.
        box.SetSize({ 3, 2, 3 });
        o.AddComponent<game::ZoneCollider>().currentZone = zone;
    };
    makeZone("Zone3Volume", { 6, 1, -4 }, game::ZoneName::Zone3);
    makeZone("Zone4Volume", { -6, 1, 4 }, game::ZoneName::Zone4);
    engine::Object& customer = W().CreateObject("Customer");
    customer.SetTag("Customer");
    customer.AddComponent<engine::SphereCollider>().SetTrigger(true);
    customer.SetPosition({ 6, 0.5f, -4 });
    // Leaves time for the trigger entry to be delivered; checking straight after the move would
    // pass without testing anything.
    RunFor(0.1);
    EXPECT_EQ(meta.PlayerCurrentZone, game::ZoneName::Zone1) << "a customer in zone 3's volume";
    ASSERT_TRUE(Person().WalkTo({ 6, 0, -4 }, 5.0));
    EXPECT_EQ(meta.PlayerCurrentZone, game::ZoneName::Zone3);
    customer.SetPosition({ -6, 0.5f, 4 });
    RunFor(0.1);
    EXPECT_EQ(meta.PlayerCurrentZone, game::ZoneName::Zone3) << "a customer in zone 4's volume";
}

// Restaurant 1's pond (z 2.5 to 6.5) with dry ground in its middle (z 3.6 to 5.4); the player's body is 0.45 in
// radius and walks north through both along x = 8.5.
class PondCrossing : public testing_support::RestaurantTest { };

// Holds the stick up and watches the swimming flag frame by frame, noting where it flips and the
// longest step in each state.
TEST_F(PondCrossing, ThePlayerSwimsSlowerAndStandsDryOnTheIsland)
{
    ASSERT_TRUE(OpenRestaurant());
    game::CharacterMovement& player = *game::CharacterMovement::Instance.Get();
    ASSERT_TRUE(Person().WalkTo({ 8.5f, 0, 0 }, 5.0));
    EXPECT_FALSE(player.InWater());
    // Up through the pond, recording each change of the swimming flag.
    std::vector<std::string> changes;
    float swimStep = 0.0f;
    float walkStep = 0.0f;
    bool was = player.InWater();
    engine::ScriptedInput& script = engine::InputSystem::Of(W()).Script();
    const Vec2 anchor = Person().JoystickAnchor();
    script.Press(0, anchor);
    W().Step();
    script.MoveTo(0, anchor + Vec2 { 0, 150 });
    for (int frame = 0; frame < 300; ++frame) {
        // Taken before the step, so the difference afterwards is the distance covered in this
        // frame.
        const float z = player.Transform().Position().z;
        W().Step();
        const float step = player.Transform().Position().z - z;
        // The fastest step of each kind (the last ones are cut short by the wall).
        if (player.InWater())
            swimStep = std::max(swimStep, step);
        else
            walkStep = std::max(walkStep, step);
        // Only flips are recorded, with z rounded to the nearest unit, so the expected list does
        // not depend on the exact frame.
        if (player.InWater() != was) {
            was = player.InWater();
            changes.push_back(std::string(was ? "in" : "out") + " at z " + std::to_string(static_cast<int>(z + 0.5f)));
        }
    }
    script.Release(0);
    W().Step();
    // The flag follows the edge of the body, not its centre. It enters at 2.5 - 0.45 = 2.05,
    // reaches the island at 3.6 - 0.45 = 3.15, leaves it at 5.4 + 0.45 = 5.85 and is out at 6.5 +
    // 0.45 = 6.95, which round to 2, 3, 6 and 7.
    const std::vector<std::string> expected { "in at z 2", "out at z 3", "in at z 6", "out at z 7" };
    EXPECT_EQ(changes, expected);
    EXPECT_NEAR(swimStep, walkStep * 0.7f, 1e-4f) << "swimming is 0.7 of the run";
}

} // namespace
