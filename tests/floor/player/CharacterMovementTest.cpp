/*
 * Plays the shipped first restaurant with scripted fingers, mouse and keys and checks where the
 * player ends up, which way it faces and which animator flags are set. Input goes from the script
 * through the joystick to InputX and InputZ, and from there, unless the player is held or the area
 * has ended, to the walk, the turn and the pose. Tests also set shared singletons directly, such
 * as MetaManager, StackManager and ShopManager, to bring in boosters, cleaning and skins. Scripted
 * input is felt only when frames run, and a finger stays down until it is released.
 */
#include "floor/player/CharacterMovement.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/input/DynamicJoystick.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/World.h"
#include "engine/ui/IndicatorTarget.h"
#include "floor/player/DirectionIndicator.h"
#include "floor/stacks/FrontStackManager.h"
#include "floor/stacks/Item.h"
#include "floor/stacks/TakerGiver.h"
#include "engine/physics/SphereCollider.h"
#include "floor/stacks/StackManager.h"
#include "live/shop/ShopManager.h"
#include "tests/support/RestaurantWorld.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "upgrades/UpgradeManager.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::CharacterMovement;
using game::MovementHold;

// Restaurant 1 as shipped, the player standing at its start with one finger at hand. The joystick's ring is 300
// pixels wide on the 1080 x 1920 screen, so a finger 150 pixels from where it went down is at full tilt.
class PlayerInRestaurant1 : public testing_support::RestaurantTest {
protected:
    // The base class goes first, since it prepares what OpenRestaurant needs. A fatal failure here
    // makes GoogleTest skip the test body, which is why the accessors below can use the player
    // without a null check.
    void SetUp() override
    {
        RestaurantTest::SetUp();
        ASSERT_TRUE(OpenRestaurant());
        ASSERT_NE(CharacterMovement::Instance.Get(), nullptr);
    }

    CharacterMovement& Player() { return *CharacterMovement::Instance.Get(); }
    engine::Animator& Anim() { return *Player().anim.Get(); }
    Vec3 Where() { return Player().Transform().Position(); }
    engine::ScriptedInput& Script() { return engine::InputSystem::Of(W()).Script(); }
    Vec2 Anchor() { return Person().JoystickAnchor(); }
    // One step is 0.01 s of game time: at 4.1 units a second a frame covers 0.041 units and 100
    // frames cover 4.1.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            W().Step();
    }
    // The finger goes down at the anchor in one frame and moves by the offset in the next.
    void Push(Vec2 offset)
    {
        // The press gets a frame of its own so that the joystick takes the anchor as its centre.
        // The move is only queued when this returns, so the caller has to run frames to see it and
        // must release finger 0 later.
        Script().Press(0, Anchor());
        Frames(1);
        Script().MoveTo(0, Anchor() + offset);
    }
    // Brings the heading into 0 to 360. fmod keeps the sign of its input, so -135 stays -135 and
    // becomes 225 only by the added turn.
    float Yaw()
    {
        float yaw = std::fmod(Player().Transform().EulerAngles().y, 360.0f);
        return yaw < 0.0f ? yaw + 360.0f : yaw;
    }
};

// The input is the offset divided by 150 pixels and limited to a length of 1: 300 pixels give 1,
// 75 give 0.5, and the diagonal 106.066 gives 0.70711 on both axes.
struct DragCase {
    const char* name;
    Vec2 offset;      // Pixels from where the finger went down.
    float inputX;
    float inputZ;
    // Input times speed: 0.5 x 4.1 = 2.05 and 0.70711 x 4.1 = 2.899, so a diagonal walk is no
    // faster than a straight one.
    Vec3 step;        // Units walked over one second at level 1 (4.1 units a second at full tilt).
    float yaw;        // Degrees once turned.
};

TEST_F(PlayerInRestaurant1, AJoystickDragWalksTurnsAndAnimatesThePlayer)
{
    const DragCase cases[] = {
        { "full right", { 300, 0 }, 1, 0, { 4.1f, 0, 0 }, 90 },
        { "full up", { 0, 150 }, 0, 1, { 0, 0, 4.1f }, 0 },
        { "half down", { 0, -75 }, 0, -0.5f, { 0, 0, -2.05f }, 180 },
        { "diagonal left and down", { -106.066f, -106.066f }, -0.70711f, -0.70711f, { -2.899f, 0, -2.899f }, 225 },
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 from = Where();
        Push(c.offset);
        Frames(100);
        EXPECT_NEAR(Player().InputX, c.inputX, 1e-3f);
        EXPECT_NEAR(Player().InputZ, c.inputZ, 1e-3f);
        const Vec3 walked = Where() - from;
        // The tolerance is a little more than one frame's walk of 0.041, which allows for the
        // frame in which the move is first felt.
        EXPECT_NEAR(walked.x, c.step.x, 0.05f) << "walked z " << walked.z;
        EXPECT_NEAR(walked.z, c.step.z, 0.05f) << "walked x " << walked.x;
        EXPECT_NEAR(walked.y, 0.0f, 1e-4f) << "gravity never takes the player below the floor";
        EXPECT_NEAR(Yaw(), c.yaw, 1.0f);
        // The animator gets the squared length of the input plus 0.5: 1.5 at full tilt, 0.25 + 0.5
        // = 0.75 at half.
        EXPECT_NEAR(Anim().GetFloat("WalkSpeed"), c.inputX * c.inputX + c.inputZ * c.inputZ + 0.5f, 1e-3f);
        EXPECT_TRUE(Anim().GetBool("Walk"));
        EXPECT_FALSE(Anim().GetBool("Idle"));
        Script().Release(0);
        Frames(2);
        EXPECT_TRUE(Anim().GetBool("Idle"));
        EXPECT_FALSE(Anim().GetBool("Walk"));
        EXPECT_EQ(Player().speed, 0.0f);
        // Back to the starting place, so that the walks do not add up and bring a later case to a
        // wall. The frame after it lets the move settle before the next case notes its position.
        Player().Transform().SetPosition({ 0, 0, -4 });
        Frames(1);
    }
}

TEST_F(PlayerInRestaurant1, AnInputOfAtMostATenthInLengthSquaredLeavesThePlayerIdle)
{
    const Vec3 from = Where();
    Push({ 7.5f, 7.5f }); // (0.05, 0.05): 0.005 squared.
    Frames(30);
    // Speed is the squared length of the input, not units a second. With the limit at 0.1 the
    // finger must be about 0.316 x 150 = 47 pixels out before the player walks, yet WalkSpeed is
    // written below that too.
    EXPECT_NEAR(Player().speed, 0.005f, 1e-5f);
    EXPECT_NEAR(Anim().GetFloat("WalkSpeed"), 0.505f, 1e-5f);
    EXPECT_TRUE(Anim().GetBool("Idle"));
    EXPECT_EQ(Where(), from);
}

TEST_F(PlayerInRestaurant1, AHeldPlayerStaysPutAtFullTiltAndWalksOnceEveryHolderLetsGo)
{
    const Vec3 from = Where();
    // Holds are kept per holder, so the player is free only when both have let go.
    Player().StopMovement(true, MovementHold::CameraTour);
    Player().StopMovement(true, MovementHold::Decoration);
    // The finger stays down through all the phases, so the walk at the end starts without a new
    // press.
    Push({ 150, 0 });
    Frames(30);
    EXPECT_NEAR(Anim().GetFloat("WalkSpeed"), 1.5f, 1e-5f) << "set before the hold is looked at";
    EXPECT_TRUE(Anim().GetBool("Idle"));
    EXPECT_EQ(Player().speed, 0.0f);
    EXPECT_EQ(Where(), from);

    Player().StopMovement(false, MovementHold::CameraTour);
    Player().StopMovement(false, MovementHold::UpgradeCelebration); // Holds nothing: changes nothing.
    Frames(30);
    EXPECT_TRUE(Player().Stop()) << "the decoration screen still holds the player";
    EXPECT_EQ(Where(), from);

    Player().StopMovement(false, MovementHold::Decoration);
    Frames(30);
    EXPECT_FALSE(Player().Stop());
    // 30 frames at 0.041 come to about 1.2 units.
    EXPECT_GT(Where().x - from.x, 1.0f);
}

TEST_F(PlayerInRestaurant1, WalksAlongAWallItRunsInto)
{
    // The south wall's inner face is at z = -8; the body's radius keeps it 0.45 off.
    Player().Transform().SetPosition({ 0, 0, -7 });
    Push({ 106.066f, -106.066f });
    // Unhindered, 1.5 s would take the player about 4.3 units along both axes, to z = -11.3. The
    // wall takes away the z part and must leave most of the x part.
    Frames(150);
    EXPECT_GT(Where().z, -8.0f) << "the wall stops it";
    EXPECT_LT(Where().z, -7.3f) << "it reached the wall";
    EXPECT_GT(Where().x, 3.0f) << "and slid along it";
}

TEST_F(PlayerInRestaurant1, ArrowKeysWalkThePlayerWhileNoFingerIsDown)
{
    const Vec3 from = Where();
    Person().HoldKey(engine::Key::RightArrow, 1.0);
    // The pause lets the keys ease out. The distance walked meanwhile makes up for the slow start,
    // so the total matches one second at full tilt.
    Person().StandStill(0.5);
    // The keys ease in and out over a third of a second.
    EXPECT_NEAR(Where().x - from.x, 4.1f, 0.2f);
    EXPECT_NEAR(Where().z, from.z, 1e-4f);

    // A finger on the joystick wins over the keys.
    Script().KeyDown(engine::Key::UpArrow);
    // The up arrow is still held, so a zero InputZ shows that the key is ignored and not mixed
    // with the finger.
    Push({ -150, 0 });
    Frames(60);
    EXPECT_NEAR(Player().InputX, -1.0f, 1e-4f);
    EXPECT_NEAR(Player().InputZ, 0.0f, 1e-4f);
    Script().Release(0);
    Script().KeyUp(engine::Key::UpArrow);
    Frames(1);
}

TEST_F(PlayerInRestaurant1, CarryingInFrontOrBoostedChangesTheWalk)
{
    // A burger handed into the player's front pile by a giver rack standing in its volume.
    ASSERT_NE(game::FrontStackManager::Instance.Get(), nullptr);
    game::FrontStackManager& front = *game::FrontStackManager::Instance.Get();
    engine::Object& grill = W().CreateObject("Grill");
    grill.SetTag("Giver");
    // The rack stands exactly where the front pile is, so their volumes overlap and the burger can
    // be handed over once frames run.
    grill.SetPosition(front.GetObject().Position());
    grill.AddComponent<engine::SphereCollider>().SetTrigger(true);
    // The slot is created under the items parent before the rack takes the burger, and matches the
    // capacity of 1.
    engine::Object& slot = W().CreateObject("Slot0", &W().CreateObject("Items", &grill));
    game::TakerGiver& rack = grill.AddComponent<game::TakerGiver>();
    rack.type = game::TakerGiverType::Giver;
    rack.itemsParent = engine::Ref<engine::Object>(*slot.Parent());
    rack.capacity = 1;
    rack.Take(W().CreateObject("Burger").AddComponent<game::Item>());
    Frames(30);
    ASSERT_EQ(front.GetCurrentStackCount(), 1);
    // The giver is removed before the walk, leaving the carried burger as what decides the pose.
    W().Destroy(grill);
    Push({ 150, 0 });
    Frames(5);
    EXPECT_TRUE(Anim().GetBool("FrontCarryRun"));
    EXPECT_FALSE(Anim().GetBool("Walk"));
    Script().Release(0);
    Frames(2);
    EXPECT_TRUE(Anim().GetBool("FrontCarryIdle"));
    EXPECT_FALSE(Anim().GetBool("FrontCarryRun"));

    // Emptied first, so that the booster is tested without a carried item that calls for the
    // carrying pose.
    front.ClearStack();
    game::MetaManager::Instance->PlayerSpeedMultiplier = 1.5f;
    Push({ 150, 0 });
    Frames(5);
    EXPECT_TRUE(Anim().GetBool("SkateRun"));
    Script().Release(0);
    Frames(2);
    EXPECT_TRUE(Anim().GetBool("SkateIdle"));
    EXPECT_FALSE(Anim().GetBool("SkateRun"));
}

// Run speed = speed stat x the larger of the booster factor and (while cleaning) the clean bot's manual factor x
// the worn skin's factor x the player's own. Defaults: stat 3.5 + 0.6 x level; manual factor 0.9 + 0.15 x level.
struct SpeedCase {
    const char* name;
    int speedLevel;
    float booster;
    bool cleaning;
    int cleanBotLevel;
    float skin;
    float own;
    float expected;
};

TEST_F(PlayerInRestaurant1, RunSpeedTakesTheLargerOfBoosterAndCleaningFactorNeverTheirProduct)
{
    // The restaurant's own clean-bot track (a second one would remove itself).
    ASSERT_NE(game::CleanBotUpgradeManager::Instance.Get(), nullptr);
    game::CleanBotUpgradeManager& cleanBot = *game::CleanBotUpgradeManager::Instance.Get();
    game::ShopManager& shop = *game::ShopManager::instance.Get();
    game::ShopItem skin;
    skin.type = game::ShopItemType::Skin;
    skin.version = game::VersionName::Version3;
    // The list holds a copy of the skin, which is why the loop changes its factor through
    // shopItems.back() and not through the local variable.
    shop.shopItems = { skin };
    // The cleaning factor at level 2 is 0.9 + 0.3 = 1.2, so 4.1 x 1.2 = 4.92. Under a 1.5 booster
    // the larger one counts, 4.1 x 1.5 = 6.15, where the product would give 7.38. All together:
    // 4.7 x 1.5 x 1.1 = 7.755, the manual factor of 1.05 being the smaller one.
    const SpeedCase cases[] = {
        { "level 1", 1, 1.0f, false, 1, 1.0f, 1.0f, 4.1f },
        { "level 3", 3, 1.0f, false, 1, 1.0f, 1.0f, 5.3f },
        { "speed booster", 1, 1.5f, false, 1, 1.0f, 1.0f, 6.15f },
        { "cleaning, clean bot level 2", 1, 1.0f, true, 2, 1.0f, 1.0f, 4.92f },
        { "cleaning at 1.2 under a 1.5 booster", 1, 1.5f, true, 2, 1.0f, 1.0f, 6.15f },
        { "clean bot factor unused when not cleaning", 1, 1.0f, false, 5, 1.0f, 1.0f, 4.1f },
        { "fast skin", 1, 1.0f, false, 1, 1.2f, 1.0f, 4.92f },
        { "own factor", 2, 1.0f, false, 1, 1.0f, 2.0f, 9.4f },
        { "all together", 2, 1.5f, true, 1, 1.1f, 1.0f, 7.755f },
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case needs is written afresh and no frame runs, as RunSpeed works from the
        // present values when it is called.
        Player().GetComponent<game::UpgradeManager>()->speedTrack.level = c.speedLevel;
        game::MetaManager::Instance->PlayerSpeedMultiplier = c.booster;
        game::StackManager::Instance()->InCleaningMode = c.cleaning;
        cleanBot.speedTrack.level = c.cleanBotLevel;
        shop.shopItems.back().speedMultiplier = c.skin;
        // The number selects the item whose version is Version3, the one put in the list above.
        prefs->SetInt("SelectedSkin", 3);
        Player().speedMultiplier = c.own;
        EXPECT_NEAR(Player().RunSpeed(), c.expected, 1e-4f);
        EXPECT_NEAR(Player().SwimSpeed(), c.expected * 0.7f, 1e-4f);
    }
}

TEST_F(PlayerInRestaurant1, APopupThatStopsThePlayerFreezesTheFingerUntilItLifts)
{
    game::UIManager& hud = *game::UIManager::Instance.Get();
    engine::Object& panel = W().CreateObject("BlockingPanel");
    panel.SetActive(false);
    Push({ 150, 0 });
    Frames(10);
    hud.AddToPopupQ(game::Popup(engine::Ref<engine::Object>(panel), false, true));
    // The popup is queued first, so the test waits until the HUD has taken it up and reports that
    // the player must stop.
    ASSERT_TRUE(RunUntil(1.0, [&] { return hud.StopPlayerMovement(); }));
    // If this move were felt, the input would turn from (1, 0) to (0, 1).
    Script().MoveTo(0, Anchor() + Vec2 { 0, 150 });
    Frames(20);
    EXPECT_NEAR(Player().InputX, 1.0f, 1e-4f) << "the last direction holds";
    EXPECT_NEAR(Player().InputZ, 0.0f, 1e-4f);
    const Vec3 before = Where();
    Frames(10);
    EXPECT_GT(Where().x, before.x) << "and keeps the player walking";
    Script().Release(0);
    Frames(2);
    EXPECT_EQ(Player().InputX, 0.0f) << "lifting the finger still resets it";
    EXPECT_TRUE(Player().IsPointerUp());

    // A finger that goes down under the popup is felt, but gives no input.
    int touches = 0;
    engine::Joystick& joystick = *game::GameManager::Instance->Joystick.Get();
    // The handler refers to a local variable, so no press may reach the joystick after this test
    // body has ended.
    joystick.OnMouseDownEvent.SubscribeForever([&] { ++touches; });
    Push({ 150, 0 });
    Frames(10);
    EXPECT_EQ(touches, 1);
    // The joystick does register the press, so the pointer counts as down although the input stays
    // at zero.
    EXPECT_FALSE(Player().IsPointerUp());
    EXPECT_EQ(Player().InputX, 0.0f);
    const Vec3 still = Where();
    Frames(10);
    EXPECT_EQ(Where(), still);
    Script().Release(0);
    Frames(1);
}

// Does not build on PlayerInRestaurant1, whose SetUp opens the restaurant: here the remote switch
// has to be set before that happens.
class JoystickChoice : public testing_support::RestaurantTest, public testing::WithParamInterface<bool> { };

TEST_P(JoystickChoice, TheFixedJoystickSwitchPicksTheFloatingJoystickElseTheDynamicOne)
{
    remote->SetValue("B_USE_FIXED_JOYSTICK", GetParam());
    ASSERT_TRUE(OpenRestaurant());
    const game::GameManager& game = *game::GameManager::Instance.Get();
    const engine::Joystick* chosen = game.Joystick.Get();
    ASSERT_NE(chosen, nullptr);
    if (GetParam())
        EXPECT_EQ(chosen, game.floatingJoystick.Get());
    else
        EXPECT_EQ(chosen, game.dynamicJoystick.Get());
    EXPECT_TRUE(chosen->GetObject().ActiveInHierarchy());
    // Being chosen and active is not enough; a real walk shows that the player listens to this
    // joystick.
    ASSERT_TRUE(Person().WalkTo({ 3, 0, -2 }, 5.0)) << "the chosen joystick moves the player";
}

INSTANTIATE_TEST_SUITE_P(Switch, JoystickChoice, testing::Bool(),
    [](const testing::TestParamInfo<bool>& param) { return param.param ? "On" : "Off"; });

} // namespace

namespace {

TEST_F(PlayerInRestaurant1, TheGuideArrowPointsAtTheFirstActiveTargetWhileItIsFarAway)
{
    // Added first and inactive, so the arrow must pass over it to reach the next target in the
    // list.
    engine::Object& hidden = W().CreateObject("HiddenTarget");
    hidden.AddComponent<engine::IndicatorTarget>();
    hidden.SetActive(false);
    engine::Object& shown = W().CreateObject("ShownTarget");
    shown.SetPosition({ 10, 0, -4 });
    Player().AddToTutorialTargets(hidden.GetComponent<engine::IndicatorTarget>());
    Player().AddToTutorialTargets(&shown.AddComponent<engine::IndicatorTarget>());
    // A second target on the same object: destroying that object later has to put both entries out
    // of use.
    Player().AddToTutorialTargets(&shown.AddComponent<engine::IndicatorTarget>());
    RunFor(0.6);
    engine::Object& arrow = Player().directionIndicator->GetObject();
    EXPECT_TRUE(Player().TutTargetFound());
    EXPECT_TRUE(arrow.ActiveSelf());
    // From the start at (0, 0, -4) the target lies 10 units straight along x, which is a heading
    // of 90 degrees.
    EXPECT_NEAR(arrow.EulerAngles().y, 90.0f, 0.5f) << "aimed at the shown target, level";
    EXPECT_NEAR(arrow.EulerAngles().x, 0.0f, 0.5f);

    // Now 4 units away. The target still counts as found; only the arrow is hidden.
    Player().Transform().SetPosition({ 6, 0, -4 });
    RunFor(0.6);
    EXPECT_TRUE(Player().TutTargetFound());
    EXPECT_FALSE(arrow.ActiveSelf()) << "within 5 units the arrow hides";

    // This leaves just the inactive target, so nothing is found any more.
    W().Destroy(shown);
    RunFor(0.6);
    EXPECT_FALSE(Player().TutTargetFound());
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(PlayerInRestaurant1, TheUpgradeCelebrationHoldsThePlayerForTwoSecondsOnlyAfterAPurchase)
{
    game::UpgradeManager& upgrades = *Player().GetComponent<game::UpgradeManager>();
    Player().CheckIfPlayerUpgraded();
    EXPECT_FALSE(Player().Stop()) << "no upgrade bought: nothing happens";
    EXPECT_EQ(Anim().TimesTriggered("Upgrade"), 0);

    upgrades.IsUpgraded = true;
    Player().CheckIfPlayerUpgraded();
    EXPECT_TRUE(Player().Stop());
    // The call uses up the flag, so one purchase gives one celebration.
    EXPECT_FALSE(upgrades.IsUpgraded);
    EXPECT_EQ(Anim().TimesTriggered("Upgrade"), 1);
    EXPECT_EQ(upgrades.upgradeVFX->PlayCount(), 1);
    // The two waits end at 1.98 and 2.02 s, on either side of the 2 s hold.
    RunFor(1.98);
    EXPECT_TRUE(Player().Stop());
    RunFor(0.04);
    EXPECT_FALSE(Player().Stop());
}

TEST_F(PlayerInRestaurant1, TheSoapMachineHoldsThePlayerWhileItComesOut)
{
    game::StackManager& stack = *game::StackManager::Instance();
    engine::Object& machine = *Player().soapMachine.Get();
    Player().ActiveSoapMachine();
    EXPECT_TRUE(Player().Stop());
    EXPECT_TRUE(stack.InCleaningMode);
    EXPECT_TRUE(stack.IsWashingEnabled);
    EXPECT_TRUE(machine.ActiveSelf());
    // Checked at 0.29 and 0.32 s, around a hold of 0.3 s, by the end of which the machine has
    // grown to full scale.
    RunFor(0.29);
    EXPECT_TRUE(Player().Stop());
    RunFor(0.03);
    EXPECT_FALSE(Player().Stop());
    EXPECT_NEAR(machine.LocalScale().x, 1.0f, 1e-4f);
    // A short walk and a release make the player choose an idle pose anew while in cleaning mode.
    Push({ 150, 0 });
    Frames(5);
    Script().Release(0);
    Frames(2);
    EXPECT_TRUE(Anim().GetBool("Idle")) << "cleaning mode stands idle";
    EXPECT_FALSE(Anim().GetBool("FrontCarryIdle"));
    // Putting the machine away takes effect within the call, so no frames are run before the
    // checks.
    Player().DeactiveSoapMachine();
    EXPECT_FALSE(machine.ActiveSelf());
    EXPECT_FALSE(stack.InCleaningMode);
    EXPECT_FALSE(stack.IsWashingEnabled);
}

TEST_F(PlayerInRestaurant1, ACameraLookingStraightDownLeavesOnlyTheSidewaysInput)
{
    // Pitched 90 degrees, the camera's forward has no part along the floor, so the up-down input
    // has no direction to act in.
    engine::Camera::Main()->Transform().SetEulerAngles({ 90, 0, 0 });
    const Vec3 from = Where();
    Push({ 106.066f, 106.066f });
    Frames(50);
    EXPECT_NEAR(Where().z, from.z, 1e-4f);
    // The sideways part keeps its own size and is not stretched to full speed: 0.70711 x 4.1 x 0.5
    // s = 1.45 units, where full tilt would give 2.05.
    EXPECT_NEAR(Where().x - from.x, 0.70711f * 4.1f * 0.5f, 0.03f);
}

TEST_F(PlayerInRestaurant1, TheWornSkinReplacesTheBodyAndTheChosenPetFollows)
{
    engine::Object& skins = *Player().skinParent.Get();
    game::ShopManager& shop = *game::ShopManager::instance.Get();
    // With an empty list there is no model to put on, and InitSkin must then leave the present
    // body alone.
    shop.shopItems.clear();
    ASSERT_EQ(skins.ChildCount(), 1u);
    const std::string worn = skins.Child(0)->Name();
    Player().InitSkin();
    ASSERT_EQ(skins.ChildCount(), 1u);
    EXPECT_EQ(skins.Child(0)->Name(), worn) << "without a skin to wear the body stays";

    game::ShopItem skin;
    skin.version = game::VersionName::Version1;
    skin.model = engine::TemplateRef { "DemoMarker" };
    shop.shopItems.push_back(skin);
    prefs->SetInt("SelectedSkin", 1);
    Player().InitSkin();
    // The step gives the replaced body time to go, so that one child is left when they are
    // counted.
    W().Step();
    ASSERT_EQ(skins.ChildCount(), 1u);
    EXPECT_NE(skins.Child(0)->Name(), worn);

    game::ShopItem pet;
    pet.type = game::ShopItemType::Pet;
    pet.version = game::VersionName::Version2;
    pet.model = engine::TemplateRef { "PetPuppy" };
    shop.shopItems.push_back(pet);
    // Matches the pet's Version2. The skin stays in the list, so the pet has to be picked out from
    // a list of both kinds.
    prefs->SetInt("SelectedPet", 2);
    Player().InitPet();
    engine::Object& spot = *game::GameManager::Instance->petParent.Get();
    ASSERT_EQ(spot.ChildCount(), 1u);
    engine::Object& made = *spot.Child(0);
    // The pet appears 2 units from the player along z, and the check at 0.9 s falls inside its
    // first second of standing still.
    EXPECT_NEAR(made.Position().z, Where().z + 2.0f, 1e-4f);
    RunFor(0.9);
    EXPECT_NEAR(made.Position().z, Where().z + 2.0f, 1e-4f) << "the pet stands for its first second";
    // The player walks away from the pet, so the distance checked at the end can only be reached
    // if the pet has moved.
    ASSERT_TRUE(Person().WalkTo({ 0, 0, -7 }, 5.0));
    RunFor(1.5);
    EXPECT_LT(Vec3::Distance(made.Position(), Where()), 1.6f) << "then it comes after the player";
}

} // namespace

namespace {

TEST_F(PlayerInRestaurant1, AtTheEndOfTheAreaInputChangesNothingButTheWalkSpeed)
{
    game::GameManager::Instance->EndArea = true;
    const Vec3 from = Where();
    Push({ 150, 0 });
    Frames(30);
    EXPECT_EQ(Where(), from);
    // WalkSpeed is written before the end of the area is considered: 1 + 0.5 at full tilt, as for
    // a held player.
    EXPECT_NEAR(Anim().GetFloat("WalkSpeed"), 1.5f, 1e-5f);
    EXPECT_FALSE(Anim().GetBool("Walk")) << "no pose changes";
    EXPECT_FALSE(Player().foam->ActiveSelf());
    Script().Release(0);
    Frames(1);
}

TEST_F(PlayerInRestaurant1, FeverSwapsTheSmokeTrailForTheMoneyTrail)
{
    engine::Object& smoke = Player().smokeTrail->GetObject();
    engine::Object& money = Player().moneyTrail->GetObject();
    EXPECT_TRUE(smoke.ActiveSelf());
    EXPECT_FALSE(money.ActiveSelf());
    // The trails are switched within the call, one on and the other off, so no frame is needed
    // before the checks.
    Player().ActiveMoneyTrail(true);
    EXPECT_FALSE(smoke.ActiveSelf());
    EXPECT_TRUE(money.ActiveSelf());
    Player().ActiveMoneyTrail(false);
    EXPECT_TRUE(smoke.ActiveSelf());
    EXPECT_FALSE(money.ActiveSelf());
}

} // namespace

namespace {

TEST_F(PlayerInRestaurant1, AMouseDragWorksTheJoystickAsAFingerDoes)
{
    const Vec3 from = Where();
    // The left button takes the place of the finger's number; the order is the same, with the
    // press in one frame and the move in the next.
    Script().Press(engine::kMouseLeft, Anchor());
    Frames(1);
    Script().MoveTo(engine::kMouseLeft, Anchor() + Vec2 { 0, -150 });
    Frames(50);
    // Half a second at full tilt: 0.5 x 4.1 = 2.05 units towards negative z.
    EXPECT_NEAR(Where().z - from.z, -2.05f, 0.05f);
    Script().Release(engine::kMouseLeft);
    Frames(2);
    EXPECT_TRUE(Player().IsPointerUp());
}

} // namespace
