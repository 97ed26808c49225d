/*
 * Runs MetaManager in small restaurant scenes and checks its booster offers, their timers, the
 * running boosters and the night. Launch builds a fresh world over the same saved store, so
 * calling it again acts as a restart; within one run, loading scene 1 replaces the hub, player and
 * HUD while the manager carries on. The manager counts in one-second ticks, so many tests stop
 * half a second off a tick to keep each check unambiguous. Preferences and remote records have to
 * be set before Launch when they shape the starting timers.
 */
#include "core/MetaManager.h"

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cleaning/NightManager.h"
#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneSource.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/Builder.h"
#include "floor/player/CharacterMovement.h"
#include "floor/visitors/RewardPosition.h"
#include "floor/stacks/StackManager.h"
#include "floor/player/ZoomManager.h"
#include "tests/support/TestWorld.h"
#include "upgrades/BoosterSuggestion.h"

namespace {

using game::BoosterType;
using game::MetaManager;

// A restaurant scene with what the booster service works with: the hub with three reward spots (its opening
// clean-up done), the player with its skateboard and dumbbell effect, the HUD's timers and new-day panel, and the
// daylight clock. The run-long services (save data, ads, sound, boosters) come from the first scene only.
class RestaurantScenes final : public engine::SceneSource {
public:
    int BuildCount() const override { return 2; }
    std::string SceneName(int buildIndex) const override { return buildIndex == 0 ? "Restaurant" : "Restaurant2"; }
    int BuildIndexOf(std::string_view sceneName) const override
    {
        // An unknown name gives -1, which is no valid build index.
        return sceneName == "Restaurant" ? 0 : sceneName == "Restaurant2" ? 1 : -1;
    }
    engine::Status Build(engine::World& world, int buildIndex) override
    {
        if (!isRunStarted) {
            isRunStarted = true;
            world.CreateObject("Saves").AddComponent<game::PlayerPrefsManager>();
            world.CreateObject("Ads").AddComponent<game::AdManager>();
            world.CreateObject("Audio").AddComponent<game::AudioManager>();
            world.CreateObject("Meta").AddComponent<MetaManager>();
        }
        // The hub takes its restaurant and the opening clean-up from the save when it wakes, and loads its wallets
        // from the store at start.
        engine::Prefs& store = engine::Services::GetPrefs();
        store.SetInt("CurrentLevelIndex", buildIndex == 0 ? 0 : 1);
        const char* zone1Done = buildIndex == 0 ? "Restaurant1_Z1_Done" : "Restaurant2_Z1_Done";
        // The store outlives a scene and a launch, so an unfinished clean-up needs the key
        // deleted; leaving it alone could keep a 1 from an earlier build.
        if (isCleanUpDone)
            store.SetInt(zone1Done, 1);
        else
            store.DeleteKey(zone1Done);
        // Written at each scene build, so every hub starts from 1000 coins whatever the scene
        // before it did.
        store.SetInt("CoinAmount", 1000);
        game::GameManager& hub = world.CreateObject("Game").AddComponent<game::GameManager>();
        game::Block& zone = world.CreateObject("MetaTestZone1").AddComponent<game::Block>();
        // All three reward spots belong to this one zone through zoneBlock, so unlocking it here
        // covers them together.
        zone.SetIsBuildingUnlocked(true);
        for (int i = 0; i < 3; ++i) {
            engine::Object& spot = world.CreateObject("RewardSpot" + std::to_string(i));
            // The spots lie at x = 2, 5 and 8, and the player is never moved from where it was
            // created. That fixes which free spot is nearest: spot 0, then spot 1 while 0 is
            // taken.
            spot.SetPosition({ 2.0f + 3.0f * static_cast<float>(i), 0.0f, 0.0f });
            spot.AddComponent<game::RewardPosition>().zoneBlock = zone;
            hub.rewardLocations.emplace_back(spot.GetComponent<game::RewardPosition>());
        }
        engine::Object& player = world.CreateObject("Player");
        game::CharacterMovement& movement = player.AddComponent<game::CharacterMovement>();
        engine::Object& skate = world.CreateObject("Skate", &player);
        // Starts hidden, so a test that finds it active knows that a booster switched it on.
        skate.SetActive(false);
        movement.skate = skate;
        movement.dumbellVFX = &world.CreateObject("Dumbbell", &player).AddComponent<engine::ParticleSystem>();

        engine::Object& hud = world.CreateObject("HUD");
        // Each widget that a booster or the night shows starts inactive, so its visibility tells
        // whether the manager touched it. The timer texts have objects of their own beside the
        // timer boxes.
        game::UIManager& ui = hud.AddComponent<game::UIManager>();
        ui.speedBoosterTimerBox = MakeHidden(world, "SpeedTimer", hud);
        ui.speedBoosterTimerText = &MakeHidden(world, "SpeedTimerText", hud).AddComponent<engine::Text>();
        ui.capacityBoosterTimerBox = MakeHidden(world, "CapacityTimer", hud);
        ui.capacityBoosterTimerText = &MakeHidden(world, "CapacityTimerText", hud).AddComponent<engine::Text>();
        ui.dayStartPanel = MakeHidden(world, "DayStartPanel", hud);
        game::NightManager& night = world.CreateObject("Night").AddComponent<game::NightManager>();
        night.daylightTimerText = &MakeHidden(world, "DaylightTimer", hud).AddComponent<engine::Text>();
        return engine::Status::Ok();
    }

    // Belongs to one run: Launch makes a new scene source, which sets it back to false and lets
    // the services be created again.
    bool isRunStarted = false;
    // Read when a scene is built, so a test must change it before loading the scene that it is
    // meant for.
    bool isCleanUpDone = true;

private:
    static engine::Object& MakeHidden(engine::World& world, const char* name, engine::Object& parent)
    {
        engine::Object& made = world.CreateObject(name, &parent);
        made.SetActive(false);
        return made;
    }
};

class MetaManagerTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The audio system belongs to the fixture and not to a launch, so its trace keeps clips
        // from before a restart unless a test clears it.
        audio = std::make_unique<engine::AudioSystem>();
        ASSERT_TRUE(audio->LoadFile(TIDYTABLES_CONTENT_DIR "/audio.json").IsOk());
        engine::Services::Install(audio.get());
    }
    void TearDown() override
    {
        // The world's components go while the audio system and the scene source still exist.
        world.reset();
        WorldTest::TearDown();
    }

    // Launches the game: a new world whose first scene brings the run-long services.
    void Launch()
    {
        // The old world holds a pointer to the old scene source, so it must be destroyed before
        // the source is replaced. It also has to be gone before the next one starts, because the
        // managers are reached through a single Instance.
        world.reset();
        scenes = std::make_unique<RestaurantScenes>();
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
        W().SetSceneSource(scenes.get());
        // A fatal failure leaves this method only; the calling test goes on.
        ASSERT_TRUE(W().LoadSceneNow(0).IsOk());
        // Runs the first frame, so the start code of the hub and the services has finished when a
        // test begins to look.
        W().Step();
    }
    // Quits and launches again over the same saved store.
    void Restart() { Launch(); }

    // These accessors look the Instance up on each call, because a scene change brings a new hub,
    // HUD and player. They don't check for null, so Launch has to come first.
    MetaManager& Meta() const { return *MetaManager::Instance.Get(); }
    game::UIManager& Hud() const { return *game::UIManager::Instance.Get(); }
    game::GameManager& Hub() const { return *game::GameManager::Instance.Get(); }
    game::CharacterMovement& Player() const { return *game::CharacterMovement::Instance.Get(); }
    std::string DaylightText() const { return game::NightManager::Instance->daylightTimerText->GetText(); }

    void NoFirstOffersLeft()
    {
        // Gives each flag the 0 that it has once its first offer was made, which leaves the
        // interval timers in charge of further offers. The tests call this before Launch so that
        // the manager starts with it.
        prefs->SetInt("B_ISFMFT", 0);
        prefs->SetInt("B_ISBFT", 0);
        prefs->SetInt("B_ISCFT", 0);
    }

    int Clips(std::string_view clip) const
    {
        int n = 0;
        for (const engine::AudioPlayRecord& r : audio->Trace())
            n += r.clip == clip ? 1 : 0;
        return n;
    }
    // The item events sent, as "obtained Skateboard" or "consumed DoubleStack", in order.
    std::vector<std::string> ItemEvents() const
    {
        std::vector<std::string> out;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::ItemObtained)
                out.push_back("obtained " + std::string(r.Parameter("item_id")));
            else if (r.kind == engine::AnalyticsKind::ItemConsumed)
                out.push_back("consumed " + std::string(r.Parameter("item_id")));
        }
        return out;
    }

    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<RestaurantScenes> scenes;
};

TEST_F(MetaManagerTest, FreshInstallReachesEachFirstOfferAtItsCountedSecond)
{
    Launch();
    // The 400 s are just an upper limit. The offer comes on the first counted second past the
    // configured one: with a first introduction of 180, a count of 180 isn't enough and 181 is.
    ASSERT_TRUE(RunUntil(400.0, [&] { return Meta().capacityBoosterSuggestion.Get() != nullptr; }));
    EXPECT_EQ(prefs->GetInt("B_CBFIT", -1), 181);
    EXPECT_EQ(prefs->GetInt("B_ISCFT", -1), 0);
    EXPECT_EQ(Meta().freeMoneySuggestion.Get(), nullptr);
    EXPECT_EQ(Meta().speedBoosterSuggestion.Get(), nullptr);
    // The camera flies to the very first booster pickup, and only to that one.
    EXPECT_EQ(prefs->GetInt("RewardZoom", -1), 1);
    // Asserted because the next line reads element 0.
    ASSERT_EQ(game::ZoomManager::Instance()->zoomArray.size(), 1u);
    EXPECT_EQ(game::ZoomManager::Instance()->zoomArray[0].Get(), &Meta().capacityBoosterSuggestion->GetObject());
    EXPECT_EQ(Meta().capacityBoosterSuggestion->activeSeconds, 30);
    EXPECT_EQ(Meta().capacityBoosterSuggestion->type, BoosterType::Stack2X);
    EXPECT_EQ(Meta().capacityBoosterSuggestion->GetObject().Parent()->Name(), "RewardSpot0")
        << "the free spot nearest to the player";

    // Free money follows at 201, 20 s after the capacity pickup. That pickup stays for 30 s and
    // still occupies spot 0, so this one has to go to spot 1.
    ASSERT_TRUE(RunUntil(400.0, [&] { return Meta().freeMoneySuggestion.Get() != nullptr; }));
    EXPECT_EQ(prefs->GetInt("B_MBFIT", -1), 201);
    EXPECT_EQ(prefs->GetInt("B_ISFMFT", -1), 0);
    EXPECT_TRUE(Meta().FreeMoneyIsSuggesting);
    EXPECT_EQ(Meta().freeMoneySuggestion->freeMoneyValue, 300) << "no stars yet: the first entry of restaurant 1";
    EXPECT_EQ(Meta().freeMoneySuggestion->GetObject().Parent()->Name(), "RewardSpot1") << "spot 0 is taken";

    ASSERT_TRUE(RunUntil(400.0, [&] { return Meta().speedBoosterSuggestion.Get() != nullptr; }));
    EXPECT_EQ(prefs->GetInt("B_SBFIT", -1), 241);
    EXPECT_EQ(prefs->GetInt("B_ISBFT", -1), 0);
    EXPECT_TRUE(game::ZoomManager::Instance()->zoomArray.empty())
        << "the first pickup's tour is over, and no later pickup was queued";

    // Counted seconds stop once each first offer has been made.
    RunFor(20.0);
    EXPECT_EQ(prefs->GetInt("B_SBFIT", -1), 241);
    EXPECT_EQ(prefs->GetInt("B_CBFIT", -1), 181);
    EXPECT_EQ(prefs->GetInt("B_MBFIT", -1), 201);
}

TEST_F(MetaManagerTest, RestartResumesTheCountTowardTheFirstOffer)
{
    Launch();
    // The half second puts the stop between two ticks, so exactly 100 have been counted.
    RunFor(100.5);
    ASSERT_EQ(prefs->GetInt("B_SBFIT", -1), 100);
    // Only whole counted seconds are in the store, so the extra half second is lost.
    Restart();
    ASSERT_TRUE(RunUntil(400.0, [&] { return Meta().speedBoosterSuggestion.Get() != nullptr; }));
    EXPECT_EQ(prefs->GetInt("B_SBFIT", -1), 241) << "241 counted seconds over both sessions";
    // The new world's time starts at zero and 241 - 100 = 141 seconds were still to count.
    EXPECT_NEAR(engine::Time::timeAsDouble(), 141.0, 0.05);
}

TEST_F(MetaManagerTest, TimerStartsOnceTheRemoteValuesAreIn)
{
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Never);
    engine::Services::Install(remote.get());
    Launch();
    // Ten seconds without remote values must leave the counter untouched, since the thresholds
    // aren't known yet.
    RunFor(10.0);
    EXPECT_EQ(prefs->GetInt("B_SBFIT", 0), 0);
    remote->Initialize();
    // Ticks come 1, 2 and 3 s after the values arrive. A tick right at the arrival would give 4.
    RunFor(3.5);
    EXPECT_EQ(prefs->GetInt("B_SBFIT", 0), 3) << "one counted second per second from then on";
}

TEST_F(MetaManagerTest, NothingCountsBeforeTheOpeningCleanUp)
{
    Launch();
    // The scene was built with the clean-up done, so the flag is cleared on the hub itself. The
    // manager therefore has to read it while running and not just once at its start.
    Hub().CurrentAreaDirtyIsDone = false;
    // Longer than all three first introductions (181, 201 and 241), so any counting would have led
    // to an offer.
    RunFor(300.0);
    EXPECT_EQ(prefs->GetInt("B_SBFIT", 0), 0);
    EXPECT_EQ(Meta().capacityBoosterSuggestion.Get(), nullptr);
}

TEST_F(MetaManagerTest, OffersWaitWhileSomethingHoldsThemBack)
{
    NoFirstOffersLeft();
    Launch();
    RunFor(0.5); // Ticks now fall half-way between the checks below.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and reach the
        // managers through their globals.
        void (*hold)(bool on);
    };
    const Case cases[] = {
        { "night", [](bool on) { MetaManager::Instance->NightMode = on; } },
        { "cleaning mode", [](bool on) { game::StackManager::Instance()->InCleaningMode = on; } },
        { "rewarded-video limit",
            [](bool on) {
                // A limit of no videos at all holds from the start of the run.
                engine::Services::Remote().SetValue("B_LIMIT_RV", on);
                engine::Services::Remote().SetValue("I_MAX_RV_IN_A_ROW", 0);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row ends with a pickup in place, and it would falsify the next row's check that
        // none is out.
        if (game::BoosterSuggestion* out = Meta().speedBoosterSuggestion.Get())
            W().Destroy(out->GetObject());
        Meta().speedBoosterIntervalTimer = 80; // The next tick passes the interval.
        c.hold(true);
        // Five ticks take the timer from 80 to 85. Since it went on past the interval, the first
        // tick after the hold makes the offer at once and sets it back to 0.
        RunFor(5.0);
        EXPECT_EQ(Meta().speedBoosterSuggestion.Get(), nullptr);
        EXPECT_EQ(Meta().speedBoosterIntervalTimer, 85) << "the interval timer keeps counting";
        c.hold(false);
        RunFor(1.0);
        EXPECT_NE(Meta().speedBoosterSuggestion.Get(), nullptr) << "offered on the first tick after";
        EXPECT_EQ(Meta().speedBoosterIntervalTimer, 0);
    }
}

TEST_F(MetaManagerTest, PickupWithoutTemplateOrSpotIsNotPlaced)
{
    NoFirstOffersLeft();
    Launch();
    RunFor(0.5);
    // An empty template reference and one that names no template must both end in no pickup,
    // without stopping the tick for the other offers.
    Meta().speedBoosterPrefab = engine::TemplateRef {};
    Meta().stackBoosterPrefab = engine::TemplateRef { "NoSuchPickup" };
    Meta().speedBoosterIntervalTimer = 80;
    Meta().capacityBoosterIntervalTimer = 90;
    RunFor(1.0);
    EXPECT_EQ(Meta().speedBoosterSuggestion.Get(), nullptr);
    EXPECT_EQ(Meta().capacityBoosterSuggestion.Get(), nullptr);
    EXPECT_EQ(Meta().speedBoosterIntervalTimer, 0) << "the offer counts as made";

    Meta().speedBoosterPrefab = engine::TemplateRef { "SpeedBoosterSuggestion" };
    // The speed template is valid again, so the lack of a spot is now the only thing that can
    // prevent the pickup.
    Hub().rewardLocations.clear();
    Meta().speedBoosterIntervalTimer = 80;
    RunFor(1.0);
    EXPECT_EQ(Meta().speedBoosterSuggestion.Get(), nullptr);
}

TEST_F(MetaManagerTest, FreeMoneyForLowCoinsComesEarlyButNeverTwiceAtOnce)
{
    NoFirstOffersLeft();
    remote->SetValue("S_MONEY_BOOSTER_CONFIGURATION", "200;0;70;30;1");
    Launch();
    // Set after Launch, because the hub loads 1000 coins from the store when it starts and would
    // overwrite an earlier value.
    Hub().coinAmount = 5.0f;
    RunFor(1.5);
    // The copied reference keeps pointing at this very pickup and reads null once it's destroyed,
    // which tells a surviving pickup from a replacement.
    const engine::Ref<game::BoosterSuggestion> first = Meta().freeMoneySuggestion;
    ASSERT_NE(first.Get(), nullptr) << "offered on the next tick, long before the interval";
    RunFor(20.0);
    EXPECT_EQ(Meta().freeMoneySuggestion.Get(), first.Get()) << "not while another free-money pickup is out";
    // The pickup expires after its 30 s; with the coins still low the next one follows at once.
    RunFor(10.0);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_NE(Meta().freeMoneySuggestion.Get(), nullptr);
    EXPECT_TRUE(Meta().FreeMoneyIsSuggesting);
}

TEST_F(MetaManagerTest, FreeMoneyRewardFollowsTheStarShareInStepsOfFivePercent)
{
    Launch();
    game::PlayerPrefsManager& saves = *game::PlayerPrefsManager::Instance.Get();
    struct Case {
        const char* name;
        game::RestaurantName restaurant;
        int stars; // Restaurant 1 fills at 200 stars, restaurant 2 at 250.
        int coins;
    };
    // The star share is rounded down to a step of 5 percent: 74 of 200 is 37 percent and pays the
    // 35 percent entry, 2600. From 199 stars on the amount stays at 10000, so a share of 100
    // percent or more must not read past the last entry. Restaurant 2 has amounts of its own, and
    // 125 of 250 gives half.
    const Case cases[] = {
        { "no stars", game::RestaurantName::Restaurant1, 0, 300 },
        { "5 percent", game::RestaurantName::Restaurant1, 10, 600 },
        { "37 percent", game::RestaurantName::Restaurant1, 74, 2600 },
        { "99.5 percent", game::RestaurantName::Restaurant1, 199, 10000 },
        { "full", game::RestaurantName::Restaurant1, 200, 10000 },
        { "past full", game::RestaurantName::Restaurant1, 260, 10000 },
        { "restaurant 2 at half", game::RestaurantName::Restaurant2, 125, 15000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are needed: the hub says which restaurant counts and the save holds that
        // restaurant's stars.
        Hub().CurrentArea = c.restaurant;
        saves.SetRestaurantCurrentProgress(c.restaurant, c.stars);
        EXPECT_EQ(Meta().CalculateFreeMoneyReward(), c.coins);
    }
}

TEST_F(MetaManagerTest, SpeedBoosterCountsDownAndEnds)
{
    NoFirstOffersLeft();
    Launch();
    Meta().ActiveBooster(BoosterType::Skateboard, true, true, false);
    EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.8f);
    EXPECT_TRUE(Player().skate->ActiveSelf());
    EXPECT_TRUE(Hud().speedBoosterTimerBox->ActiveSelf());
    EXPECT_EQ(prefs->GetInt("B_IFSBT", 0), 1);
    // After 176 ticks 180 - 176 = 4 s remain, which the HUD shows as 00:04. The warning sound has
    // played by then and must not play again on the remaining seconds.
    RunFor(176.5);
    EXPECT_EQ(Hud().speedBoosterTimerText->GetText(), "00:04");
    EXPECT_EQ(Clips("countDown"), 1);
    // At 179.5 s one tick is still to come; the 180th, in the next second, ends the booster and
    // undoes the speed, the skateboard and the timer box.
    RunFor(3.0);
    EXPECT_TRUE(Meta().IsSpeedBoosterActive);
    RunFor(1.0);
    EXPECT_FALSE(Meta().IsSpeedBoosterActive);
    EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.0f);
    EXPECT_FALSE(Player().skate->ActiveSelf());
    EXPECT_FALSE(Hud().speedBoosterTimerBox->ActiveSelf());
    EXPECT_EQ(Clips("countDown"), 1);
    // Three item events span the whole life of the booster, and their order matters as much as
    // their number.
    EXPECT_EQ(ItemEvents(),
        (std::vector<std::string> { "consumed Skateboard", "obtained Skateboard", "consumed Skateboard" }));
}

TEST_F(MetaManagerTest, CapacityBoosterDoublesTheStackWithItsEffect)
{
    NoFirstOffersLeft();
    Launch();
    Meta().ActiveBooster(BoosterType::Stack2X, true, true, false);
    EXPECT_FLOAT_EQ(Meta().StackMultiplier, 2.0f);
    EXPECT_TRUE(Player().dumbellVFX->IsPlaying());
    EXPECT_TRUE(Hud().capacityBoosterTimerBox->ActiveSelf());
    EXPECT_EQ(prefs->GetInt("B_IFCBT", 0), 1);
    // Half a second past the 180th tick, on which the effect and the multiplier have to be reset
    // together.
    RunFor(180.5);
    EXPECT_FALSE(Meta().IsCapacityBoosterActive);
    EXPECT_FLOAT_EQ(Meta().StackMultiplier, 1.0f);
    EXPECT_FALSE(Player().dumbellVFX->IsPlaying());
    // The first event carries the id DoubleStack and the other two Stack2X, so bringing the ids
    // into line would change what analytics receives.
    EXPECT_EQ(ItemEvents(),
        (std::vector<std::string> { "consumed DoubleStack", "obtained Stack2X", "consumed Stack2X" }));
}

TEST_F(MetaManagerTest, SceneChangeReappliesRunningBoostersWithTheirTimeKept)
{
    NoFirstOffersLeft();
    Launch();
    Meta().ActiveBooster(BoosterType::Skateboard, true, true, false);
    RunFor(20.5);
    // An arbitrary running value, so the reset to 0 after the scene change can be seen.
    Meta().capacityBoosterIntervalTimer = 50;
    // The skateboard and timer box of the first scene are gone with it; the new ones start hidden
    // and have to be switched on again from the manager's running state.
    ASSERT_TRUE(W().LoadSceneNow(1).IsOk());
    W().Step(); // The new scene's hub re-applies the boosters at its start.
    ASSERT_EQ(Hub().CurrentArea, game::RestaurantName::Restaurant2);
    EXPECT_TRUE(Meta().IsSpeedBoosterActive);
    EXPECT_EQ(Meta().speedBoosterActiveTimer, 20);
    EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.8f);
    EXPECT_TRUE(Player().skate->ActiveSelf());
    EXPECT_TRUE(Hud().speedBoosterTimerBox->ActiveSelf());
    EXPECT_FALSE(Meta().IsCapacityBoosterActive);
    EXPECT_EQ(Meta().capacityBoosterIntervalTimer, 0) << "a booster that does not run restarts its interval";
    // The 20 s from the first scene count: 20.5 + 160 passes 180. A timer restarted by the scene
    // change would still have some 20 s left.
    RunFor(160.0);
    EXPECT_FALSE(Meta().IsSpeedBoosterActive) << "ends after its 180 s in total";
}

TEST_F(MetaManagerTest, SceneWithoutItsOpeningCleanUpSwitchesTheBoostersOff)
{
    NoFirstOffersLeft();
    Launch();
    Meta().ActiveBooster(BoosterType::Skateboard, true, true, false);
    Meta().ActiveBooster(BoosterType::Stack2X, true, true, false);
    // The next scene is built without its zone 1 flag, so its hub wakes with the clean-up open and
    // both running boosters have to stop, whatever time they have left.
    scenes->isCleanUpDone = false;
    ASSERT_TRUE(W().LoadSceneNow(1).IsOk());
    W().Step(); // The new scene's hub re-applies the boosters at its start.
    EXPECT_FALSE(Meta().IsSpeedBoosterActive);
    EXPECT_FALSE(Meta().IsCapacityBoosterActive);
    EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(Meta().StackMultiplier, 1.0f);
}

TEST_F(MetaManagerTest, NightBoosterLiftsTheLimitsAndRemovesEveryPickup)
{
    NoFirstOffersLeft();
    Launch();
    // Each timer stands at its interval of 80, 90 or 70, so the next tick passes all three and
    // fills all three spots at once.
    Meta().speedBoosterIntervalTimer = 80;
    Meta().capacityBoosterIntervalTimer = 90;
    Meta().freeMoneyIntervalTimer = 70;
    RunFor(1.5);
    ASSERT_NE(Meta().speedBoosterSuggestion.Get(), nullptr);
    ASSERT_NE(Meta().capacityBoosterSuggestion.Get(), nullptr);
    ASSERT_NE(Meta().freeMoneySuggestion.Get(), nullptr);
    // A value other than 0, so the check below shows that the night resets this timer.
    Meta().freeMoneyIntervalTimer = 12;

    Meta().ActiveBooster(BoosterType::NightBooster, true, true, false);
    EXPECT_TRUE(Meta().IsNightBoosterRunning());
    EXPECT_TRUE(Meta().NightMode);
    EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.8f);
    // The night replaces the stack multiplier of 2 by 1000, which makes the carrying limit
    // meaningless in practice.
    EXPECT_FLOAT_EQ(Meta().StackMultiplier, 1000.0f);
    EXPECT_TRUE(Player().skate->ActiveSelf());
    EXPECT_TRUE(game::NightManager::Instance->daylightTimerText->GetObject().ActiveSelf());
    EXPECT_EQ(Meta().speedBoosterSuggestion.Get(), nullptr);
    EXPECT_EQ(Meta().capacityBoosterSuggestion.Get(), nullptr);
    EXPECT_EQ(Meta().freeMoneySuggestion.Get(), nullptr);
    EXPECT_FALSE(Meta().FreeMoneyIsSuggesting);
    EXPECT_EQ(Meta().freeMoneyIntervalTimer, 0);
    // Pickups are children of their spots. Counting the children proves that the objects
    // themselves are gone and not just the manager's references to them.
    size_t placed = 0;
    for (const engine::Ref<game::RewardPosition>& spot : Hub().rewardLocations)
        placed += spot->GetObject().ChildCount();
    EXPECT_EQ(placed, 0u);
}

TEST_F(MetaManagerTest, NightTimeRunsOnlyWhileTheNightBoosterRuns)
{
    NoFirstOffersLeft();
    Launch();
    RunFor(0.5);
    // The day-finish popup turns night mode on and waits for the player: the night's time does not run yet.
    Meta().NightMode = true;
    // More than twice the night's 90 s. Night mode alone must not move the night's timer, or the
    // night would end before the player took it.
    RunFor(200.0);
    EXPECT_EQ(Meta().nightBoosterActiveTimer, 0);
    EXPECT_TRUE(Hud().popupQ.empty()) << "no night may end before it has begun";
    EXPECT_FALSE(Meta().IsNightBoosterRunning());

    // The player takes the night.
    Meta().ActiveBooster(BoosterType::NightBooster, true, true, false);
    // Still half a second off the ticks, so 86 of them leave 90 - 86 = 4 s. Three more bring it to
    // 89, and the one after that ends the night.
    RunFor(86.0);
    EXPECT_EQ(DaylightText(), "00:04");
    EXPECT_EQ(Clips("countDown"), 1);
    RunFor(3.0);
    EXPECT_TRUE(Meta().IsNightBoosterRunning());
    RunFor(1.0);
    EXPECT_FALSE(Meta().IsNightBoosterRunning());
    EXPECT_TRUE(Meta().NightMode) << "the new day clears it";
    EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(Meta().StackMultiplier, 1.0f);
    EXPECT_FALSE(Player().skate->ActiveSelf());
    EXPECT_FALSE(game::NightManager::Instance->daylightTimerText->GetObject().ActiveSelf());
    // Asserted because the checks below read front().
    ASSERT_EQ(Hud().popupQ.size(), 1u);
    EXPECT_EQ(Hud().popupQ.front().gameObject.Get(), Hud().dayStartPanel.Get());
    EXPECT_TRUE(Hud().popupQ.front().isShown) << "queued for the queue to open, which it has";
    EXPECT_TRUE(Hud().dayStartPanel->ActiveSelf());
    EXPECT_TRUE(Hud().popupQ.front().stopPlayerMovement);
    EXPECT_EQ(Clips("newItem2"), 1);

    // The new-day popup waits for the player: the night must not end again.
    RunFor(300.0);
    EXPECT_EQ(Hud().popupQ.size(), 1u);
    EXPECT_EQ(Clips("newItem2"), 1);
    EXPECT_EQ(Clips("countDown"), 1);
    EXPECT_EQ(ItemEvents(),
        (std::vector<std::string> { "consumed NightBooster", "obtained NightBooster", "consumed NightBooster" }));
}

// The new day is offered only while night mode is still on; the booster's end never switches night mode itself.
TEST_F(MetaManagerTest, EndingTheNightOffersTheNewDayOnlyInNightMode)
{
    struct Case {
        const char* name;
        bool isNightModeOnAtEnd;
        size_t queued;
        int newDaySounds;
    };
    const Case cases[] = {
        { "night mode on", true, 1, 1 },
        { "night mode already cleared", false, 0, 0 },
    };
    NoFirstOffersLeft();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh launch gives each row an empty popup queue.
        Restart();
        // The trace survives the launch, so clips from the row before are dropped here.
        audio->ClearTrace();
        Meta().ActiveBooster(BoosterType::NightBooster, true, true, false);
        // Starting the night switches night mode on, so the row's value has to be set after that
        // and before the booster is ended.
        Meta().NightMode = c.isNightModeOnAtEnd;
        Meta().ActiveBooster(BoosterType::NightBooster, false, true, true);
        EXPECT_EQ(Hud().popupQ.size(), c.queued);
        EXPECT_EQ(Clips("newItem2"), c.newDaySounds);
        EXPECT_EQ(Meta().NightMode, c.isNightModeOnAtEnd);
        EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.0f);
        EXPECT_FLOAT_EQ(Meta().StackMultiplier, 1.0f);
        Meta().NightMode = false;
    }
}

TEST_F(MetaManagerTest, CleanRestaurantEndsTheNightOnTheNextTick)
{
    NoFirstOffersLeft();
    Launch();
    Meta().NightMode = true;
    Meta().ActiveBooster(BoosterType::NightBooster, true, true, false);
    RunFor(10.5);
    Meta().StartNewDay();
    // Ten of the night's 90 s have passed, so the end on the next tick can come only from
    // StartNewDay and not from the duration.
    RunFor(1.0);
    EXPECT_FALSE(Meta().IsNightBoosterRunning());
    EXPECT_EQ(Hud().popupQ.size(), 1u);
}

TEST_F(MetaManagerTest, SceneChangeDuringAFirstSystemNightEndsIt)
{
    NoFirstOffersLeft();
    Launch();
    Meta().ActiveBooster(BoosterType::NightBooster, true, true, false);
    // Unlike the speed booster, which carries on in the next scene, the night ends here. The queue
    // checked below belongs to the new scene's HUD, so the popup was added after the change.
    ASSERT_TRUE(W().LoadSceneNow(1).IsOk());
    W().Step(); // The new scene's hub re-applies the boosters at its start.
    EXPECT_FALSE(Meta().IsNightBoosterRunning());
    EXPECT_FLOAT_EQ(Meta().StackMultiplier, 1.0f);
    EXPECT_EQ(Hud().popupQ.size(), 1u) << "the new scene offers the new day";
}

TEST_F(MetaManagerTest, OtherBoostersOnlyReportThemselves)
{
    Launch();
    Meta().ActiveBooster(BoosterType::LessTrash, true, false, false);
    EXPECT_FLOAT_EQ(Meta().TrashGeneratorMultiplier, 2.0f);
    Meta().ActiveBooster(BoosterType::LessTrash, false, false, true);
    // Switching LessTrash off brings the multiplier back from 2 to 1, the value that stands for no
    // effect.
    EXPECT_FLOAT_EQ(Meta().TrashGeneratorMultiplier, 1.0f);
    Meta().ActiveBooster(BoosterType::Money2X, true, false, false);
    // Neither this call nor the one for None adds an event: the expected list holds three for
    // LessTrash, one for Money2X and one for AssistantSpeed.
    Meta().ActiveBooster(BoosterType::FreeMoney, false, false, false);
    Meta().ActiveBooster(BoosterType::AssistantSpeed, false, false, true);
    Meta().ActiveBooster(BoosterType::None, true, true, true);
    // Money2X was switched on above, yet the value stays at 1, so that booster is reported and
    // changes nothing in the manager.
    EXPECT_EQ(Meta().Money2x, 1);
    EXPECT_EQ(ItemEvents(),
        (std::vector<std::string> { "consumed LessTrash", "obtained LessTrash", "consumed LessTrash",
            "obtained Money2X", "consumed AssistantSpeed" }));
    // Every booster item counts as level 1, obtained and consumed for no reason of the progression.
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
        if (r.kind != engine::AnalyticsKind::ItemObtained && r.kind != engine::AnalyticsKind::ItemConsumed)
            continue;
        SCOPED_TRACE(std::string(r.Parameter("item_id")));
        EXPECT_EQ(r.Parameter("item_level"), "1");
        EXPECT_EQ(r.Parameter("reason"), "other");
    }
}

TEST_F(MetaManagerTest, LaterCopyRemovesItsObject)
{
    Launch();
    engine::Object& copy = W().CreateObject("Meta (2)");
    copy.AddComponent<MetaManager>();
    EXPECT_TRUE(copy.IsDestroyed());
    // The original object must be the one that survives and keeps the Instance.
    EXPECT_EQ(&Meta().GetObject(), W().FindByName("Meta"));
}

TEST_F(MetaManagerTest, CheapestBuyPointLeavesOutFreeGemAndStaffOnes)
{
    Launch();
    // With no buy point at all the result is the largest int, so any real cost is lower.
    EXPECT_EQ(Meta().GetMinBuilderCost(), 2147483647);
    struct Entry {
        game::BuildingType building;
        game::CurrencyType currency;
        int cost;
    };
    // The first four cost 0, 50, 60 and 70, all below the expected 250, so letting a single one
    // through changes the result. The free point, the Assistant and Other types and the gem price
    // drop out, which leaves 400 and 250.
    const Entry builders[] = {
        { game::BuildingType::RelaxPosition, game::CurrencyType::Money, 0 },
        { game::BuildingType::Assistant, game::CurrencyType::Money, 50 },
        { game::BuildingType::Other, game::CurrencyType::Money, 60 },
        { game::BuildingType::Zone, game::CurrencyType::Gem, 70 },
        { game::BuildingType::TrashBin, game::CurrencyType::Money, 400 },
        { game::BuildingType::RelaxPosition, game::CurrencyType::Money, 250 },
    };
    // The builders come after the first query, so the minimum has to be worked out anew on each
    // call.
    for (const Entry& e : builders) {
        game::Builder& b = W().CreateObject("BuyPoint").AddComponent<game::Builder>();
        b.buildingType = e.building;
        b.currency = e.currency;
        b.cost = e.cost;
    }
    EXPECT_EQ(Meta().GetMinBuilderCost(), 250);
}

} // namespace

// Remote records and saved counters at the ends of the int range: every offer timer is summed in 64 bits and
// clamped, so nothing wraps around (the sanitizer build stops at any signed overflow) and the offers still come.
TEST_F(MetaManagerTest, ExtremeRecordsAndSavedCountersClampInsteadOfWrapping)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> remoteValues;
        std::vector<std::pair<const char*, int>> saved;
        int speedTimerAtStart;    // speedBoosterIntervalTimer once the offers begin.
        int moneyTimerAtStart;    // freeMoneyIntervalTimer once the offers begin.
        int speedOfferSecond;     // The tick that places the first speed pickup; 0: none within 5 s.
        int moneyOfferSecond;     // The same for the free-money pickup.
    };
    constexpr int kMin = INT_MIN;
    constexpr int kMax = INT_MAX;
    // A starting timer is interval - first introduction + saved count, clamped to int. The normal
    // records give 80 - 240 = -160 for speed and 70 - 200 = -130 for free money. With a first
    // introduction of -2^31 the sum 80 + 2^31 lies above the range and becomes INT_MAX; with saved
    // counts of INT_MAX the results INT_MAX - 160 and INT_MAX - 130 still fit. In the third row
    // the money timer starts at -2^31 and must exceed -(2^31 - 1): the first tick only equals it,
    // so the offer comes on the second.
    const Case cases[] = {
        { "a first introduction of -2^31", { { "S_SPEED_BOOSTER_CONFIGURATION", "-2147483648" } }, {}, kMax, -130,
            1, 0 },
        { "an interval of -2^31", { { "S_SPEED_BOOSTER_CONFIGURATION", "240;0;-2147483648" } }, {}, kMin, -130, 1,
            0 },
        { "a first introduction of 2^31 - 1 with an interval of -(2^31 - 1)",
            { { "S_MONEY_BOOSTER_CONFIGURATION", "2147483647;0;-2147483647" } }, {}, -160, kMin, 0, 2 },
        { "saved first-introduction counts of 2^31 - 1", {}, { { "B_SBFIT", kMax }, { "B_MBFIT", kMax } },
            kMax - 160, kMax - 130, 1, 1 },
        { "saved first-introduction counts of -2^31 with a first introduction of 2^31 - 1",
            { { "S_SPEED_BOOSTER_CONFIGURATION", "2147483647" } }, { { "B_SBFIT", kMin } }, kMin, -130, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by all rows, and flags or counts left by one row would change the
        // next row's timers.
        prefs->DeleteAll();
        // Both records are written back to their normal form before the row's own values go on
        // top, since the remote store also lasts for the whole test.
        remote->SetValue("S_SPEED_BOOSTER_CONFIGURATION", "240;0;80;30;3;180");
        remote->SetValue("S_MONEY_BOOSTER_CONFIGURATION", "200;0;70;30;0");
        for (const auto& [key, value] : c.remoteValues)
            remote->SetValue(key, value);
        for (const auto& [key, value] : c.saved)
            prefs->SetInt(key, value);
        // Comes after all the values above, because the starting timers are computed from them
        // during the launch. They are read below before the first tick has moved them.
        Launch();
        EXPECT_EQ(Meta().speedBoosterIntervalTimer, c.speedTimerAtStart);
        EXPECT_EQ(Meta().freeMoneyIntervalTimer, c.moneyTimerAtStart);
        int speedOffer = 0;
        int moneyOffer = 0;
        // Half a second off the ticks, so each check falls between two of them.
        RunFor(0.5);
        for (int second = 1; second <= 5; ++second) {
            RunFor(1.0);
            // The check for 0 keeps the first second in which the pickup was seen; it stays out
            // afterwards and would otherwise be noted again.
            if (speedOffer == 0 && Meta().speedBoosterSuggestion.Get() != nullptr)
                speedOffer = second;
            if (moneyOffer == 0 && Meta().freeMoneySuggestion.Get() != nullptr)
                moneyOffer = second;
        }
        EXPECT_EQ(speedOffer, c.speedOfferSecond);
        EXPECT_EQ(moneyOffer, c.moneyOfferSecond);
        for (const auto& [key, value] : c.saved) {
            // A count that starts at the bottom has room to rise, so just those saved at the top
            // are expected to be unchanged.
            if (value == kMax) {
                EXPECT_EQ(prefs->GetInt(key, 0), kMax) << key << " stays at the top instead of wrapping";
            }
        }
    }
}

TEST_F(MetaManagerTest, ExtremeDurationsEndTheBoostersWithoutWrapping)
{
    NoFirstOffersLeft();
    // The fifth field is the duration, here at the lowest int for speed and at the highest for
    // capacity; scaling or subtracting either in plain int arithmetic would overflow.
    remote->SetValue("S_SPEED_BOOSTER_CONFIGURATION", "240;0;80;30;-2147483648;180");
    remote->SetValue("S_CAPACITY_BOOSTER_CONFIGURATION", "180;0;90;30;2147483647;200");
    remote->SetValue("I_NIGHT_DURATION", INT_MIN);
    Launch();
    Meta().ActiveBooster(BoosterType::Skateboard, true, true, false);
    Meta().ActiveBooster(BoosterType::Stack2X, true, true, false);
    // The next tick would push this past the top. Held at INT_MAX it equals the clamped duration,
    // so the booster ends instead of running on with a negative time.
    Meta().capacityBoosterActiveTimer = INT_MAX;
    RunFor(1.5);
    EXPECT_FALSE(Meta().IsSpeedBoosterActive) << "a duration below zero ends the booster on its first second";
    EXPECT_EQ(Meta().SpeedBoosterRemainingTime(), INT_MIN);
    EXPECT_FALSE(Meta().IsCapacityBoosterActive) << "the active time stayed at the top and reached the duration";
    EXPECT_EQ(Meta().CapacityBoosterRemainingTime(), INT_MAX);

    // Started half-way between ticks, so the single second below contains exactly one, and a
    // duration below zero has to end the night on it.
    Meta().ActiveBooster(BoosterType::NightBooster, true, true, false);
    EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.8f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Meta().PlayerSpeedMultiplier, 1.0f) << "the night ended on its first second";
    EXPECT_EQ(Meta().NightBoosterRemainingTime(), INT_MIN);
}
