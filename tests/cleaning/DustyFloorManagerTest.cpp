/*
 * Follows the dust on a restaurant floor: it grows with simulated time, turns the floor dirty when
 * full, and is cleaned by the player's washer or by a timed bot run, after which it grows again.
 * Build sets up the scene without advancing time; tests then run the clock, call trigger handlers
 * directly or walk the player across the layer. Dust amount, run start and tutorial marks live in
 * the preferences, so a test that restores a state writes them before Build. The dust manager, the
 * stack manager and the game manager are reached through their shared instances.
 */
#include "cleaning/DustyFloorManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cleaning/CleanBot.h"
#include "cleaning/CleanBotPanel.h"
#include "cleaning/CleanBotRestCollider.h"
#include "cleaning/DustyFloorDetector.h"
#include "engine/anim/ParticleSystem.h"
#include "cleaning/DirtyZone.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/stacks/FrontStackManager.h"
#include "floor/stacks/StackManager.h"
#include "engine/nav/NavAgent.h"
#include "engine/time/Clock.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DustyFloorManager;

// A restaurant floor of 10 x 10 units with one dust layer, the clean bot at its station and a player who carries
// the washer at a hold point 1 unit up. Nothing else of the restaurant: dust, station and hand cleaning only.
class DustyFloorTest : public testing_support::WorldTest {
protected:
    // Without a layer the manager has no floor to paint, so its dust amount reads 0. With
    // openedRestaurant false the opening clean-up is still to be done and no dust may grow.
    void Build(bool withLayer = true, bool openedRestaurant = true)
    {
        W().BeginBuild();
        engine::Object& services = W().CreateObject("Services");
        services.AddComponent<game::PlayerPrefsManager>();
        services.AddComponent<game::RemoteConfigManager>();
        W().CreateObject("GameManager").AddComponent<game::GameManager>();
        W().CreateObject("MetaManager").AddComponent<game::MetaManager>();
        W().CreateObject("UpgradeManagers").AddComponent<game::CleanBotUpgradeManager>();

        player = &W().CreateObject("Player");
        player->SetTag("Player");
        engine::Object& hold = W().CreateObject("WasherHold", player);
        hold.SetLocalPosition({ 0.0f, 1.0f, 0.0f });
        engine::Object& back = W().CreateObject("BackStack", player);
        game::StackManager& stack = back.AddComponent<game::StackManager>();
        stack.washingMachineParent = engine::Ref<engine::Object>(hold);
        playerBody = &player->AddComponent<engine::SphereCollider>();
        // Far from the station at (8, 8), so that the player does not set it off by standing
        // there; tests enter it with WalkIntoStation.
        player->SetPosition({ 20.0f, 0.0f, 20.0f });

        engine::Object& station = W().CreateObject("DustyFloorManager");
        station.SetPosition({ 8.0f, 0.0f, 8.0f });
        engine::BoxCollider& volume = station.AddComponent<engine::BoxCollider>();
        volume.SetTrigger(true);
        engine::Object& home = W().CreateObject("CleanBotHome", &station);
        // One object serves as both the bot and the washer the player pushes. It hangs below its
        // home, so hiding the home hides it, and hand cleaning moves it to the player's hold point
        // and back.
        engine::Object& washer = W().CreateObject("CleanBotBody", &home);
        washer.SetTag("CleanBot");
        washer.AddComponent<engine::NavAgent>();
        washer.AddComponent<engine::BoxCollider>().SetTrigger(true);
        engine::MeshRenderer& body = washer.AddComponent<engine::MeshRenderer>();
        body.SetMaterial(0, { "Body", { 0.1f, 0.4f, 0.8f, 1.0f } });
        // Slot 1 is the light. The blink test compares the bot's colour with exactly these values.
        body.SetMaterial(1, { "Light", { 0.2f, 1.0f, 0.0f, 1.0f } });
        engine::Object& soap = W().CreateObject("Soap", &washer);
        soap.AddComponent<engine::ParticleSystem>();
        engine::BoxCollider& restVolume = home.AddComponent<engine::BoxCollider>();
        restVolume.SetTrigger(true);
        rest = &home.AddComponent<game::CleanBotRestCollider>();
        bot = &washer.AddComponent<game::CleanBot>();
        bot->body = engine::Ref<engine::MeshRenderer>(body);
        bot->soapVFX = engine::Ref<engine::ParticleSystem>(*soap.GetComponent<engine::ParticleSystem>());
        engine::Object& washerCollider = W().CreateObject("CleanBotCollider", &washer);
        engine::Object& sign = W().CreateObject("DirtySign", &station);
        engine::Object& posSign = W().CreateObject("PlayerPosSign", &station);

        DustyFloorManager& dust = station.AddComponent<DustyFloorManager>();
        if (withLayer) {
            engine::Object& layer = W().CreateObject("DustLayer");
            layer.SetPosition({ 0.0f, 0.0f, 0.0f });
            game::DustyFloor floor;
            floor.dustyFloorRenderer = engine::Ref<engine::MeshRenderer>(layer.AddComponent<engine::MeshRenderer>());
            floor.isActive = true;
            floor.sizeX = 10.0f;
            floor.sizeZ = 10.0f;
            // At 2 cells per unit the 10 x 10 layer has 20 x 20 cells, each half a unit wide,
            // which is also the step of SweepLayer.
            floor.cellsPerUnit = 2.0f;
            dust.dustyFloors.push_back(floor);
        }
        dust.washingMachine = engine::Ref<engine::Object>(washer);
        dust.washingMachineParent = engine::Ref<engine::Object>(home);
        dust.wahingMachineCollider = engine::Ref<engine::Object>(washerCollider);
        // Despite its name this is the station's own trigger volume. It is switched off while the
        // washer is out, by hand or on a bot run, and on again afterwards.
        dust.playerCollider = engine::Ref<engine::Collider>(volume);
        dust.cleanBot = engine::Ref<game::CleanBot>(*bot);
        dust.dirtySign = engine::Ref<engine::Object>(sign);
        dust.PlayerPosSign = engine::Ref<engine::Object>(posSign);
        W().EndBuild();
        // Set once the scene is built but before any time passes, so no dust tick sees another
        // value.
        game::GameManager::Instance.Get()->CurrentAreaDirtyIsDone = openedRestaurant;
    }

    DustyFloorManager& Dust() { return *DustyFloorManager::Instance.Get(); }
    game::StackManager& Stack() { return *game::StackManager::Instance(); }
    // For the first restaurant this is "Restaurant1_DustAmount", the literal key tests write
    // before Build.
    std::string DustKey() const { return std::string(game::MemberName(game::Loader::CurrentArea())) + "_DustAmount"; }
    // Calls the handler itself, so the player need not stand at the station and the outcome
    // depends on the manager's conditions alone.
    void WalkIntoStation() { Dust().OnTriggerEnter(*playerBody); }

    // The player pushes the washer along rows across the layer, 1 unit apart, a frame per step.
    void SweepLayer(float fromZ, float toZ)
    {
        // Both ends are included: equal values give one row, and -4 to 5 gives ten. A row has 21
        // stops of 0.05 s, so it takes about 1.05 s. The run after each step lets the washer paint
        // before the player moves on.
        for (float z = fromZ; z <= toZ; z += 1.0f) {
            for (float x = -5.0f; x <= 5.0f; x += 0.5f) {
                player->SetPosition({ x, 0.0f, z });
                RunFor(0.05);
            }
        }
    }

    // Filled by Build and owned by the world, so they are valid only until TearDown.
    engine::Object* player = nullptr;
    engine::Collider* playerBody = nullptr;
    game::CleanBot* bot = nullptr;
    game::CleanBotRestCollider* rest = nullptr;
};

TEST_F(DustyFloorTest, FirstDirtyFloorOfALaunchTakes600TicksAndLaterOnes900)
{
    Build();
    // The two bounds fit a first tick at the start and one each second after it: 599 ticks by
    // 598.5 s, 600 by 599.5 s. At 1/600 a tick only the latter fills the floor.
    RunFor(598.5);
    EXPECT_FALSE(Dust().FloorIsDirty) << "dust " << Dust().CurrentDustProgress();
    RunFor(1.0);
    EXPECT_TRUE(Dust().FloorIsDirty) << "dust " << Dust().CurrentDustProgress();
    // The count selects the next entry of the interval list: 0 gave 600, 1 now gives 900.
    EXPECT_EQ(game::PlayerPrefsManager::Instance.Get()->CurrentDustCount, 1);
    EXPECT_TRUE(Dust().washingMachineParent.Get()->ActiveSelf());
    EXPECT_TRUE(Dust().dirtySign.Get()->ActiveSelf());

    // No dust grows on a dirty floor.
    RunFor(5.0);
    EXPECT_FLOAT_EQ(prefs->GetFloat(DustKey()), 1.0f);

    Dust().CleanFloor(false);
    EXPECT_FALSE(Dust().FloorIsDirty);
    EXPECT_FLOAT_EQ(Dust().CurrentDustProgress(), 0.0f);
    // The old pace would fill the floor here; with 901 s in all the new one does too.
    RunFor(600.0);
    EXPECT_FALSE(Dust().FloorIsDirty);
    RunFor(301.0);
    EXPECT_TRUE(Dust().FloorIsDirty);
}

TEST_F(DustyFloorTest, IntervalListIsClampedAndABrokenOneTakesTheBuiltInList)
{
    struct Case {
        const char* name;
        const char* remoteList;
        int count;
        float expected;
    };
    // The expected value is the dust added per tick, 1 divided by the chosen interval. The count
    // is an index cut to the last entry, so 7 in "600;900" picks 900. Dropping comes before
    // picking: "0;45" shrinks to one entry, and index 0 then finds 45.
    const Case cases[] = {
        { "first entry", "600;900", 0, 1.0f / 600.0f },
        { "second entry", "600;900", 1, 1.0f / 900.0f },
        { "past the end uses the last", "600;900", 7, 1.0f / 900.0f },
        { "single entry", "30", 3, 1.0f / 30.0f },
        // Entries of 0 or less are dropped; with none left the built-in 600;900 paces the dust.
        { "zero interval", "0", 0, 1.0f / 600.0f },
        { "negative interval", "-5", 1, 1.0f / 900.0f },
        { "zero among others", "0;45", 0, 1.0f / 45.0f },
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // DustAmount looks up the list and the count when called, so one world serves all cases
        // without a rebuild.
        remote->SetValue("S_DUSTY_FLOOR_COOLDOWN", c.remoteList);
        game::PlayerPrefsManager::Instance.Get()->CurrentDustCount = c.count;
        EXPECT_FLOAT_EQ(DustyFloorManager::DustAmount(), c.expected);
    }
}

TEST_F(DustyFloorTest, NoDustBeforeTheOpeningCleanUpOrWhileTheBotRuns)
{
    Build(true, false);
    // At 1/600 a tick, 100 s would have brought about 0.17, so an exact 0 shows that growth was
    // held.
    RunFor(100.0);
    EXPECT_FLOAT_EQ(Dust().CurrentDustProgress(), 0.0f);
    game::GameManager::Instance.Get()->CurrentAreaDirtyIsDone = true;
    Dust().OnActiveAI(true);
    // Still inside the run of 300 s; the wait below covers its end.
    RunFor(250.0);
    EXPECT_FLOAT_EQ(Dust().CurrentDustProgress(), 0.0f);
    ASSERT_TRUE(RunUntil(100.0, [&] { return !Dust().isAIActive; }));
    RunFor(60.0);
    // The run may end between two ticks, hence a tolerance of two ticks. The pace is still 1/600
    // because no floor has turned dirty yet.
    EXPECT_NEAR(Dust().CurrentDustProgress(), 60.0f / 600.0f, 2.0f / 600.0f);
}

TEST_F(DustyFloorTest, InvestorHoldsTheDirtyStepUntilTenSecondsAfterLeaving)
{
    // One tick short of full: 0.999 + 1/600 is above 1, so the exact 1 expected below also shows
    // that the amount is capped.
    prefs->SetFloat("Restaurant1_DustAmount", 0.999f);
    Build();
    game::MetaManager::Instance.Get()->IsInvestorActive = true;
    RunFor(30.0);
    EXPECT_FLOAT_EQ(Dust().CurrentDustProgress(), 1.0f);
    EXPECT_FALSE(Dust().FloorIsDirty);
    game::MetaManager::Instance.Get()->IsInvestorActive = false;
    // 9.5 s and then 11.5 s after the investor has left lie on either side of the 10 s delay.
    RunFor(9.5);
    EXPECT_FALSE(Dust().FloorIsDirty);
    RunFor(2.0);
    EXPECT_TRUE(Dust().FloorIsDirty);
    // Dust stayed full for 30 s with the step held back. Those ticks must not pile up into several
    // dirty steps, since each would raise the count and change the next interval.
    EXPECT_EQ(game::PlayerPrefsManager::Instance.Get()->CurrentDustCount, 1) << "the dirty step ran twice";
}

TEST_F(DustyFloorTest, SavedFullDustTurnsDirtyAtStartAndDelayCapsAt08)
{
    // A saved full amount spares the test 600 s of growth; the short run after Build lets the
    // manager act on it.
    prefs->SetFloat("Restaurant1_DustAmount", 1.0f);
    Build();
    RunFor(0.1);
    EXPECT_TRUE(Dust().FloorIsDirty);

    // This is an upper limit, not a fixed value: 1.0 comes down to 0.8, while the 0 further down
    // stays 0. The result is saved at once.
    Dust().DelayProgress();
    EXPECT_FLOAT_EQ(Dust().CurrentDustProgress(), 0.8f);
    EXPECT_FLOAT_EQ(prefs->GetFloat(DustKey()), 0.8f);
    Dust().ResetDustProgress();
    Dust().DelayProgress();
    EXPECT_FLOAT_EQ(prefs->GetFloat(DustKey()), 0.0f);
}

TEST_F(DustyFloorTest, StationIgnoresThePlayerBeforeTheFirstDustyFloor)
{
    Build();
    RunFor(1.0);
    // The washer is still hidden at home: walking by hands nothing over.
    EXPECT_FALSE(Dust().washingMachineParent.Get()->ActiveSelf());
    // Two conditions guard the hand-over, the home being shown and a first dusty floor having
    // come. Showing the home by hand later leaves only the second to stop it.
    WalkIntoStation();
    EXPECT_FALSE(Stack().InCleaningMode);
    // Shown (the floor of an earlier visit was cleaned) but the first floor of the game is not dirty yet.
    Dust().washingMachineParent.Get()->SetActive(true);
    WalkIntoStation();
    EXPECT_FALSE(Stack().InCleaningMode);
}

TEST_F(DustyFloorTest, HandCleaningAlongAPainterPathEndsBelowHalfTheDust)
{
    prefs->SetFloat("Restaurant1_DustAmount", 1.0f);
    Build();
    RunFor(0.1);
    ASSERT_TRUE(Dust().FloorIsDirty);
    WalkIntoStation();
    ASSERT_TRUE(Stack().InCleaningMode);
    EXPECT_TRUE(Stack().IsWashingEnabled);
    // The washer has moved from its home to the player's hold point, so it follows the player
    // during the sweep.
    EXPECT_EQ(Dust().washingMachine.Get()->Parent(), Stack().washingMachineParent.Get());
    EXPECT_FALSE(Dust().playerCollider.Get()->IsEnabled());

    // One row along the edge clears about a quarter of the floor: still dirty.
    SweepLayer(-5.0f, -5.0f);
    RunFor(1.0);
    EXPECT_TRUE(Dust().FloorIsDirty);
    EXPECT_GT(Dust().GetDustAmount(), 0.5f);

    // Starts one row in, as the row at -5 is already painted. Cleaning ends by itself once less
    // than half the dust is left, so the later rows may be walked without the washer.
    SweepLayer(-4.0f, 5.0f);
    RunFor(1.1);
    EXPECT_FALSE(Dust().FloorIsDirty) << "dust left " << Dust().GetDustAmount();
    EXPECT_FALSE(Stack().InCleaningMode);
    EXPECT_EQ(Dust().washingMachine.Get()->Parent(), Dust().washingMachineParent.Get());
    EXPECT_TRUE(Dust().playerCollider.Get()->IsEnabled());
    EXPECT_FALSE(DustyFloorManager::FirstDustyFloor());
    EXPECT_EQ(prefs->GetInt("FirstDustyFloor"), 0);
    EXPECT_EQ(prefs->GetInt("Restaurant1_BotTut"), 1);
    // The clean-up can finish midway through the sweep, and dust grows again from then on. The
    // bound leaves room for that: 8 ticks of 1/900 make 0.0089.
    EXPECT_LT(prefs->GetFloat(DustKey()), 0.01f) << "the dust starts again from 0";
    // The painting is undone for the next dusty floor.
    EXPECT_FLOAT_EQ(Dust().GetDustAmount(), 1.0f);
}

TEST_F(DustyFloorTest, HandCleaningWithNoActiveLayerCompletesAtOnce)
{
    prefs->SetFloat("Restaurant1_DustAmount", 1.0f);
    Build(false);
    RunFor(0.1);
    ASSERT_TRUE(Dust().FloorIsDirty);
    EXPECT_FLOAT_EQ(Dust().GetDustAmount(), 0.0f);
    // With no layer the amount left is 0, already below the half that ends hand cleaning, so the
    // job completes without any painting.
    WalkIntoStation();
    RunFor(0.1);
    EXPECT_FALSE(Dust().FloorIsDirty);
    EXPECT_FALSE(Stack().InCleaningMode);
}

TEST_F(DustyFloorTest, ALayerUnderADoneDirtyZoneJoinsTheFloor)
{
    Build();
    engine::Object& zoneObject = W().CreateObject("Zone2");
    game::DirtyZone& zone = zoneObject.AddComponent<game::DirtyZone>();
    game::DustyFloor second;
    second.dirtyZone = engine::Ref<game::DirtyZone>(zone);
    Dust().dustyFloors.push_back(second);
    // The second floor has no renderer and is not marked active; whether its zone is done decides
    // if it counts. InitDust has to run again after isDone changes for the count to follow.
    Dust().InitDust();
    EXPECT_EQ(Dust().ActiveDustyFloorCount(), 1);
    zone.isDone = true;
    Dust().InitDust();
    EXPECT_EQ(Dust().ActiveDustyFloorCount(), 2);
}

// The built-in tuning: a run of 300 s at level 1.
TEST_F(DustyFloorTest, BotRunFadesTheDustSeatsAgainAndEndsAfterItsTime)
{
    prefs->SetFloat("Restaurant1_DustAmount", 1.0f);
    Build();
    RunFor(0.1);
    ASSERT_TRUE(Dust().FloorIsDirty);
    ASSERT_EQ(DustyFloorManager::AIActiveTime(), 300);
    Dust().OnActiveAI(true);
    EXPECT_TRUE(Dust().isAIActive);
    EXPECT_TRUE(bot->IsRunning());
    EXPECT_FALSE(Dust().playerCollider.Get()->IsEnabled());
    // The start is saved as seconds in decimal text, the form from which the restart test resumes
    // a run.
    EXPECT_EQ(prefs->GetString("Restaurant1_AITime"), std::to_string(kStartMoment));
    // 2.5 s and then 3.5 s into the run lie on either side of the 3 s after which the floor stops
    // being dirty.
    RunFor(2.5);
    EXPECT_TRUE(Dust().FloorIsDirty);
    RunFor(1.0);
    EXPECT_FALSE(Dust().FloorIsDirty) << "customers are seated 3 s into the run";

    // An upgrade during the run applies to the bot at once.
    const float speedBefore = bot->AgentSpeed();
    game::CleanBotUpgradeManager::Instance.Get()->UpgradeSpeed();
    EXPECT_GT(bot->AgentSpeed(), speedBefore);

    RunFor(20.0);
    EXPECT_FLOAT_EQ(prefs->GetFloat(DustKey()), 0.0f) << "the dust faded out";
    EXPECT_EQ(prefs->GetInt("Restaurant1_BotTut"), 1);
    RunFor(200.0);
    EXPECT_FLOAT_EQ(Dust().CurrentDustProgress(), 0.0f) << "no dust gathers during a run";
    // About 223.5 s have gone by, so a further 100 s is enough for a run of 300 s to end.
    EXPECT_TRUE(RunUntil(100.0, [&] { return !Dust().isAIActive; }));
    EXPECT_FALSE(bot->IsRunning());
    EXPECT_TRUE(Dust().playerCollider.Get()->IsEnabled());
}

TEST_F(DustyFloorTest, RunIsRestoredForTheTimeLeftAfterARestart)
{
    // The counter is the time since the saved start, cut to 0 to 300: a minute ago gives 60 with
    // 240 s left, 5000 s ago gives 300 and no run. A start 1000 s in the future gives 0, so the
    // run has its full time ahead.
    struct Case {
        const char* name;
        int64_t startedAgo;
        bool running;
        int counter;
    };
    const Case cases[] = {
        { "a minute ago", 60, true, 60 },
        { "just over", 300, false, 300 },
        { "long ago", 5000, false, 300 },
        { "clock set back", -1000, true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        prefs->SetString("Restaurant1_AITime", std::to_string(kStartMoment - c.startedAgo));
        Build();
        RunFor(0.01);
        EXPECT_EQ(Dust().isAIActive, c.running);
        // A tick may already have fallen within the short run, so one more than the expected
        // counter is accepted.
        EXPECT_GE(Dust().AIActiveCounter(), c.counter);
        EXPECT_LE(Dust().AIActiveCounter(), c.counter + 1);
        // Were the start rewritten on restore, every restart would lengthen the run.
        EXPECT_EQ(prefs->GetString("Restaurant1_AITime"), std::to_string(kStartMoment - c.startedAgo))
            << "restoring keeps the saved start";
    }
    // A start of "0" is the bot's never having run.
    TearDown();
    SetUp();
    prefs->SetString("Restaurant1_AITime", "0");
    Build();
    RunFor(0.01);
    EXPECT_FALSE(Dust().isAIActive);
}

TEST_F(DustyFloorTest, PanelSpendsATicketForARunAndOffersTheHandCleaningOnlyOnAFullFloor)
{
    prefs->SetFloat("Restaurant1_DustAmount", 1.0f);
    Build();
    RunFor(0.1);
    engine::Object& panelObject = W().CreateObject("CleanBotPanel");
    // Hidden while its buttons are being assigned, so that showing it is what makes it choose
    // between them.
    panelObject.SetActive(false);
    engine::Object& manual = W().CreateObject("Manual", &panelObject);
    engine::Object& close = W().CreateObject("NoThanks", &panelObject);
    game::CleanBotPanel& panel = panelObject.AddComponent<game::CleanBotPanel>();
    panel.btnManual = engine::Ref<engine::Object>(manual);
    panel.btnNoThanks = engine::Ref<engine::Object>(close);
    panelObject.SetActive(true);
    RunFor(0.3);
    EXPECT_TRUE(manual.ActiveSelf());
    EXPECT_FALSE(close.ActiveSelf());

    // Two tickets, so that the 1 left over shows a single one was spent.
    game::GameManager::Instance.Get()->SetSkipItAmount(2);
    panel.OnAutomatic();
    EXPECT_EQ(game::GameManager::Instance.Get()->SkipItAmount(), 1);
    EXPECT_TRUE(Dust().isAIActive);
    EXPECT_FALSE(panelObject.ActiveSelf());

    // Half dust: only the close button.
    ASSERT_TRUE(RunUntil(400.0, [&] { return !Dust().isAIActive; }));
    // This puts the dust at 0, short of full, so showing the panel again must swap the two
    // buttons.
    Dust().ResetDustProgress();
    panelObject.SetActive(true);
    RunFor(0.3);
    EXPECT_FALSE(manual.ActiveSelf());
    EXPECT_TRUE(close.ActiveSelf());
}

// The bot's light blinks once a second during a run and is black off it; over a carpet it soaps; it parks at its
// home only after a run, never during one or while carried.
TEST_F(DustyFloorTest, BotBlinksDuringARunSoapsOverCarpetsAndParksOnlyAfterIt)
{
    prefs->SetFloat("Restaurant1_DustAmount", 1.0f);
    Build();
    RunFor(0.1);
    const engine::Color black { 0, 0, 0, 1 };
    const engine::Color light { 0.2f, 1.0f, 0.0f, 1.0f };
    EXPECT_EQ(bot->LightColor(), black) << "off when created";
    EXPECT_FALSE(bot->BotCollider()->IsEnabled());

    Dust().OnActiveAI(true);
    EXPECT_TRUE(bot->BotCollider()->IsEnabled());
    // The first sample is taken at the start of the run, while the light is still black; the
    // others follow at 1, 2 and 3 s and so hit alternate states.
    std::vector<bool> lit;
    for (int i = 0; i < 4; ++i) {
        lit.push_back(bot->LightColor() == light);
        RunFor(1.0);
    }
    EXPECT_EQ(lit, (std::vector<bool> { false, true, false, true })) << "alternates each second";

    engine::Object& carpet = W().CreateObject("Carpet");
    carpet.SetTag("Carpet");
    engine::BoxCollider& carpetVolume = carpet.AddComponent<engine::BoxCollider>();
    bot->OnTriggerEnter(carpetVolume);
    EXPECT_TRUE(bot->soapVFX.Get()->IsPlaying());
    bot->OnTriggerExit(carpetVolume);
    EXPECT_FALSE(bot->soapVFX.Get()->IsPlaying());

    engine::NavAgent* agent = bot->GetObject().GetComponent<engine::NavAgent>();
    rest->OnTriggerEnter(*bot->BotCollider());
    EXPECT_TRUE(agent->IsEnabled()) << "touching home during a run does nothing";
    // Parking depends on the run being over, so the same touch is repeated after this wait and now
    // switches off the agent and the bot's volume.
    ASSERT_TRUE(RunUntil(400.0, [&] { return !Dust().isAIActive; }));
    EXPECT_EQ(bot->LightColor(), black);
    // An offset from home, measured locally because the bot is its child. Without it the slide
    // back to 0 would have nothing to show.
    bot->GetObject().SetLocalPosition({ 0.4f, 0.0f, 0.3f });
    rest->OnTriggerEnter(*bot->BotCollider());
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_FALSE(bot->BotCollider()->IsEnabled());
    RunFor(1.6);
    EXPECT_NEAR(bot->GetObject().LocalPosition().x, 0.0f, 1e-4f) << "slid to its parked pose";
}

// A bot hidden and shown again still follows the track's upgrades.
TEST_F(DustyFloorTest, BotShownAgainStillTakesUpgrades)
{
    Build();
    RunFor(0.1);
    // The station shows the bot with the restaurant's first dusty floor; later it may be hidden and shown again.
    Dust().washingMachineParent.Get()->SetActive(true);
    // Hiding and showing takes the bot through its switch-off and switch-on steps. If it stopped
    // following upgrades in the first and did not resume in the second, the speed would stay at
    // `before`.
    bot->GetObject().SetActive(false);
    bot->GetObject().SetActive(true);
    const float before = bot->AgentSpeed();
    game::CleanBotUpgradeManager::Instance.Get()->UpgradeSpeed();
    EXPECT_GT(bot->AgentSpeed(), before);
}

TEST_F(DustyFloorTest, ADetectorWatchesTheDustLayerItTouches)
{
    Build();
    RunFor(0.1);
    engine::Object& layerObject = Dust().dustyFloors[0].dustyFloorRenderer.Get()->GetObject();
    engine::BoxCollider& layerVolume = layerObject.AddComponent<engine::BoxCollider>();
    engine::Object& probe = W().CreateObject("Probe");
    game::DustyFloorDetector& detector = probe.AddComponent<game::DustyFloorDetector>();
    // The same volume is offered twice, before and after tagging, so the tag alone accounts for
    // the different outcome.
    detector.OnTriggerEnter(layerVolume);
    EXPECT_EQ(detector.channelCounter.Layer(), nullptr) << "an untagged volume is no dust layer";
    layerObject.SetTag("DustyFloor");
    detector.OnTriggerEnter(layerVolume);
    // The detector must hold the very texture the manager paints, not a copy, or it would miss
    // later cleaning. Nothing is painted yet, so the share is a full 1.
    EXPECT_EQ(detector.channelCounter.Layer(), Dust().PaintableTexture(0));
    EXPECT_FLOAT_EQ(detector.channelCounter.AlphaShare(), 1.0f);
}

} // namespace
