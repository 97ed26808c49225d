/*
 * Drives the game's hub through star grants, first visits and remote tuning, then checks the save,
 * the analytics and the HUD. Each case prepares the save and remote values, makes a hub, and
 * either steps the world itself or takes one already started. Stars go in through
 * IncreaseAreaProgress, which saves them and can unlock the next restaurant, raise the player
 * level, show the map hint or report the end of the game. Start-up work waits for the remote
 * values and the SDK, so some cases swap in services that become ready only on Initialize.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "engine/camera/Camera.h"
#include "engine/services/Services.h"
#include "engine/input/DynamicJoystick.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/scene/Object.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "floor/blocks/Block.h"
#include "floor/player/ZoomManager.h"
#include "tests/support/HubFixture.h"

namespace {

using game::RestaurantName;

class GameManagerProgress : public core_tests::HubTest {
protected:
    // The analytics sent so far, one line each: kind, name and parameters (without gameplay ids).
    std::vector<std::string> Events() const
    {
        // A record without a name gives its kind first and then the parameters, as in
        // "level_started level=1"; a named one gives "design NewRestaurantStarted
        // dimension1=Restaurant2".
        std::vector<std::string> out;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            std::string line(engine::AnalyticsKindName(r.kind));
            if (!r.name.empty())
                line.append(" ").append(r.name);
            for (const engine::AnalyticsParameter& p : r.parameters) {
                if (p.key != "gameplay_id")
                    line.append(" ").append(p.key).append("=").append(p.value);
            }
            out.push_back(line);
        }
        return out;
    }

    // The index counts from zero, so 2 means Restaurant3. Set it before making the hub, which
    // copies the current restaurant as it is created.
    void InRestaurant(int levelIndex) { prefs->SetInt("CurrentLevelIndex", levelIndex); }
};

// The area and its clean-up state are there as soon as the hub is made, but the restaurant is
// marked as started only in the first step. Code that needs to know whether this is a first visit
// can still tell before then.
TEST_F(GameManagerProgress, CopiesTheCurrentRestaurantAndMarksItEntered)
{
    InRestaurant(2);
    prefs->SetInt("Restaurant3_Z1_Done", 1);
    game::GameManager& hub = MakeHub();
    EXPECT_EQ(hub.CurrentArea, RestaurantName::Restaurant3);
    EXPECT_TRUE(hub.CurrentAreaDirtyIsDone);
    EXPECT_FALSE(Saves().GetRestaurantStarted(RestaurantName::Restaurant3));
    W().Step();
    EXPECT_TRUE(Saves().GetRestaurantStarted(RestaurantName::Restaurant3));
}

TEST_F(GameManagerProgress, SecondHubInTheSceneStaysWithoutTheInstance)
{
    game::GameManager& first = MakeHub();
    game::GameManager& second = W().CreateObject("SecondHub").AddComponent<game::GameManager>();
    // Reads as null once its component is destroyed, so it can show after the step that the second
    // hub is still alive.
    const engine::Ref<game::GameManager> secondRef(second);
    W().Step();
    EXPECT_TRUE(game::GameManager::Instance.Is(&first));
    EXPECT_FALSE(secondRef.IsNull());
}

TEST_F(GameManagerProgress, TuningIsAppliedOnlyOnceTheRemoteValuesAreIn)
{
    // These remote values never become ready by themselves; only the Initialize call below makes
    // them so.
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Never);
    engine::Services::Install(remote.get());
    remote->SetValue("B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION", true);
    remote->SetValue("S_LEVEL_SYSTEM_JSON", R"({"rest1": {"required_xp": [5, 7, 8]}})");
    // 180 of 200 stars is past the 85 % share, so restaurant 2 must unlock as soon as the check
    // runs, and its staying locked proves that the check has not run.
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant1, 180);
    game::GameManager& hub = StartedHub();
    RunFor(1.0);
    EXPECT_EQ(hub.nextRequiredStars, 0);
    EXPECT_FALSE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant2));

    // Both effects are expected straight after this call, with no world step between. The target
    // is 12, the sum of the first two entries, 5 and 7.
    remote->Initialize();
    EXPECT_EQ(hub.nextRequiredStars, 12);
    EXPECT_TRUE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant2));
}

TEST_F(GameManagerProgress, StarsPastTheShareUnlockTheNextRestaurant)
{
    game::GameManager& hub = StartedHub();
    // Fixes the maximum at 200, which puts the 85 % share at 170 stars. The share must be
    // exceeded: 170 leaves restaurant 2 locked and 171 opens it.
    Saves().areasMaxProgress[0] = 200;
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant1, 160);
    hub.IncreaseAreaProgress(10);
    EXPECT_EQ(hub.CurrentAreaProgress(), 170);
    EXPECT_EQ(prefs->GetInt("Restaurant1_CUP", 0), 170);
    EXPECT_FALSE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant2)) << "85 % of 200 is not past the share";
    hub.IncreaseAreaProgress(1);
    EXPECT_TRUE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant2));
    EXPECT_FALSE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant3));
}

TEST_F(GameManagerProgress, UnlockShareFollowsTheRemoteValue)
{
    // The remote value is a whole percentage, while NextAreaUnlockPercent returns a fraction, 0.5
    // here. Half of 200 is 100, so 101 stars are just past it.
    remote->SetValue("I_PROGRESS_TO_UNLOCK_NEXT_RESTAURANT", 50);
    game::GameManager& hub = StartedHub();
    EXPECT_FLOAT_EQ(hub.NextAreaUnlockPercent(), 0.5f);
    hub.IncreaseAreaProgress(101);
    EXPECT_TRUE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant2));
}

// The check looks at the saved stars of restaurants other than the current one, so the progress
// must be in the save before the hub starts.
TEST_F(GameManagerProgress, CheckUnlocksEveryRestaurantPastTheShareOfItsPredecessor)
{
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant2, 213); // 85 % of 250 is 212.5.
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant3, 212);
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant5, 250);
    // The last restaurant is full but has no successor, so the check must cope with the end of the
    // list.
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant6, 250);
    StartedHub(); // The check runs at start, the remote store being ready.
    EXPECT_TRUE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant3));
    EXPECT_FALSE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant4));
    EXPECT_TRUE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant6));
}

TEST_F(GameManagerProgress, LastRestaurantPassingTheShareUnlocksNothing)
{
    InRestaurant(4);
    game::GameManager& hub = StartedHub();
    // Moves the running hub to the last restaurant, where a full grant is saved but there is
    // nothing to unlock.
    hub.CurrentArea = RestaurantName::Restaurant6;
    hub.IncreaseAreaProgress(250);
    EXPECT_EQ(Saves().GetRestaurantCurrentProgress(RestaurantName::Restaurant6), 250);
    for (RestaurantName r : { RestaurantName::Restaurant2, RestaurantName::Restaurant3, RestaurantName::Restaurant4,
             RestaurantName::Restaurant5, RestaurantName::Restaurant6 })
        EXPECT_FALSE(Saves().GetRestaurantUnlocked(r)) << game::MemberName(r);
    // The same grant one restaurant earlier does unlock restaurant 6, so the silence above comes
    // from the missing successor and not from too few stars.
    hub.CurrentArea = RestaurantName::Restaurant5;
    hub.IncreaseAreaProgress(250);
    EXPECT_TRUE(Saves().GetRestaurantUnlocked(RestaurantName::Restaurant6));
}

TEST_F(GameManagerProgress, FullRestaurant1ShowsTheMapHintThreeSecondsLaterOnce)
{
    game::GameManager& hub = StartedHub();
    engine::Object& box = *Hud().mapTutBox.Get();
    // 190 and the grant of 10 make the full 200 that starts the three-second wait.
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant1, 190);
    hub.IncreaseAreaProgress(10);
    // Stops just before the delay ends; the next hundredth of a second completes it, and the saved
    // key and the box appear together.
    RunFor(2.99);
    EXPECT_FALSE(prefs->HasKey("MapTutorial"));
    EXPECT_FALSE(box.ActiveSelf());
    RunFor(0.01);
    EXPECT_EQ(prefs->GetInt("MapTutorial", 0), 1);
    EXPECT_TRUE(box.ActiveSelf());

    // Hides the box so that a second showing would be noticed.
    box.SetActive(false);
    hub.IncreaseAreaProgress(1);
    RunFor(5.0);
    EXPECT_FALSE(box.ActiveSelf()) << "shown only once";
}

TEST_F(GameManagerProgress, NoMapHintOnceRestaurant2HasBeenEntered)
{
    game::GameManager& hub = StartedHub();
    // A player who has already entered restaurant 2 needs no hint, so not even its key is written.
    Saves().SetRestaurantStarted(RestaurantName::Restaurant2);
    hub.IncreaseAreaProgress(200);
    RunFor(5.0);
    EXPECT_FALSE(prefs->HasKey("MapTutorial"));
    EXPECT_FALSE(Hud().mapTutBox.Get()->ActiveSelf());
}

TEST_F(GameManagerProgress, NinetyStarsInEachRestaurantSendTheGameEndedReportOnce)
{
    game::GameManager& hub = StartedHub();
    // Restaurants 2 to 5 get 90 stars each and restaurant 6 gets none, so the report depends on
    // the first five. With 89 in restaurant 1 the game is not yet ended.
    for (RestaurantName r : { RestaurantName::Restaurant2, RestaurantName::Restaurant3, RestaurantName::Restaurant4,
             RestaurantName::Restaurant5 })
        Saves().SetRestaurantCurrentProgress(r, 90);
    hub.IncreaseAreaProgress(89);
    EXPECT_FALSE(Saves().IsGameEnded());
    sdk->GetAnalytics().ClearRecords();
    // The first star completes the condition at 90; the second, at 91, must not send the report
    // again.
    hub.IncreaseAreaProgress(1);
    hub.IncreaseAreaProgress(1);
    EXPECT_TRUE(Saves().IsGameEnded());
    EXPECT_EQ(Events(), std::vector<std::string> { "custom game_ended" });
}

TEST_F(GameManagerProgress, FirstVisitOfRestaurant2SendsTheLevelSequenceOnce)
{
    InRestaurant(1);
    // The id a save holds after the first visit of restaurant 1. Entering restaurant 2 therefore
    // completes level 0, starts level 1 and saves 2.
    Saves().SetLevelID(1);
    game::GameManager& first = StartedHub();
    const std::vector<std::string> expected { "design NewRestaurantStarted dimension1=Restaurant2", "level_completed",
        "attribution Level_achieved_0", "level_started level=1", "gameplay_started" };
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Saves().LevelID(), 2);

    // A new hub on the same save stands for a second visit: only gameplay_started is sent and the
    // level id stays at 2.
    W().Destroy(first.GetObject());
    sdk->GetAnalytics().ClearRecords();
    StartedHub();
    EXPECT_EQ(Events(), std::vector<std::string> { "gameplay_started" });
    EXPECT_EQ(Saves().LevelID(), 2);
}

// With a fresh save there is no earlier level to complete, so the sequence goes straight to level
// 0 and leaves the id at 1. The main menu report comes first and is not part of restaurant 2's
// sequence.
TEST_F(GameManagerProgress, FirstVisitOfRestaurant1ReportsTheMainMenu)
{
    StartedHub();
    const std::vector<std::string> expected { "custom main_menu_loaded",
        "design NewRestaurantStarted dimension1=Restaurant1", "level_started level=0", "gameplay_started" };
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Saves().LevelID(), 1);
}

TEST_F(GameManagerProgress, FirstVisitWaitsForTheSdkAndNotWhenDisabled)
{
    engine::SdkOptions options;
    options.readiness = engine::Readiness::Never;
    sdk = std::make_unique<engine::Sdk>(options);
    // Assigning the pointer destroyed the former Sdk, so the new one is installed before a hub is
    // started.
    engine::Services::Install(sdk.get());

    game::GameManager& hub = StartedHub();
    EXPECT_TRUE(Events().empty());
    // The waiting hub sends its events during this call, without a world step.
    sdk->Initialize();
    EXPECT_EQ(Events().back(), "gameplay_started");

    // A hub disabled before the SDK is ready sends nothing.
    engine::SdkOptions later;
    later.readiness = engine::Readiness::Never;
    sdk = std::make_unique<engine::Sdk>(later);
    engine::Services::Install(sdk.get());
    // The first hub has to go, because a second one in the scene would not become the instance.
    W().Destroy(hub.GetObject());
    game::GameManager& second = StartedHub();
    // Disabled while still waiting, so the Initialize call that follows must find no one to send
    // the first-visit events.
    second.GetObject().SetActive(false);
    sdk->Initialize();
    EXPECT_TRUE(Events().empty());
}

// One setting of the level system with the results expected after the same three grants. The
// required list is one entry longer than the levels, as it also holds the value at start.
struct LevelCase {
    const char* name;
    bool isV2On;
    std::vector<int> levels;   // After each grant.
    std::vector<int> required; // nextRequiredStars after start and after each grant.
    // Whether the HUD has a delayed call to the level-up panel pending after the last grant.
    bool isLevelUpPanelAsked;
};

class GameManagerLevels : public GameManagerProgress, public testing::WithParamInterface<LevelCase> { };

// From 10 stars the grants lead to 25, 26 and 126. At 25 both 12 and 20 are passed, yet the level
// rises only to 2; the grant of one star brings level 3. There is no threshold above 20, so the
// last grant leaves level and target alone.
TEST_P(GameManagerLevels, StarsRaiseTheLevelByAtMostOnePerGrant)
{
    const LevelCase& c = GetParam();
    remote->SetValue("B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION", c.isV2On);
    // Cumulative thresholds 5, 12 and 20.
    remote->SetValue("S_LEVEL_SYSTEM_JSON", R"({"rest1": {"required_xp": [5, 7, 8]}})");
    game::GameManager& hub = StartedHub();
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant1, 10);

    std::vector<int> levels;
    std::vector<int> required { hub.nextRequiredStars };
    for (int grant : { 15, 1, 100 }) {
        hub.IncreaseAreaProgress(grant);
        levels.push_back(Saves().PlayerLevel());
        required.push_back(hub.nextRequiredStars);
    }
    EXPECT_EQ(levels, c.levels);
    EXPECT_EQ(required, c.required);
    EXPECT_EQ(Hud().IsInvoking("ShowLevelUpPanelWithDelay"), c.isLevelUpPanelAsked);
    // The stars add up to 126 whether the level system is on or off.
    EXPECT_EQ(Saves().GetRestaurantCurrentProgress(RestaurantName::Restaurant1), 126);
}

// With the system off, the level stays at 1, the target at 0 and no panel is asked for, although
// the same thresholds are set.
INSTANTIATE_TEST_SUITE_P(GameManager, GameManagerLevels,
    testing::Values(LevelCase { "V2On", true, { 2, 3, 3 }, { 12, 20, 20, 20 }, true },
        LevelCase { "V2Off", false, { 1, 1, 1 }, { 0, 0, 0, 0 }, false }),
    [](const testing::TestParamInfo<LevelCase>& p) { return std::string(p.param.name); });

// Turning the fixed-joystick switch on chooses the floating joystick, and turning it off chooses
// the dynamic one.
TEST_F(GameManagerProgress, TuningScalesTheCameraAndChoosesTheJoystick)
{
    struct Case {
        const char* name;
        bool useFixedJoystick;
        bool isFloatingChosen;
    };
    const Case cases[] = { { "fixed-joystick switch on", true, true }, { "switch off", false, false } };
    remote->SetValue("F_CAMERA_ZOOM", 1.25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remote->SetValue("B_USE_FIXED_JOYSTICK", c.useFixedJoystick);
        engine::Object& cameraObject = W().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
        engine::Object& dynamicObject = W().CreateObject("DynamicJoystick");
        // Both joysticks start inactive, so the one found active later was switched on by the hub.
        dynamicObject.SetActive(false);
        engine::Object& floatingObject = W().CreateObject("FloatingJoystick");
        floatingObject.SetActive(false);
        // Made but not yet stepped: the joystick references below must be in place before the step
        // in which the hub applies the tuning.
        game::GameManager& hub = MakeHub();
        hub.dynamicJoystick
            = engine::Ref<engine::DynamicJoystick>(dynamicObject.AddComponent<engine::DynamicJoystick>());
        hub.floatingJoystick
            = engine::Ref<engine::FloatingJoystick>(floatingObject.AddComponent<engine::FloatingJoystick>());
        W().Step();
        // 75 is a field of view of 60 multiplied by the zoom of 1.25.
        EXPECT_FLOAT_EQ(camera.fieldOfView, 75.0f);
        EXPECT_EQ(floatingObject.ActiveSelf(), c.isFloatingChosen);
        EXPECT_EQ(dynamicObject.ActiveSelf(), !c.isFloatingChosen);
        // The casts give both branches the common base type, which the conditional expression
        // needs.
        EXPECT_EQ(hub.Joystick.Get(), c.isFloatingChosen ? static_cast<engine::Joystick*>(hub.floatingJoystick.Get())
                                                         : static_cast<engine::Joystick*>(hub.dynamicJoystick.Get()));
        // Clears the scene for the next case; a hub left behind would keep the instance, and the
        // new one would stay without it.
        for (engine::Object* o : { &cameraObject, &dynamicObject, &floatingObject, &hub.GetObject() })
            W().Destroy(*o);
        W().Destroy(*W().FindByName("HUD"));
    }
}

TEST_F(GameManagerProgress, TourToTheNextBlockShowsItsBuyPointWhenTheCameraArrives)
{
    game::GameManager& hub = StartedHub();
    engine::Object& blockObject = W().CreateObject("Restaurant1NextZone");
    blockObject.SetPosition({ 4, 0, 1 });
    hub.nextLevelBlock = engine::Ref<game::Block>(blockObject.AddComponent<game::Block>());
    // Instances made from this template carry the name "DemoMarker(Clone)", which the lookups
    // below use.
    hub.createBlockVFX = engine::TemplateRef("DemoMarker");
    hub.ShowUnlockedArea();
    game::ZoomManager& zoom = *game::ZoomManager::Instance();
    ASSERT_EQ(zoom.zoomArray.size(), 1u);
    EXPECT_EQ(zoom.zoomArray[0].Get(), &blockObject);
    // Queuing the block for the camera must not yet open its buy point or play the effect.
    EXPECT_FALSE(prefs->HasKey("Builder_Restaurant1NextZone_Unlocked"));
    EXPECT_EQ(W().FindByName("DemoMarker(Clone)"), nullptr);
    // Raises the event by hand in place of a real camera move, so the arrival happens at once.
    zoom.ZoomEndEvent.Raise();
    EXPECT_EQ(prefs->GetInt("Builder_Restaurant1NextZone_Unlocked", 0), 1);
    const engine::Object* effect = W().FindByName("DemoMarker(Clone)");
    ASSERT_NE(effect, nullptr) << "the block-opening effect plays where the block is";
    // The effect appears two units above the block: the block is at (4, 0, 1) and the effect at
    // (4, 2, 1).
    EXPECT_EQ(effect->Position(), (engine::Vec3 { 4, 2, 1 }));
}

} // namespace
