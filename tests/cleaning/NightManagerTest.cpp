/*
 * Plays the day clock of restaurant 1 in its built scene: ticking, closing, washing and reopening
 * under both day systems. The fixture writes saved values and remote settings, opens the scene,
 * and then lets tests either call the night manager directly or run frames and tap buttons.
 * Results are read from the HUD, the popup queue, the saved values and the managers the scene sets
 * up. Open has to succeed before the helpers are used, because they dereference those managers. A
 * night is started by running a day out or by MakeNight, and tests that need washing work make the
 * tables dirty beforehand.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cleaning/CarpetCleaningHandler.h"
#include "cleaning/DayFinishPanel.h"
#include "cleaning/NewDayPanel.h"
#include "cleaning/NightInstantCleanPanel.h"
#include "cleaning/NightManager.h"
#include "cleaning/OpenClosedPanel.h"
#include "cleaning/TrashGenerator.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/Customer.h"
#include "floor/customers/CustomerManager.h"
#include "floor/stacks/StackManager.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/RestaurantWorld.h"

// The day clock of the shipped restaurant 1: short days, closing, the night's work and the next morning.
namespace {

using game::NightManager;

// The accessors look their manager up again on each call, so they stay usable after a test loads
// the scene a second time. A reference or component pointer kept by a test across such a load does
// not have that property.
class NightInRestaurant1 : public testing_support::RestaurantTest {
protected:
    // Restaurant 1 with its cash desk and two tables bought, a fresh run (day count 0), on the given day system.
    bool Open(bool secondSystem, const char* days = "30;30;20", bool withTables = true)
    {
        // Settings and purchases go in before OpenRestaurant so that the scene already starts with
        // them. The day list holds seconds per day, separated by semicolons and picked by the day
        // count: with "30;30;20" and count 0 the first day lasts 30 seconds.
        remote->SetValue("B_DAY_SYSTEM_V2_ENABLE", secondSystem);
        remote->SetValue("S_DAY_COOLDOWN", days);
        prefs->SetInt("Building_R1_CashDesk_Unlocked", 1);
        if (withTables) {
            prefs->SetInt("Building_R1_Z1_Table1_Unlocked", 1);
            prefs->SetInt("Building_R1_Z1_Table2_Unlocked", 1);
        }
        if (!OpenRestaurant())
            return false;
        game::PlayerPrefsManager::OfRun().CurrentDayCount = 0;
        // The opening clean-up of restaurant 1 counts as done: its carpet shows its dirt from the next start on.
        game::GameManager::Instance->CurrentAreaDirtyIsDone = true;
        game::PlayerPrefsManager::OfRun().SetRestaurantDirtyPartDone(game::RestaurantName::Restaurant1, 1);
        // Without a night manager this yields false, so ASSERT_TRUE(Open(...)) ends the test
        // before Night() can dereference null.
        return NightManager::Instance.Get() != nullptr;
    }

    NightManager& Night() { return *NightManager::Instance.Get(); }
    game::MetaManager& Meta() { return *game::MetaManager::Instance.Get(); }
    game::UIManager& Hud() { return *game::UIManager::Instance.Get(); }
    // For objects that must exist: a missing path is recorded as a failure naming it. Where
    // absence is an acceptable answer, use Shown.
    engine::Object& Obj(const char* path)
    {
        engine::Object* o = W().FindByName(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // An object that does not exist reads the same as one that is inactive or sits under an
    // inactive parent, so a false result does not tell these cases apart.
    bool Shown(const char* path)
    {
        engine::Object* o = W().FindByName(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    game::CarpetCleaningHandler& Carpet()
    {
        return *Obj("R1_Z1_Carpet1/Carpet").GetComponent<game::CarpetCleaningHandler>();
    }
    game::OpenClosedPanel& Sign() { return *Obj("HUD/Panels/OpenClosedPanel").GetComponent<game::OpenClosedPanel>(); }
    // Counts records by the identity of their panel object, which reveals a popup queued twice;
    // Shown could not tell that from a single record.
    int Queued(const char* path)
    {
        const engine::Object* panel = W().FindByName(path);
        int n = 0;
        for (const game::Popup& p : Hud().popupQ)
            n += p.gameObject.Get() == panel ? 1 : 0;
        return n;
    }
    // Customers still at the entrance or already checked out are left out, as are inactive ones
    // and empty references. Zero therefore means nobody is being served, not that no customer
    // object exists.
    int CustomersOnTheFloor()
    {
        int n = 0;
        for (const engine::Ref<game::Customer>& ref : game::CustomerManager::Instance->allCustomers) {
            const game::Customer* c = ref.Get();
            n += c != nullptr && c->GetObject().ActiveInHierarchy()
                    && c->CurrentStatus() != game::Customer::Status::Entrance
                    && c->CurrentStatus() != game::Customer::Status::CheckedOut
                ? 1
                : 0;
        }
        return n;
    }
    // A person's tap on a button on screen.
    bool Press(const char* path) { return Person().Tap(path); }
    // Seconds until the predicate holds, in frames of 0.01 s; -1 when it does not within the limit.
    double SecondsUntil(double limit, const std::function<bool()>& predicate)
    {
        const int64_t start = W().FrameCount();
        if (!RunUntil(limit, predicate))
            return -1.0;
        // Frames are 0.01 s long, so 3000 frames give 30.0. Counting frames keeps the result
        // independent of how fast the test machine runs.
        return static_cast<double>(W().FrameCount() - start) / 100.0;
    }
    // The table blocks of zone 1 that are bought and wait for a wash.
    void DirtyTheTables()
    {
        // Marks the tables by clearing their washed flag, without needing customers to eat first.
        // Unlocked blocks that have no trash generator are passed over.
        for (const engine::Ref<game::Block>& ref : game::BlockManager::Instance->UnlockedBlocks()) {
            if (game::TrashGenerator* t = ref.Get() != nullptr ? ref.Get()->GetTrashGenerator() : nullptr)
                t->IsWashed = false;
        }
    }
    // Walks the carpet in two rows, there and back, with the arrow keys, as a person soaping or drying it would.
    void WalkTheCarpet()
    {
        using Steering = testing_support::ScriptedPlayer::Steering;
        // The corners form a U: along z 0.7 to x -8.3, across to z 2.3, then back to x -10.7.
        // Whether the walk covered enough is not checked here; callers see it from the carpet's
        // soaped and cleaned state.
        for (engine::Vec3 p : { engine::Vec3 { -10.7f, 0, 0.7f }, engine::Vec3 { -8.3f, 0, 0.7f },
                 engine::Vec3 { -8.3f, 0, 2.3f }, engine::Vec3 { -10.7f, 0, 2.3f } })
            Person().WalkTo(p, 10.0, Steering::Keys, 0.3f);
    }
};

// Checks that rounding never shifts the end of a day. Adding 1/N in floating point N times need
// not give exactly 1, yet progress must be below 1 after N-1 ticks and equal to 1 after the Nth.
// No frames run inside the loop, so these direct calls alone move the clock.
TEST_F(NightInRestaurant1, ADayOfNSecondsEndsOnItsNthTick)
{
    ASSERT_TRUE(Open(false));
    struct Case {
        const char* days;
        int ticks;
    };
    // The last case holds a zero and a non-number; neither gives a usable length, and the day is
    // then 900 ticks long.
    for (const Case c : { Case { "30", 30 }, Case { "900", 900 }, Case { "720", 720 }, Case { "7", 7 },
             Case { "0;x", 900 } }) {
        SCOPED_TRACE(c.days);
        remote->SetValue("S_DAY_COOLDOWN", c.days);
        Night().ResetProgress(0.0f);
        Night().NightPanelInProgress = true; // Only the clock is under test here, not the day's end.
        for (int i = 1; i < c.ticks; ++i)
            Night().IncreaseDaylight();
        EXPECT_LT(Night().DaylightProgress(), 1.0f) << "after " << c.ticks - 1 << " ticks";
        Night().IncreaseDaylight();
        EXPECT_EQ(Night().DaylightProgress(), 1.0f) << "after " << c.ticks << " ticks";
    }
}

TEST_F(NightInRestaurant1, StartResumesAHalfSpentDayAndHoldsANearlyOverOneAtPointEight)
{
    // Saved before Open, since the clock resumes from it at start. 0.95 lies above the 0.8
    // ceiling, so the day starts at 0.8, and one tick of a 30-second day adds 1/30, giving about
    // 0.833. The tolerance of 0.002 is much smaller than a tick, so a second tick would fail the
    // check.
    prefs->SetFloat("Restaurant1_DaylightProg", 0.95f);
    ASSERT_TRUE(Open(false));
    EXPECT_NEAR(Night().DaylightProgress(), 0.8f + 1.0f / 30.0f, 0.002f) << "0.8 at start, then a tick or so";
    EXPECT_FLOAT_EQ(Obj("HUD/DaylightBox/ProgressBox/DaylightFill").GetComponent<engine::Image>()->FillAmount(),
        Night().DaylightProgress());
    EXPECT_TRUE(Shown("HUD/DaylightBox/SunIcon"));
    EXPECT_FALSE(Shown("HUD/DaylightBox/MoonIcon"));
}

TEST_F(NightInRestaurant1, FirstSystemDaysOfThirtyThirtyAndTwentySecondsEachEndWithTheDayFinishPopup)
{
    ASSERT_TRUE(Open(false));
    Night().ResetProgress(0.0f);
    std::vector<double> days;
    for (int day = 0; day < 3; ++day) {
        // The limit of 40 s leaves room beyond the longest day in the list, 30 s; a day that does
        // not end gives -1 and fails the next line.
        const double took = SecondsUntil(40.0, [&] { return Shown("HUD/Panels/DayFinishPanel"); });
        ASSERT_GT(took, 0.0) << "day " << day;
        days.push_back(took);
        // The count has moved on by the time the popup shows, so the following day takes the next
        // entry of the list: count 1 gives 30 s, count 2 gives 20 s.
        EXPECT_EQ(game::PlayerPrefsManager::OfRun().CurrentDayCount, day + 1) << "counted when the popup opens";
        EXPECT_TRUE(Meta().NightMode);
        EXPECT_FALSE(Shown("HUD/Panels/DayFinishPanel/Window/CloseButton")) << "the skip button waits 2 s";
        RunFor(2.05);
        ASSERT_TRUE(Shown("HUD/Panels/DayFinishPanel/Window/CloseButton"));
        ASSERT_TRUE(Press("HUD/Panels/DayFinishPanel/Window/CloseButton"));
        EXPECT_FALSE(Meta().NightMode) << "skipping starts the next day at once";
        EXPECT_EQ(Night().DaylightProgress(), 0.0f);
    }
    // The popup opens at the queue's next pass after the last tick (the first day began within the restaurant's
    // first second); the later days count from the tap, 2 s after the popup.
    EXPECT_NEAR(days[1], 30.0, 0.6);
    EXPECT_NEAR(days[2], 20.0, 0.6);
    EXPECT_GT(CustomersOnTheFloor(), 0) << "a skipped night keeps the customers";
}

TEST_F(NightInRestaurant1, FirstSystemNightTakenWithATicketEndsEarlyOnceEveryTableIsFreeOfTrashThenGoOpensTheDay)
{
    ASSERT_TRUE(Open(false));
    // The clean button is paid from this one ticket; the amount falling to 0 below shows that it
    // was spent.
    game::GameManager::Instance->SetSkipItAmount(1);
    Night().MakeNight();
    ASSERT_GT(SecondsUntil(3.0, [&] { return Shown("HUD/Panels/DayFinishPanel"); }), 0.0);
    ASSERT_TRUE(Press("HUD/Panels/DayFinishPanel/CleanButton"));
    EXPECT_EQ(game::GameManager::Instance->SkipItAmount(), 0) << "one ticket, no ad";
    EXPECT_TRUE(Meta().IsNightBoosterRunning());
    EXPECT_FALSE(Shown("HUD/Panels/DayFinishPanel"));
    EXPECT_TRUE(Shown("HUD/DaylightBox/MoonIcon"));
    // The tables are switched off 2 s later and their trash goes when they are emptied; here no table holds any
    // by then, so the booster ends on the check after that instead of running its 90 s.
    for (const engine::Ref<game::Block>& ref : game::BlockManager::Instance->UnlockedBlocks()) {
        if (game::TrashGenerator* t = ref.Get()->GetTrashGenerator())
            t->ClearTrash();
    }
    const double ended = SecondsUntil(10.0, [&] { return !Meta().IsNightBoosterRunning(); });
    ASSERT_GT(ended, 0.0);
    // Well under the booster's 90 s, so it can only have ended through the check for trash.
    EXPECT_LT(ended, 5.0);
    ASSERT_GT(SecondsUntil(2.0, [&] { return Shown("HUD/Panels/DayStartPanel"); }), 0.0);
    EXPECT_TRUE(Meta().NightMode) << "night until the player starts the day";
    RunFor(0.6);
    ASSERT_TRUE(Press("HUD/Panels/DayStartPanel/Window/CloseButton"));
    EXPECT_FALSE(Meta().NightMode);
    EXPECT_EQ(Night().DaylightProgress(), 0.0f);
    RunFor(1.0);
    EXPECT_FALSE(Shown("HUD/Panels/DayStartPanel"));
    EXPECT_GE(SecondsUntil(40.0, [&] { return CustomersOnTheFloor() > 0; }), 0.0) << "customers come back";
}

// Follows one night from closing to reopening. The carpet is washed by hand and the tables by
// ticket, which shows that finishing one of the two does not reopen the restaurant while the other
// still waits.
TEST_F(NightInRestaurant1, SecondSystemClosesWashesTheCarpetSoapThenDryAndReopensAfterTheInstantCleanOfTheTables)
{
    ASSERT_TRUE(Open(true, "30"));
    Night().ResetProgress(0.0f);
    // Customers must be present before closing, or the later count of zero would not show that
    // they were sent home.
    ASSERT_GE(SecondsUntil(40.0, [&] { return CustomersOnTheFloor() > 0; }), 0.0);
    DirtyTheTables();

    // Closing: on the last tick the sign plays from open; customers go home.
    ASSERT_GT(SecondsUntil(31.0, [&] { return Night().IsClosed(); }), 0.0);
    EXPECT_TRUE(Meta().NightMode);
    EXPECT_TRUE(Shown("HUD/Panels/OpenClosedPanel/OpenSign"));
    EXPECT_TRUE(Shown("HUD/DaylightBox/MoonIcon"));
    EXPECT_FALSE(Shown("HUD/DaylightBox/ProgressBox"));
    EXPECT_EQ(Night().SelectedBlocks().size(), 2u) << "both dirty zone-1 tables, fewer than five";
    EXPECT_TRUE(Shown("Zones/Zone1/R1_Z1_Table1/Building/NightCleanIndicator"));
    EXPECT_TRUE(Shown("R1_Z1_Carpet1/Carpet/Indicator"));
    // Just past the flip at 0.9 s. The pending interstitial is checked at this same point after
    // reopening, where it is expected.
    RunFor(0.95);
    EXPECT_FALSE(Sign().isOpen) << "flipped to closed 0.9 s in";
    EXPECT_FALSE(Night().IsInvoking("_ShowIS")) << "no interstitial at closing";
    RunFor(2.0);
    EXPECT_FALSE(Shown("HUD/Panels/OpenClosedPanel"));
    EXPECT_EQ(Queued("HUD/Panels/NightInstantCleanPanel"), 0) << "queued 2 s after the sign is gone";
    RunFor(2.2);
    ASSERT_TRUE(RunUntil(1.0, [&] { return Shown("HUD/Panels/NightInstantCleanPanel"); }));
    // Offers the popup again while it is already open, then waits longer than the 2 s queueing
    // delay so that a second record would have had time to appear.
    Night().ShowNightInstantCleanPanel();
    RunFor(2.5);
    EXPECT_EQ(Queued("HUD/Panels/NightInstantCleanPanel"), 1) << "one record however often it is offered";
    EXPECT_EQ(CustomersOnTheFloor(), 0);
    ASSERT_TRUE(Press("HUD/Panels/NightInstantCleanPanel/Window/CloseButton")) << "by hand";

    // The carpet: soap first, then dry, by walking over it.
    ASSERT_TRUE(Person().WalkTo({ -10.7f, 0, 0.7f }, 15.0, testing_support::ScriptedPlayer::Steering::Keys, 0.3f));
    EXPECT_TRUE(game::StackManager::Instance()->InCleaningMode) << "the soap machine is on";
    // The same walk is done twice and means something different each time: the first pass soaps,
    // leaving the carpet not yet clean, and the second dries it.
    WalkTheCarpet();
    Person().StandStill(2.2);
    EXPECT_TRUE(Carpet().IsSoapingDone()) << "soaped " << Carpet().SoapShare();
    EXPECT_FALSE(Carpet().IsCleaned());
    WalkTheCarpet();
    Person().StandStill(2.2);
    EXPECT_TRUE(Carpet().IsCleaned()) << "dirt left " << Carpet().DirtShare();
    EXPECT_FALSE(Shown("R1_Z1_Carpet1/Carpet/Indicator"));
    EXPECT_TRUE(Night().IsClosed()) << "the tables still wait";

    // The tables, for a ticket, at once; the reopening follows within a second, the sign from closed to open.
    game::GameManager::Instance->SetSkipItAmount(1);
    Night().ShowNightInstantCleanPanel();
    ASSERT_TRUE(RunUntil(3.0, [&] { return Shown("HUD/Panels/NightInstantCleanPanel"); }));
    ASSERT_TRUE(Press("HUD/Panels/NightInstantCleanPanel/CleanInstantlyButton"));
    EXPECT_EQ(game::GameManager::Instance->SkipItAmount(), 0);
    // The bound of -0.5 separates the -1 of a timeout from 0.0, which is a valid answer if the
    // restaurant has already reopened when the wait begins.
    ASSERT_GT(SecondsUntil(1.05, [&] { return !Night().IsClosed(); }), -0.5);
    EXPECT_FALSE(Meta().NightMode);
    EXPECT_TRUE(Shown("HUD/Panels/OpenClosedPanel/ClosedSign"));
    EXPECT_FALSE(Shown("Zones/Zone1/R1_Z1_Table1/Building/NightCleanIndicator"));
    RunFor(0.95);
    EXPECT_TRUE(Sign().isOpen);
    EXPECT_TRUE(Night().IsInvoking("_ShowIS")) << "the interstitial follows the flip to open";
    EXPECT_TRUE(Shown("HUD/DaylightBox/SunIcon"));
    EXPECT_GE(SecondsUntil(40.0, [&] { return CustomersOnTheFloor() > 0; }), 0.0) << "the next day has customers";
    EXPECT_LT(Night().DaylightProgress(), 1.0f);
}

TEST_F(NightInRestaurant1, SecondSystemNightWithNothingToCleanStartsTheNextDayWithoutClosing)
{
    remote->SetValue("I_TABLES_TO_BE_CLEANED_AT_NIGHT", 0);
    ASSERT_TRUE(Open(true, "30"));
    // With the table limit at 0 and no carpet handlers left, the night has no work at all, which
    // is the case that skips closing.
    Night().carpetCleaningHandlers.clear();
    Night().ResetProgress(0.0f);
    ASSERT_GE(SecondsUntil(40.0, [&] { return CustomersOnTheFloor() > 0; }), 0.0);
    const int before = CustomersOnTheFloor();
    Night().MakeNight();
    RunFor(1.1);
    EXPECT_FALSE(Night().IsClosed());
    EXPECT_FALSE(Meta().NightMode);
    // One tick of a 30-second day is about 0.033, so 0.1 allows for the second or so that has
    // passed while ruling out a day that was not reset.
    EXPECT_LT(Night().DaylightProgress(), 0.1f) << "a new day";
    EXPECT_FALSE(Shown("HUD/Panels/OpenClosedPanel"));
    // Long enough for the popup to have been queued had the restaurant closed; after a real
    // closing that takes about 5 s.
    RunFor(6.0);
    EXPECT_GE(CustomersOnTheFloor(), before) << "nobody was sent home";
    EXPECT_EQ(Queued("HUD/Panels/NightInstantCleanPanel"), 0);
}

TEST_F(NightInRestaurant1, BoostersPostponeTheDayEndUntilTenSecondsAfterTheyStop)
{
    ASSERT_TRUE(Open(true, "30"));
    DirtyTheTables();
    Meta().IsInvestorActive = true;
    // The request for night is made once, while the investor is active, and is not repeated: it
    // has to be kept and carried out after the grace period.
    Night().MakeNight();
    RunFor(5.0);
    EXPECT_FALSE(Night().IsClosed());
    Meta().IsInvestorActive = false;
    RunFor(10.0);
    EXPECT_FALSE(Night().IsClosed()) << "ten seconds' grace";
    EXPECT_GT(SecondsUntil(1.5, [&] { return Night().IsClosed(); }), 0.0);
}

TEST_F(NightInRestaurant1, DustHoldsTheDayAtPointEight)
{
    ASSERT_TRUE(Open(true, "30"));
    Night().ResetProgress(0.9f);
    Night().DelayProgress();
    EXPECT_FLOAT_EQ(Night().DaylightProgress(), 0.8f);
    // The default of -1 tells a value that was never saved from the expected 0.8. The second half
    // shows that the hold lowers progress but does not raise it: 0.5 stays 0.5.
    EXPECT_FLOAT_EQ(prefs->GetFloat("Restaurant1_DaylightProg", -1.0f), 0.8f);
    Night().ResetProgress(0.5f);
    Night().DelayProgress();
    EXPECT_FLOAT_EQ(Night().DaylightProgress(), 0.5f);
}

TEST_F(NightInRestaurant1, ANightBoosterLeftRunningEndsWhenTheNextSceneStartsAndItsDayRuns)
{
    ASSERT_TRUE(Open(false));
    Meta().ActiveBooster(game::BoosterType::NightBooster, true, true, true);
    ASSERT_TRUE(Meta().IsNightBoosterRunning());
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Restaurant1"));
    RunFor(1.0);
    EXPECT_FALSE(Meta().IsNightBoosterRunning());
    EXPECT_FALSE(Meta().NightMode) << "the day clock runs";
    EXPECT_FLOAT_EQ(Meta().StackMultiplier, 1.0f);
    EXPECT_LE(Queued("HUD/Panels/DayStartPanel"), 1) << "the new day is offered once at most";
}

TEST_F(NightInRestaurant1, ANightBoosterTheHubDidNotEndIsEndedByTheDayClockWithoutANewDayPopup)
{
    ASSERT_TRUE(Open(false));
    // The hub ends a first-system night only while night mode is on; with it off, the day clock's start does.
    Meta().ActiveBooster(game::BoosterType::NightBooster, true, true, true);
    // Switching night mode off by hand leaves the booster running without its night, so the
    // cleanup falls to the day clock. Unlike in the previous test, no new-day popup may be queued.
    Meta().NightMode = false;
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Restaurant1"));
    RunFor(1.0);
    EXPECT_FALSE(Meta().IsNightBoosterRunning());
    EXPECT_FLOAT_EQ(Meta().StackMultiplier, 1.0f);
    EXPECT_EQ(Queued("HUD/Panels/DayStartPanel"), 0);
}

TEST_F(NightInRestaurant1, CarpetDirtFollowsTheDaylightByDayAndStaysAtNight)
{
    ASSERT_TRUE(Open(true, "30"));
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Restaurant1")); // The dirt layer shows from a start after the opening clean-up.
    RunFor(0.1);
    // Done after the second load, which builds the tables anew; the night below needs this work in
    // order to close.
    DirtyTheTables();
    ASSERT_TRUE(Shown("R1_Z1_Carpet1/Carpet/Dirt"));
    Night().ResetProgress(0.5f);
    RunFor(1.05);
    const engine::MeshRenderer* dirt = Obj("R1_Z1_Carpet1/Carpet/Dirt").GetComponent<engine::MeshRenderer>();
    // The dirt's opacity tracks the day's progress. The tolerance of 0.04 is slightly more than
    // one tick, 1/30, so the two may be a tick apart.
    EXPECT_NEAR(dirt->MainColor().a, Night().DaylightProgress(), 0.04f);
    Night().MakeNight();
    RunFor(1.1);
    ASSERT_TRUE(Night().IsClosed());
    const float atClosing = dirt->MainColor().a;
    EXPECT_NEAR(atClosing, 1.0f, 0.04f);
    RunFor(5.0);
    // Compared exactly, because at night the opacity must not move at all, not even by a small
    // step.
    EXPECT_EQ(dirt->MainColor().a, atClosing);
    Night().CleanInstantly();
    EXPECT_TRUE(Carpet().IsCleaned());
    EXPECT_EQ(dirt->MainColor().a, 0.0f);
    // Being clean is held apart from the painted share: the dirt is hidden by zero opacity while
    // the share is back at 1, ready for the next wash.
    EXPECT_FLOAT_EQ(Carpet().DirtShare(), 1.0f) << "the painting is undone";
}

TEST_F(NightInRestaurant1, LeavingACleanCarpetLeavesTheMachinesOfSomethingElseAlone)
{
    ASSERT_TRUE(Open(true, "30"));
    DirtyTheTables();
    Night().MakeNight();
    RunFor(1.1);
    Night().CleanInstantly();
    ASSERT_TRUE(RunUntil(1.5, [&] { return !Night().IsClosed(); }));
    // Another floor's machine (the vacuum, say) is on while the player crosses the washed carpet.
    game::StackManager::Instance()->InCleaningMode = true;
    game::StackManager::Instance()->IsWashingEnabled = true;
    using Steering = testing_support::ScriptedPlayer::Steering;
    // The first point lies in the middle of the carpet and the second beyond its edge, so the
    // player both enters and leaves it. Neither step may switch off flags that the carpet did not
    // set.
    ASSERT_TRUE(Person().WalkTo({ -9.5f, 0, 1.5f }, 15.0, Steering::Keys, 0.3f));
    ASSERT_TRUE(Person().WalkTo({ -9.5f, 0, -1.2f }, 15.0, Steering::Keys, 0.3f));
    EXPECT_TRUE(game::StackManager::Instance()->InCleaningMode);
    EXPECT_TRUE(game::StackManager::Instance()->IsWashingEnabled);
}

TEST_F(NightInRestaurant1, CustomersCalledBackDuringTheRecallStayOnTheFloor)
{
    ASSERT_TRUE(Open(false));
    ASSERT_GE(SecondsUntil(40.0, [&] { return CustomersOnTheFloor() > 0; }), 0.0);
    game::CustomerManager::Instance->RecallCustomers();
    RunFor(0.5);
    // Restarted half a second into the recall, so the two overlap. The 25 s that follow give a
    // leftover step of the recall time to empty the floor, which would show as a count of zero.
    game::CustomerManager::Instance->ActiveCustomerProcess();
    RunFor(5.0);
    RunFor(20.0);
    EXPECT_GT(CustomersOnTheFloor(), 0) << "the recall did not stop the restarted lines";
}

} // namespace
