/*
 * Checks that the preferences facade reads and writes the store under exact key names, with the
 * expected defaults and value formats. Most tests write through a setter and look at the raw key,
 * or write the raw key and call the getter, so a renamed key or a cached value fails. Keys tied to
 * the current restaurant also depend on the hub's CurrentArea, which a test must set first. A
 * second fixture reopens one store on disk between worlds, to check what the start of a run
 * writes, counts on or leaves alone.
 */
#include "core/PlayerPrefsManager.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/platform/TestDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using game::BlockGroupName;
using game::BotType;
using game::PlayerPrefsManager;
using game::RestaurantName;

// Gives the tests two views of the same data: the facade under test and the raw store beneath it.
// Expectations compare one with the other.
class PlayerPrefsManagerTest : public testing_support::WorldTest {
protected:
    // Reuses the live instance when there is one, because a second component would remove itself
    // and leave the test holding a reference to a dying object. Creating the component does not
    // run its start; a test that needs the start must call RunFor afterwards.
    PlayerPrefsManager& Facade()
    {
        if (PlayerPrefsManager* live = PlayerPrefsManager::Instance.Get())
            return *live;
        return W().CreateObject("PlayerPrefsManager").AddComponent<PlayerPrefsManager>();
    }
    // Creates the hub on the first call and afterwards only changes its area, so a test can switch
    // restaurants back and forth while keeping the same facade and store.
    void EnterRestaurant(RestaurantName r)
    {
        game::GameManager* hub = game::GameManager::Instance.Get();
        if (hub == nullptr)
            hub = &W().CreateObject("GameManager").AddComponent<game::GameManager>();
        hub->CurrentArea = r;
    }
    engine::Prefs& Store() { return *prefs; }
};

// Ties a store key to its getter and setter through member pointers, so one loop can run the same
// checks on every pair. A new integer preference needs just one more row.
struct IntCase {
    const char* key;
    int (PlayerPrefsManager::*get)() const;
    void (PlayerPrefsManager::*set)(int);
};

TEST_F(PlayerPrefsManagerTest, IntegersReadZeroUntilWrittenUnderTheirKeys)
{
    const IntCase cases[] = {
        { "SessionNO", &PlayerPrefsManager::SessionNO, &PlayerPrefsManager::SetSessionNO },
        { "GPLYCNT", &PlayerPrefsManager::GamePlayCounter, &PlayerPrefsManager::SetGamePlayCounter },
        { "ResCount", &PlayerPrefsManager::CurrentRestaurantsCount, &PlayerPrefsManager::SetCurrentRestaurantsCount },
        { "LevelID", &PlayerPrefsManager::LevelID, &PlayerPrefsManager::SetLevelID },
        { "B_MBFIT", &PlayerPrefsManager::FreeMoneyFirstIntroductionTimer,
            &PlayerPrefsManager::SetFreeMoneyFirstIntroductionTimer },
        { "B_SBFIT", &PlayerPrefsManager::SpeedBoosterFirstIntroductionTimer,
            &PlayerPrefsManager::SetSpeedBoosterFirstIntroductionTimer },
        { "B_CBFIT", &PlayerPrefsManager::CapacityBoosterFirstIntroductionTimer,
            &PlayerPrefsManager::SetCapacityBoosterFirstIntroductionTimer },
        { "QSCC", &PlayerPrefsManager::QSpecialCustomerCount, &PlayerPrefsManager::SetQSpecialCustomerCount },
        { "TSCC", &PlayerPrefsManager::TableSpecialCustomerCount, &PlayerPrefsManager::SetTableSpecialCustomerCount },
        { "RVWTCH", &PlayerPrefsManager::RVWatchedCount, &PlayerPrefsManager::SetRVWatchedCount },
        { "ISWTCH", &PlayerPrefsManager::ISWatchedCount, &PlayerPrefsManager::SetISWatchedCount },
        { "HLWNPNT", &PlayerPrefsManager::HalloweenPoint, &PlayerPrefsManager::SetHalloweenPoint },
        { "HLWNPNTLS", &PlayerPrefsManager::HalloweenPointInLastSession,
            &PlayerPrefsManager::SetHalloweenPointInLastSession },
        { "ELRSTP", &PlayerPrefsManager::EndlessRewardStep, &PlayerPrefsManager::SetEndlessRewardStep },
        { "ELRO", &PlayerPrefsManager::EndlessRewardOccurence, &PlayerPrefsManager::SetEndlessRewardOccurence },
        { "QSTSTP", &PlayerPrefsManager::QuestStep, &PlayerPrefsManager::SetQuestStep },
        { "CQSTPROG", &PlayerPrefsManager::CurrentQuestProgression, &PlayerPrefsManager::SetCurrentQuestProgression },
        { "QSTRO", &PlayerPrefsManager::QuestOccurence, &PlayerPrefsManager::SetQuestOccurence },
        { "LDRCD", &PlayerPrefsManager::LastDailyRewardClaimDay, &PlayerPrefsManager::SetLastDailyRewardClaimDay },
    };
    PlayerPrefsManager& facade = Facade();
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.key);
        // The getter has to be checked before the setter runs, since this is the one moment when
        // the key is still unwritten and the default shows.
        EXPECT_EQ((facade.*c.get)(), 0);
        (facade.*c.set)(41);
        // The fallback of -1 differs from every value written here, so a setter that used another
        // key would show up as -1 instead of passing by chance.
        EXPECT_EQ(Store().GetInt(c.key, -1), 41);
        Store().SetInt(c.key, 97);
        EXPECT_EQ((facade.*c.get)(), 97) << "the getter must read the store, not a copy";
    }
}

// Adds the expected default to the key and accessor pair, because a flag that was never written
// may read true or false depending on its meaning.
struct FlagCase {
    const char* key;
    bool defaultValue;
    bool (PlayerPrefsManager::*get)() const;
    void (PlayerPrefsManager::*set)(bool);
};

TEST_F(PlayerPrefsManagerTest, FlagsAreOneOrZeroWithFourDefaultingToTrue)
{
    const FlagCase cases[] = {
        { "IFGO", true, &PlayerPrefsManager::IsFirstGameOpen, &PlayerPrefsManager::SetIsFirstGameOpen },
        { "B_ISFMFT", true, &PlayerPrefsManager::IsFreeMoneyFirstTime, &PlayerPrefsManager::SetIsFreeMoneyFirstTime },
        { "B_ISBFT", true, &PlayerPrefsManager::IsSpeedBoosterFirstTime,
            &PlayerPrefsManager::SetIsSpeedBoosterFirstTime },
        { "B_ISCFT", true, &PlayerPrefsManager::IsCapacityBoosterFirstTime,
            &PlayerPrefsManager::SetIsCapacityBoosterFirstTime },
        { "GameEnded", false, &PlayerPrefsManager::IsGameEnded, &PlayerPrefsManager::SetIsGameEnded },
        { "B_IFSBT", false, &PlayerPrefsManager::IsFreeSpeedBoosterTook,
            &PlayerPrefsManager::SetIsFreeSpeedBoosterTook },
        { "B_IFCBT", false, &PlayerPrefsManager::IsFreeCapacityBoosterTook,
            &PlayerPrefsManager::SetIsFreeCapacityBoosterTook },
        { "B_IFFMT", false, &PlayerPrefsManager::IsFreeFreeMoneyTook, &PlayerPrefsManager::SetIsFreeFreeMoneyTook },
        { "RewardZoom", false, &PlayerPrefsManager::RewardZoomDone, &PlayerPrefsManager::SetRewardZoomDone },
        { "VipTableTut", false, &PlayerPrefsManager::IsVipTableTutShown, &PlayerPrefsManager::SetIsVipTableTutShown },
        { "ISUPALG", false, &PlayerPrefsManager::IsUpgradesAvailableLogged,
            &PlayerPrefsManager::SetIsUpgradesAvailableLogged },
        { "ISSKALG", false, &PlayerPrefsManager::IsSkinsAvailableLogged,
            &PlayerPrefsManager::SetIsSkinsAvailableLogged },
        { "ISMPALG", false, &PlayerPrefsManager::IsMapAvailableLogged, &PlayerPrefsManager::SetIsMapAvailableLogged },
        { "ISSKOLG", false, &PlayerPrefsManager::IsSkinsOpenedLogged, &PlayerPrefsManager::SetIsSkinsOpenedLogged },
        { "ISMPOLG", false, &PlayerPrefsManager::IsMapOpenedLogged, &PlayerPrefsManager::SetIsMapOpenedLogged },
        { "ISHLWNSTRT", false, &PlayerPrefsManager::IsHalloweenEventStarted,
            &PlayerPrefsManager::SetIsHalloweenEventStarted },
        { "ISHLWNFNSH", false, &PlayerPrefsManager::IsHalloweenEventFinished,
            &PlayerPrefsManager::SetIsHalloweenEventFinished },
        { "ISHLWNRWD", false, &PlayerPrefsManager::IsHalloweenRewardClaimed,
            &PlayerPrefsManager::SetIsHalloweenRewardClaimed },
        { "ISELRUNLK", false, &PlayerPrefsManager::IsEndlessRewardUnlocked,
            &PlayerPrefsManager::SetIsEndlessRewardUnlocked },
        { "ISELRACT", false, &PlayerPrefsManager::IsEndlessRewardActive,
            &PlayerPrefsManager::SetIsEndlessRewardActive },
        { "ISQSTUNLK", false, &PlayerPrefsManager::IsQuestUnlocked, &PlayerPrefsManager::SetIsQuestUnlocked },
        { "ISQSTACT", false, &PlayerPrefsManager::IsQuestActive, &PlayerPrefsManager::SetIsQuestActive },
    };
    PlayerPrefsManager& facade = Facade();
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ((facade.*c.get)(), c.defaultValue);
        (facade.*c.set)(!c.defaultValue);
        // The loop writes the opposite of the default, so the write is visible in the getter as
        // well as in the store. IFGO defaults to true and must now hold 0; GameEnded defaults to
        // false and must now hold 1.
        EXPECT_EQ(Store().GetInt(c.key, -1), c.defaultValue ? 0 : 1);
        Store().SetInt(c.key, 5);
        EXPECT_TRUE((facade.*c.get)()) << "any integer other than 0 reads true";
    }
}

TEST_F(PlayerPrefsManagerTest, FloatsMomentsAndBotScores)
{
    PlayerPrefsManager& facade = Facade();

    EXPECT_EQ(facade.QSpecialCustomerTimeCounter(), 0.0f);
    facade.SetQSpecialCustomerTimeCounter(12.5f);
    // Exact comparison is fine for these floats: 12.5 and 3.25 have exact binary forms, so nothing
    // is lost in storing them.
    EXPECT_EQ(Store().GetFloat("QSCTMC", -1.0f), 12.5f);
    facade.SetTableSpecialCustomerTimeCounter(3.25f);
    EXPECT_EQ(Store().GetFloat("TSTMC", -1.0f), 3.25f);

    struct MomentCase {
        const char* key;
        int64_t (PlayerPrefsManager::*get)() const;
        void (PlayerPrefsManager::*set)(int64_t);
    };
    // Moments are kept as decimal text in whole seconds, not as integers, which is why the checks
    // below read them back with GetString. A value such as 4102444800 would not fit the 32-bit
    // integers used for the counters.
    const MomentCase moments[] = {
        { "PETSTMP", &PlayerPrefsManager::PlayerEntryTimestamp, &PlayerPrefsManager::SetPlayerEntryTimestamp },
        { "HLWNST", &PlayerPrefsManager::HalloweenStartTimestamp, &PlayerPrefsManager::SetHalloweenStartTimestamp },
        { "HLWNLCT", &PlayerPrefsManager::HalloweenLastCalculateTimestamp,
            &PlayerPrefsManager::SetHalloweenLastCalculateTimestamp },
        { "ELRTS", &PlayerPrefsManager::EndlessRewardTimestamp, &PlayerPrefsManager::SetEndlessRewardTimestamp },
        { "QSTTS", &PlayerPrefsManager::QuestTimestamp, &PlayerPrefsManager::SetQuestTimestamp },
        { "GPT", &PlayerPrefsManager::GamePausedTimestamp, &PlayerPrefsManager::SetGamePausedTimestamp },
        { "LDRCT", &PlayerPrefsManager::LastDailyRewardClaimedTimestamp,
            &PlayerPrefsManager::SetLastDailyRewardClaimedTimestamp },
    };
    for (const MomentCase& c : moments) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ((facade.*c.get)(), 0);
        EXPECT_FALSE(Store().HasKey(c.key)) << "reading a moment must not create it";
        (facade.*c.set)(4102444800); // Past the 32-bit range of seconds.
        EXPECT_EQ(Store().GetString(c.key, "?"), "4102444800");
        EXPECT_EQ((facade.*c.get)(), 4102444800);
    }

    // An unwritten score falls back to a value set by the bot type: 1 for Easy, 2 for Hard and 3
    // for SuperHard.
    EXPECT_EQ(facade.GetBotScore(BotType::Easy, 0), 1.0f);
    EXPECT_EQ(facade.GetBotScore(BotType::Hard, 4), 2.0f);
    EXPECT_EQ(facade.GetBotScore(BotType::SuperHard, 9), 3.0f);
    facade.SetBotScore(BotType::Hard, 4, 7.5f);
    EXPECT_EQ(Store().GetFloat("Bot_Hard_4_SCR", -1.0f), 7.5f);
    EXPECT_EQ(facade.GetBotScore(BotType::Hard, 4), 7.5f);
    // Writing index 4 must leave index 3 at the Hard default of 2, which shows that the index is
    // part of the key.
    EXPECT_EQ(facade.GetBotScore(BotType::Hard, 3), 2.0f);
}

TEST_F(PlayerPrefsManagerTest, MapTutorialReadsTrueOnlyForExactlyOne)
{
    PlayerPrefsManager& facade = Facade();
    EXPECT_FALSE(facade.MapTutDone());
    // This key is stricter than the other flags: 2 reads false here, while those accept any
    // integer other than 0. Moving it onto the shared flag reading would change what such a save
    // shows.
    Store().SetInt("MapTutorial", 2);
    EXPECT_FALSE(facade.MapTutDone());
    facade.SetMapTutDone(true);
    EXPECT_EQ(Store().GetInt("MapTutorial", -1), 1);
    EXPECT_TRUE(facade.MapTutDone());
    facade.SetMapTutDone(false);
    EXPECT_EQ(Store().GetInt("MapTutorial", -1), 0);
    EXPECT_FALSE(facade.MapTutDone());
}

TEST_F(PlayerPrefsManagerTest, PerRestaurantKeysUseTheMemberName)
{
    PlayerPrefsManager& facade = Facade();
    const RestaurantName r3 = RestaurantName::Restaurant3;

    EXPECT_EQ(facade.GetRestaurantCurrentProgress(r3), 0);
    facade.SetRestaurantCurrentProgress(r3, 88);
    EXPECT_EQ(Store().GetInt("Restaurant3_CUP", -1), 88);

    facade.SetRestaurantUnlocked(r3);
    facade.SetRestaurantStarted(r3);
    facade.SetRestaurantStartedForAnalytics(r3);
    facade.SetRestaurantCompleted(r3);
    facade.SetDecorationAnalyticEventLogged(r3);
    // These keys are spelled out in full because existing saves are found by the exact text.
    // Renaming the enum member Restaurant3, or altering a suffix, would cut a player off from
    // stored progress.
    for (const char* key : { "Restaurant3_ULCK", "Restaurant3_Started", "Restaurant3_Started_AN", "Restaurant3_Comp",
             "Restaurant3_ISDECEVLG" }) {
        EXPECT_EQ(Store().GetInt(key, -1), 1) << key;
    }
    EXPECT_TRUE(facade.GetRestaurantCompleted(r3));
    EXPECT_FALSE(facade.GetRestaurantCompleted(RestaurantName::Restaurant4));

    // A finished opening clean-up holds its zone number; any non-zero value reads as done.
    EXPECT_FALSE(facade.GetRestaurantDirtyPartDone(r3, 2));
    facade.SetRestaurantDirtyPartDone(r3, 2);
    EXPECT_EQ(Store().GetInt("Restaurant3_Z2_Done", -1), 2);
    EXPECT_TRUE(facade.GetRestaurantDirtyPartDone(r3, 2));
    // Zone 5 is given 1 instead of its own number, to show that the getter tests for non-zero and
    // does not compare with the zone.
    Store().SetInt("Restaurant3_Z5_Done", 1);
    EXPECT_TRUE(facade.GetRestaurantDirtyPartDone(r3, 5));

    // The day or minute number is part of the key, so each one is logged separately: marking day 3
    // leaves day 4 unlogged.
    facade.SetIsRetentionDayLogged(3);
    facade.SetIsSessionTimeLogged(15);
    EXPECT_EQ(Store().GetInt("RetDay_3", -1), 1);
    EXPECT_EQ(Store().GetInt("SessTime_15", -1), 1);
    EXPECT_TRUE(facade.GetIsRetentionDayLogged(3));
    EXPECT_FALSE(facade.GetIsRetentionDayLogged(4));
}

TEST_F(PlayerPrefsManagerTest, CurrentRestaurantKeysFollowTheHub)
{
    PlayerPrefsManager& facade = Facade();
    // The hub has to exist and name a restaurant before the calls below, as their keys are built
    // from its current area.
    EnterRestaurant(RestaurantName::Restaurant2);

    // An unwritten level reads 1, unlike the integer preferences that start at 0.
    EXPECT_EQ(facade.PlayerLevel(), 1);
    facade.SetPlayerLevel(4);
    EXPECT_EQ(Store().GetInt("Restaurant2_PLVL", -1), 4);

    EXPECT_EQ(facade.GetTrashGeneratorFactor(BlockGroupName::Group3), 0.0f);
    facade.SetTrashGeneratorFactor(BlockGroupName::Group3, 0.25f);
    EXPECT_EQ(Store().GetFloat("TRGENFAC_Restaurant2_Group3", -1.0f), 0.25f);
    facade.SetIsDecorationDone(BlockGroupName::Group12);
    EXPECT_EQ(Store().GetInt("DEC_DONE_Restaurant2_Group12", -1), 1);

    facade.SetBattlePassFreeRewardGot(4);
    facade.SetBattlePassManagerRewardGot(4);
    facade.SetBattlePassCeoRewardGot(4);
    // The three reward tracks differ by a single letter in the key, so all three are checked to
    // catch a setter that writes to its neighbour. The level, here 4, is part of the key too.
    EXPECT_EQ(Store().GetInt("Restaurant2_PL4_IBPFRG", -1), 1);
    EXPECT_EQ(Store().GetInt("Restaurant2_PL4_IBPMRG", -1), 1);
    EXPECT_EQ(Store().GetInt("Restaurant2_PL4_IBPCRG", -1), 1);

    // Back in restaurant 1 none of restaurant 2's values show.
    EnterRestaurant(RestaurantName::Restaurant1);
    EXPECT_EQ(facade.PlayerLevel(), 1);
    EXPECT_FALSE(facade.GetBattlePassCeoRewardGot(4));
    EXPECT_FALSE(facade.GetIsDecorationDone(BlockGroupName::Group12));
    EXPECT_EQ(facade.GetTrashGeneratorFactor(BlockGroupName::Group3), 0.0f);
}

TEST_F(PlayerPrefsManagerTest, ProgressShareAndLastUnlockedRestaurant)
{
    PlayerPrefsManager& facade = Facade();
    // The maxima follow the order of the restaurants, and the share is progress divided by
    // maximum, held between 0 and 1. So 150 of 100 gives 1, 50 of 200 gives 0.25, and -20 of 250
    // gives 0.
    facade.areasMaxProgress = { 100, 200, 250, 250, 250, 250 };
    facade.SetRestaurantCurrentProgress(RestaurantName::Restaurant1, 150);
    facade.SetRestaurantCurrentProgress(RestaurantName::Restaurant2, 50);
    facade.SetRestaurantCurrentProgress(RestaurantName::Restaurant3, -20);
    EXPECT_EQ(facade.GetAreaProgressAmount01(RestaurantName::Restaurant1), 1.0f);
    EXPECT_EQ(facade.GetAreaProgressAmount01(RestaurantName::Restaurant2), 0.25f);
    EXPECT_EQ(facade.GetAreaProgressAmount01(RestaurantName::Restaurant3), 0.0f);

    // Creation has marked restaurant 1.
    EXPECT_EQ(facade.GetLasUnlockedRestaurant(), RestaurantName::Restaurant1);
    // Restaurant 2 is left locked on purpose: the search must return the highest unlocked
    // restaurant and not stop at the first gap.
    facade.SetRestaurantUnlocked(RestaurantName::Restaurant3);
    EXPECT_EQ(facade.GetLasUnlockedRestaurant(), RestaurantName::Restaurant3);
    EXPECT_EQ(facade.AreasCount(), 6);
}

// Two runs of the game on one store kept on disk, each with its own world, as the app would have them.
class PlayerPrefsManagerRuns : public PlayerPrefsManagerTest {
protected:
    // Opens the store in the test's directory, starts a world with the facade and lets it run its start.
    PlayerPrefsManager& StartRun()
    {
        // The order matters. The old world goes first, while its objects can still reach the
        // store; then the service pointer is cleared so that it never refers to a destroyed store;
        // then the store is closed, before the same directory is opened again.
        world.reset();
        engine::Services::Install(static_cast<engine::Prefs*>(nullptr));
        prefs.reset();
        engine::Result<std::unique_ptr<engine::Prefs>> opened = engine::Prefs::Open(dataDir.Path());
        EXPECT_TRUE(opened) << opened.ErrorText();
        prefs = std::move(opened.Value());
        // The new store is installed before the world and facade are created, because the facade
        // works through the installed service from its creation on.
        engine::Services::Install(prefs.get());
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
        PlayerPrefsManager& facade = Facade();
        RunFor(0.05);
        return facade;
    }
    // Ends the run before the base fixture cleans up. A test may already have called EndRun
    // itself; that is harmless, since resetting an empty pointer does nothing.
    void TearDown() override
    {
        EndRun();
        PlayerPrefsManagerTest::TearDown();
    }
    // Closes the run in the same order as StartRun does. References returned by StartRun are dead
    // after this call, so a test must take a new one from the next run.
    void EndRun()
    {
        world.reset();
        engine::Services::Install(static_cast<engine::Prefs*>(nullptr));
        prefs.reset(); // Commits what is left.
    }

    // The directory outlives each single run, which is what lets a later run find the earlier
    // values. Being a fixture member, it is destroyed after TearDown, so the final commit still
    // has a place to go.
    engine::test::TestDataDir dataDir;
};

TEST_F(PlayerPrefsManagerRuns, FirstRunWritesTheStartValuesAndTheSecondCountsOn)
{
    PlayerPrefsManager& first = StartRun();
    EXPECT_EQ(Store().GetString("D0Date"), "2026-01-01T00:00:00.0000000Z");
    EXPECT_EQ(Store().GetInt("SessionNO", -1), 1);
    EXPECT_EQ(Store().GetInt("Restaurant1_ULCK", -1), 1);
    // GetInt alone could not tell a stored 0 from a defaulted getter, so the presence of the key
    // is checked too: the start must write the flag, not just leave it to its default.
    EXPECT_TRUE(Store().HasKey("GameEnded"));
    EXPECT_EQ(Store().GetInt("GameEnded", -1), 0);
    // 1767225600 is midnight UTC on 2026-01-01 in Unix seconds. The second run starts five hours
    // later, so it must store 18000 more, 1767243600, while the first start date stays as it was.
    EXPECT_EQ(Store().GetString("PETSTMP"), "1767225600");
    EXPECT_TRUE(first.IsFirstGameOpen());
    EXPECT_EQ(first.PlayerLevel(), 1);
    EXPECT_EQ(first.DaysSinceFirstStart(), 0);
    EndRun();

    engine::Clock::Set(testing_support::WorldTest::kStartMoment + 5 * 3600); // Later the same day.
    PlayerPrefsManager& second = StartRun();
    EXPECT_EQ(Store().GetString("D0Date"), "2026-01-01T00:00:00.0000000Z");
    EXPECT_EQ(Store().GetInt("SessionNO", -1), 2);
    EXPECT_EQ(Store().GetString("PETSTMP"), "1767243600");
    EXPECT_EQ(Store().GetInt("GameEnded", -1), 0);
    EXPECT_EQ(second.D0Date(), (engine::Date { 2026, 1, 1 }));
    EndRun();

    // Three days and one minute after the first start make three whole days; the extra minute must
    // not add a fourth.
    engine::Clock::Set(testing_support::WorldTest::kStartMoment + 3 * 86400 + 60);
    PlayerPrefsManager& third = StartRun();
    EXPECT_EQ(third.DaysSinceFirstStart(), 3);
    EXPECT_EQ(Store().GetInt("SessionNO", -1), 3);
}

TEST_F(PlayerPrefsManagerRuns, TheSessionCountStaysAtTheTopOfItsRange)
{
    // A save edited by hand, or one from a very long-lived install: counting on would wrap to -2^31.
    StartRun();
    // One below the 32-bit maximum, so the next start may still add one and reach 2147483647. The
    // start after that must leave the number as it is.
    Store().SetInt("SessionNO", 2147483646);
    EndRun();
    StartRun();
    EXPECT_EQ(Store().GetInt("SessionNO", -1), 2147483647);
    EndRun();
    StartRun();
    EXPECT_EQ(Store().GetInt("SessionNO", -1), 2147483647);
}

TEST_F(PlayerPrefsManagerRuns, AnEndedGameStaysEndedInLaterRuns)
{
    PlayerPrefsManager& first = StartRun();
    first.SetIsGameEnded(true);
    // Setting the flag has a side effect: the restaurant count is stored as 6 along with it.
    EXPECT_EQ(Store().GetInt("ResCount", -1), 6);
    EndRun();

    PlayerPrefsManager& second = StartRun();
    EXPECT_TRUE(second.IsGameEnded()) << "the start of a run must not clear the flag once the game has ended";
    EXPECT_EQ(Store().GetInt("SessionNO", -1), 2);
}

TEST_F(PlayerPrefsManagerTest, ALaterCopyRemovesItselfAndTheSessionIsCountedOnce)
{
    PlayerPrefsManager& first = Facade();
    engine::Object& copy = W().CreateObject("PlayerPrefsManager (2)");
    copy.AddComponent<PlayerPrefsManager>();
    // Both components need their start to run before the checks. Had the copy counted as well,
    // SessionNO would be 2; the shared instance must also still be the first one after the copy is
    // gone.
    RunFor(0.05);
    EXPECT_EQ(PlayerPrefsManager::Instance.Get(), &first);
    EXPECT_EQ(W().FindByName("PlayerPrefsManager (2)"), nullptr);
    EXPECT_EQ(Store().GetInt("SessionNO", -1), 1);
}

TEST_F(PlayerPrefsManagerTest, DamagedMomentTextsReadZeroAndStayAsTheyAre)
{
    struct Case {
        const char* name;
        const char* text;
        int64_t read;
    };
    // The whole text must be a plain number. A partial parse would accept the leading digits of
    // "1767225600abc", and skipping blanks would accept " 1767225600"; both must read 0. The
    // twenty-digit row exceeds the largest signed 64-bit value, 9223372036854775807.
    const Case cases[] = {
        { "letters after digits", "1767225600abc", 0 },
        { "empty", "", 0 },
        { "blanks", " 1767225600", 0 },
        { "fraction", "1767225600.5", 0 },
        { "beyond 64 bits", "99999999999999999999", 0 },
        { "plain digits", "1767225600", 1767225600 },
    };
    PlayerPrefsManager& facade = Facade();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text goes under two keys, to show that the rule holds for more than one moment
        // getter.
        Store().SetString("HLWNST", c.text);
        Store().SetString("GPT", c.text);
        EXPECT_EQ(facade.HalloweenStartTimestamp(), c.read);
        EXPECT_EQ(facade.GamePausedTimestamp(), c.read);
        EXPECT_EQ(Store().GetString("HLWNST", "?"), c.text) << "a read must not repair the text";
    }
    // The key now holds an integer where text is expected, and the getter must give 0 instead of
    // converting the 12.
    Store().SetInt("QSTTS", 12); // Another kind of value under a moment key.
    EXPECT_EQ(facade.QuestTimestamp(), 0);
}

TEST_F(PlayerPrefsManagerTest, FirstStartDateParsing)
{
    struct Case {
        const char* text;
        std::optional<engine::Date> date;
    };
    // Parsing checks the calendar and the shape of the text. 29 February passes in 2024, a leap
    // year, and fails in 2023. A sign in a digit position is refused, which a general integer
    // parser would let through. The time part may be absent, but after the day a space in place of
    // the T is an error.
    const Case cases[] = {
        { "2024-05-01T00:00:00.0000000Z", engine::Date { 2024, 5, 1 } },
        { "2024-02-29T00:00:00.0000000Z", engine::Date { 2024, 2, 29 } },
        { "2024-12-31", engine::Date { 2024, 12, 31 } },
        { "2023-02-29T00:00:00.0000000Z", std::nullopt },
        { "2024-04-31T00:00:00.0000000Z", std::nullopt },
        { "2024-13-01T00:00:00.0000000Z", std::nullopt },
        { "2024-00-10T00:00:00.0000000Z", std::nullopt },
        { "-024-05-01T00:00:00.0000000Z", std::nullopt },
        { "2024-+5-01T00:00:00.0000000Z", std::nullopt },
        { "2024-05-01 00:00:00", std::nullopt },
        { "yesterday", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlayerPrefsManager::ParseDate(c.text), c.date);
    }
    EXPECT_EQ(PlayerPrefsManager::FormatDate(engine::Date { 2024, 5, 1 }), "2024-05-01T00:00:00.0000000Z");
}

TEST_F(PlayerPrefsManagerTest, ADamagedFirstStartDateIsNeitherUsedNorRewritten)
{
    // The text is stored before the facade is created, so that the start finds a key already
    // present. 30 February has the right shape but is no real date: it must give no date and zero
    // days, and must stay in the store unchanged.
    Store().SetString("D0Date", "2025-02-30T00:00:00.0000000Z");
    PlayerPrefsManager& facade = Facade();
    RunFor(0.05);
    EXPECT_EQ(Store().GetString("D0Date"), "2025-02-30T00:00:00.0000000Z");
    EXPECT_EQ(facade.D0Date(), std::nullopt);
    EXPECT_EQ(facade.DaysSinceFirstStart(), 0);
    EXPECT_EQ(Store().GetInt("SessionNO", -1), 1) << "the rest of the start still runs";
}

TEST_F(PlayerPrefsManagerTest, DaysSinceFirstStartCountsWholeUtcDays)
{
    PlayerPrefsManager& facade = Facade();
    struct Case {
        const char* stored;
        int days;
    };
    // Today is 2026-01-01.
    const Case cases[] = {
        { "2026-01-01T00:00:00.0000000Z", 0 },
        { "2025-12-31T00:00:00.0000000Z", 1 },
        { "2025-12-25T00:00:00.0000000Z", 7 },
        { "2026-01-03T00:00:00.0000000Z", -2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store().SetString("D0Date", c.stored);
        EXPECT_EQ(facade.DaysSinceFirstStart(), c.days);
    }
    engine::Clock::Set(testing_support::WorldTest::kStartMoment + 86400 - 1); // 23:59:59 still counts as the day.
    // The loop left 3 January in the store, so the date is put back to the current day before the
    // last check.
    Store().SetString("D0Date", "2026-01-01T00:00:00.0000000Z");
    EXPECT_EQ(facade.DaysSinceFirstStart(), 0);
}

} // namespace
