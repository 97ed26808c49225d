/*
 * Drives a customer floor through simulated time and checks what its customers do: walk to the
 * line, get seated, pay, eat, check out and return to the entrance to be used again. Remote
 * values, saved prefs and a tutorial are set before Build, because Build and the first steps read
 * them; flags on tables, customers or the manager are changed after it. Tests then run until a
 * status, payment or seat count appears, or for a fixed time when nothing should happen. Where the
 * path matters and not just the end state, a frame-end hook records it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "cleaning/Assistant.h"
#include "cleaning/TrashGenerator.h"
#include "floor/customers/SeatBehaviours.h"
#include "engine/sdk/Sdk.h"
#include "live/tutorial/TutorialManager.h"
#include "tests/floor/CustomerTestWorld.h"
#include "tests/support/CustomerPayments.h"

namespace floor_tests {
namespace {

using Status = game::Customer::Status;

// The status value is the index, so the names must stay in the order of the enum, and a status
// added after Toilet needs its name here or the read runs past the array.
const char* Name(Status s)
{
    static const char* const kNames[] = { "Entrance", "IsGoingToQ", "InQ", "IsGoingToTable", "isEating",
        "CheckedOut", "Toilet" };
    return kNames[static_cast<int>(s)];
}

class CustomerFlow : public CustomerFloorTest { };

// The trace starts and ends with Entrance, so seven entries cover one full round and prove that
// the customer is back where it can be used again.
TEST_F(CustomerFlow, OneCustomerWalksThroughEveryStatusAndPaysOnLeavingTheLine)
{
    Build({ "FixtureTable2" });
    W().Step();
    ASSERT_EQ(Pool().size(), 2u) << "one customer per seat of the bought tables";
    game::Customer& first = CustomerAt(0);
    EXPECT_FALSE(first.IsModelShown()) << "a pooled customer waits hidden";

    std::vector<std::string> trace { Name(first.CurrentStatus()) };
    // Both vectors grow together, so the coin amount at an index belongs to the status at the same
    // index.
    std::vector<float> coinsAtChange { static_cast<float>(Hub().CoinAmount()) };
    // Checking at the end of each frame catches a status that lasts a single frame, but two
    // changes within one frame would show up as one. The hook holds references to the locals
    // above, so they have to outlive every frame run here.
    W().AddHook(engine::FramePhase::End, [&] {
        if (trace.back() != Name(first.CurrentStatus())) {
            trace.emplace_back(Name(first.CurrentStatus()));
            coinsAtChange.push_back(Hub().CoinAmount());
        }
    });
    // The result is left unchecked on purpose: if the time runs out, the comparison below fails
    // and prints how far the customer got.
    RunUntil(120.0, [&] { return trace.size() >= 7; });
    const std::vector<std::string> expected { "Entrance", "IsGoingToQ", "InQ", "IsGoingToTable", "isEating",
        "CheckedOut", "Entrance" };
    EXPECT_EQ(trace, expected);
    // Index 2 is InQ and index 3 is IsGoingToTable, so the size has to be right before the two are
    // subtracted.
    ASSERT_EQ(coinsAtChange.size(), expected.size());
    // Profit 8 + 1 x 2 at the starting level, paid as the customer leaves the line.
    EXPECT_EQ(coinsAtChange[3] - coinsAtChange[2], 10.0f);
    // The default of -1 tells a key that was never written from a saved amount of zero.
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), static_cast<int>(Hub().CoinAmount())) << "saved at once";
    EXPECT_FALSE(first.IsModelShown());
    EXPECT_FALSE(first.IsBusy);
    // A two-seat table is free again only after its last leaver, so this also needs the second
    // guest to have gone while the first walked home.
    EXPECT_FALSE(Table("FixtureTable2").IsBusy);
    EXPECT_FALSE(Table("FixtureTable2").IsTargeted);
}

// Both times are read after the frame in which the new status is seen, so each can be late by up
// to a frame; the tolerance of 0.02 s allows for that.
TEST_F(CustomerFlow, MealLastsFifteenSeconds)
{
    Build({ "FixtureTable2" });
    W().Step();
    ASSERT_TRUE(RunUntil(60.0, [&] { return CustomerAt(0).CurrentStatus() == Status::isEating; }));
    const double sat = Now();
    ASSERT_TRUE(RunUntil(30.0, [&] { return CustomerAt(0).CurrentStatus() == Status::CheckedOut; }));
    EXPECT_NEAR(Now() - sat, 15.0, 0.02);
}

// Customers made while the tutorial is at its first steps eat for 3 s; later ones, or without a tutorial, 15 s.
TEST_F(CustomerFlow, MealTimeFollowsTheTutorialStepWhenTheCustomerIsMade)
{
    // Steps 1 and 2 are the two sides of the limit: 1 still gives the short meal, 2 already the
    // long one.
    struct Case {
        int step; // -1: no tutorial.
        double meal;
    };
    for (const Case c : { Case { 0, 3.0 }, Case { 1, 3.0 }, Case { 2, 15.0 }, Case { -1, 15.0 } }) {
        SCOPED_TRACE(c.step);
        // The framework has already called SetUp once, so each pass first tears that world down
        // and makes a new one; the framework's own TearDown then matches the last SetUp. Without
        // this, customers and the tutorial of one case would live on into the next.
        TearDown();
        SetUp();
        if (c.step >= 0)
            W().CreateObject("Tutorial").AddComponent<game::TutorialManager>().step = c.step;
        // The tutorial has to exist by now, since a customer takes its meal time when it is made
        // and a later step would not change it.
        Build({ "FixtureTable2" });
        W().Step();
        ASSERT_TRUE(RunUntil(60.0, [&] { return CustomerAt(0).CurrentStatus() == Status::isEating; }));
        const double sat = Now();
        ASSERT_TRUE(RunUntil(30.0, [&] { return CustomerAt(0).CurrentStatus() == Status::CheckedOut; }));
        EXPECT_NEAR(Now() - sat, c.meal, 0.02);
    }
}

// Every 11th seating, whatever the line, reports the customers' income: 11 x the profit of 10.
TEST_F(CustomerFlow, TheEleventhSeatingReportsTheCustomerIncome)
{
    Build({ "FixtureTable4", "FixtureTable2" });
    // Made before any time runs, so the count includes the first payment.
    testing_support::CustomerPayments paid(W());
    // The result holds addresses of records, so it is gathered afresh after each run and not kept
    // while new records may be added.
    auto incomeEvents = [&] {
        std::vector<const engine::AnalyticsRecord*> out;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::ResourceFlow && r.Parameter("item_type") == "CustomerIncome")
                out.push_back(&r);
        }
        return out;
    };
    // Stopping at ten payments first shows that the report comes with the eleventh and not
    // earlier; the second wait then adds just that one.
    ASSERT_TRUE(RunUntil(400.0, [&] { return paid.Count() >= 10; }));
    EXPECT_TRUE(incomeEvents().empty());
    ASSERT_TRUE(RunUntil(60.0, [&] { return paid.Count() >= 11; }));
    const std::vector<const engine::AnalyticsRecord*> events = incomeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->Parameter("flow"), "source");
    EXPECT_EQ(events[0]->Parameter("currency"), "Money");
    EXPECT_EQ(events[0]->Parameter("amount"), "110");
    EXPECT_EQ(events[0]->Parameter("reason"), "progression");
}

TEST_F(CustomerFlow, VipTablePaysOneAndAHalfTimesCutToAnInteger)
{
    remote->SetValue("I_REST1_CUSTOMER_BASE_PROFIT", 7); // 7 + 2 = 9, 13.5 on a VIP table
    Build({ "FixtureTable2" });
    // Set before the world runs, so both guests are charged the VIP price.
    Table("FixtureTable2").isVIPTable = true;
    const float before = Hub().CoinAmount();
    // Payment is made on leaving the line, so once both are eating both have paid.
    ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::isEating) == 2; }));
    // Each payment is cut before it is added: 13.5 becomes 13, and 2 x 13 = 26. Cutting the sum
    // instead would give 27.
    EXPECT_EQ(Hub().CoinAmount() - before, 26.0f);
    EXPECT_EQ(CustomerAt(0).Profit(), 13);
}

TEST_F(CustomerFlow, SeatingTimelineFillsTheFourSeatTableOnlyWhenFourStandInLineThenTheTwoSeatTable)
{
    // Four seats and two seats make six customers, so both tables can be full at the same time.
    Build({ "FixtureTable4", "FixtureTable2" });
    W().Step();
    ASSERT_EQ(Pool().size(), 6u);
    // Nobody is seated while fewer than four customers stand at their places.
    std::vector<double> payments;
    float coins = Hub().CoinAmount();
    // A payment is noticed as a change in the coin amount between two frame ends, and its time is
    // kept. Two payments in one frame would count as one, but the 0.6 s between seatings keeps
    // them apart.
    W().AddHook(engine::FramePhase::End, [&] {
        if (Hub().CoinAmount() != coins) {
            coins = Hub().CoinAmount();
            payments.push_back(Now());
        }
        const int inLine = CountStatus(Status::InQ);
        // This picks out the time just after the first payment, when one customer has left the
        // line and is still walking. With four in line before, three remain, and adding the walker
        // gives 3 + 1 = 4.
        if (payments.size() == 1 && CountStatus(Status::IsGoingToTable) == 1) {
            EXPECT_GE(inLine + 1, 4) << "seated before four stood in line";
        }
    });
    ASSERT_TRUE(RunUntil(90.0, [&] { return CountStatus(Status::isEating) == 6; }));
    // The loop and the check after it read indexes 0 to 4, so the count is asserted first.
    ASSERT_EQ(payments.size(), 6u);
    // The four of the first table leave the line one every 0.6 s.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(payments[i] - payments[i - 1], 0.6, 0.011) << "seat " << i;
    EXPECT_GT(payments[4] - payments[3], 0.6) << "the two-seat table waits for its pair to stand in line";
    EXPECT_EQ(SeatedAt("FixtureTable4"), 4);
    EXPECT_EQ(SeatedAt("FixtureTable2"), 2);
    EXPECT_TRUE(Table("FixtureTable4").IsBusy);
}

TEST_F(CustomerFlow, TwoSeatTableStaysBusyUntilTheSecondLeaverGoes)
{
    Build({ "FixtureTable2" });
    // Waiting for two seated guests first makes the next wait stop on the way down; the count also
    // passes through one while the table fills.
    ASSERT_TRUE(RunUntil(60.0, [&] { return SeatedAt("FixtureTable2") == 2; }));
    ASSERT_TRUE(RunUntil(30.0, [&] { return SeatedAt("FixtureTable2") == 1; }));
    EXPECT_TRUE(Table("FixtureTable2").IsBusy);
    ASSERT_TRUE(RunUntil(30.0, [&] { return SeatedAt("FixtureTable2") == 0; }));
    EXPECT_FALSE(Table("FixtureTable2").IsBusy);
    EXPECT_FALSE(Table("FixtureTable2").IsTargeted);
}

TEST_F(CustomerFlow, ALineHoldsAtMostItsPlaces)
{
    Build({ "FixtureTable4", "FixtureTable2" });
    // Six customers are ready, but with three places the line can never show the four that the
    // larger table waits for.
    Manager().maxQCount = 3;
    RunFor(20.0);
    EXPECT_LE(Manager().Line(game::FoodType::Burger).size(), 3u);
    // The sum covers both tables, so the two-seat table is not filled ahead of the larger one
    // either, although three customers would be enough for it.
    EXPECT_EQ(CountStatus(Status::isEating) + CountStatus(Status::IsGoingToTable), 0)
        << "a four-seat table is never filled from a three-place line";
}

TEST_F(CustomerFlow, NobodyIsSeatedWhileTheCashierIsNotBuilt)
{
    Build({ "FixtureTable2", });
    // FixtureTable4 is not among the tables bought here, so its block serves as a cashier that is
    // not built yet.
    Manager().cashier = engine::Ref<game::Block>(Table("FixtureTable4"));
    RunFor(30.0);
    // Both customers in line show that the closed cashier holds back the seating and not the walk
    // to the line.
    EXPECT_EQ(CountStatus(Status::InQ), 2) << "customers still walk to the line";
    EXPECT_EQ(CountStatus(Status::isEating), 0);
}

// No shipped customer is a VIP yet; one made a VIP here, without a big order to wait for, holds the head of the line:
// nobody behind it is seated and nothing is paid until it is an ordinary customer again.
TEST_F(CustomerFlow, AVipAtTheHeadOfTheLineWaitsForItsBigOrderAndHoldsTheLine)
{
    Build({ "FixtureTable2" });
    // The pool is filled by this step, and the customers are still at the entrance when they are
    // made VIPs.
    W().Step();
    for (const engine::Ref<game::Customer>& c : Pool())
        c->IsVIP = true;
    // Taken before anybody reaches the line, so a payment at any moment of the wait would show in
    // the comparison.
    const float coins = Hub().CoinAmount();
    RunFor(30.0);
    EXPECT_EQ(CountStatus(Status::InQ), 2) << "both walked to the line";
    EXPECT_EQ(CountStatus(Status::IsGoingToTable) + CountStatus(Status::isEating), 0) << "and wait there";
    EXPECT_EQ(SeatedAt("FixtureTable2"), 0);
    EXPECT_EQ(Hub().CoinAmount(), coins);

    for (const engine::Ref<game::Customer>& c : Pool())
        c->IsVIP = false;
    // Clearing the flag is enough: the same two customers go on from their places without being
    // sent to the line again.
    RunFor(30.0);
    EXPECT_GT(Hub().CoinAmount(), coins) << "ordinary again, they are seated and pay";
}

TEST_F(CustomerFlow, StuckOnTheWayToTheTableLeavesAfterFiveSecondsAndFreesTheTable)
{
    Build({ "FixtureTable2" });
    ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::InQ) == 2; }));
    // The second seat is moved where nobody can walk: its customer cannot get there.
    Find("FixtureTable2/Seat1").SetPosition({ 80, 0, 80 });
    // The seat is moved while both still stand in line, so customer 1 is sent towards a place it
    // cannot reach and the five seconds start from this status.
    ASSERT_TRUE(RunUntil(30.0, [&] { return CustomerAt(1).CurrentStatus() == Status::IsGoingToTable; }));
    const double start = Now();
    ASSERT_TRUE(RunUntil(30.0, [&] { return CustomerAt(1).CurrentStatus() == Status::CheckedOut; }));
    EXPECT_NEAR(Now() - start, 5.0, 0.05);
    // The one that gave up takes the usual way home and is back at the entrance, ready for another
    // visit.
    ASSERT_TRUE(RunUntil(30.0, [&] { return CustomerAt(1).CurrentStatus() == Status::Entrance; }));
    // The first guest reached its seat and may still be eating its 15 s meal, so the table needs a
    // further wait before it is empty.
    ASSERT_TRUE(RunUntil(30.0, [&] { return SeatedAt("FixtureTable2") == 0; }));
    EXPECT_FALSE(Table("FixtureTable2").IsTargeted) << "a table nobody reaches is not kept reserved";
}

TEST_F(CustomerFlow, RefusedWayToTheLineReturnsTheCustomerToThePool)
{
    Build({ "FixtureTable2" });
    // Only the first place is out of reach, yet the whole line has to stay empty: a refused
    // customer must give its place back, or the line would keep an entry for somebody who never
    // comes.
    Find("FixtureBurgerLine/Place0").SetPosition({ 80, 0, 80 });
    RunFor(5.0);
    EXPECT_TRUE(Manager().Line(game::FoodType::Burger).empty());
    for (const engine::Ref<game::Customer>& c : Pool()) {
        EXPECT_EQ(c.Get()->CurrentStatus(), Status::Entrance);
        // A customer left busy would not be chosen again, and the line could not fill once the
        // place is back.
        EXPECT_FALSE(c.Get()->IsBusy);
    }
    // Once the way is open again the line fills as usual.
    Find("FixtureBurgerLine/Place0").SetPosition({ -8, 0, -3 });
    EXPECT_TRUE(RunUntil(30.0, [&] { return CountStatus(Status::InQ) == 2; }));
}

// Leaving a meal with no way home (the entrance moved where the navigation cannot reach): rather than standing checked
// out at the table for ever, each leaver is back in the pool at once and walks to the line again.
TEST_F(CustomerFlow, RefusedWayHomeReturnsTheCustomerToThePool)
{
    Build({ "FixtureTable2" });
    // Both must be eating before the entrance is moved, so that the way home is the first walk to
    // be refused.
    ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::isEating) == 2; }));
    Find("FixtureEntrance").SetPosition({ 80, 0, 80 });

    std::vector<std::string> trace[2];
    double longestCheckedOut = 0.0;
    // A value of -1 means not checked out at the moment. Simulated time does not go below zero, so
    // it cannot be mistaken for a real start.
    double checkedOutSince[2] = { -1.0, -1.0 };
    W().AddHook(engine::FramePhase::End, [&] {
        for (size_t i = 0; i < 2; ++i) {
            const Status now = CustomerAt(i).CurrentStatus();
            if (trace[i].empty() || trace[i].back() != Name(now))
                trace[i].emplace_back(Name(now));
            // The first frame end that shows CheckedOut stores the time, later ones measure from
            // it, and any other status resets it. A stay seen at a single frame end therefore
            // counts as zero.
            if (now != Status::CheckedOut) {
                checkedOutSince[i] = -1.0;
            } else if (checkedOutSince[i] < 0.0) {
                checkedOutSince[i] = Now();
            } else {
                longestCheckedOut = std::max(longestCheckedOut, Now() - checkedOutSince[i]);
            }
        }
    });
    // The traces are printed on a timeout because the final status alone would not tell where a
    // customer got stuck.
    ASSERT_TRUE(RunUntil(40.0, [&] { return CountStatus(Status::InQ) == 2; }))
        << "first: " << testing::PrintToString(trace[0]) << ", second: " << testing::PrintToString(trace[1]);
    // This bounds the time spent checked out; the trace check below is stricter, as it expects
    // CheckedOut not to be seen at a frame end at all.
    EXPECT_LT(longestCheckedOut, 0.05) << "nobody stands checked out with nowhere to go";
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Stops before indexes 0 to 2 are read from a trace that is too short.
        ASSERT_GE(trace[i].size(), 3u) << testing::PrintToString(trace[i]);
        EXPECT_EQ(trace[i][0], "isEating");
        EXPECT_EQ(trace[i][1], "Entrance") << "back in the pool straight from the meal";
        EXPECT_EQ(trace[i][2], "IsGoingToQ");
    }
    EXPECT_EQ(SeatedAt("FixtureTable2"), 0);
}

TEST_F(CustomerFlow, RestartSeatsSavedTablesAgainWithoutPayment)
{
    // The saved flag has to be there before Build, as it would be after a restart with guests at
    // the table.
    prefs->SetInt("FixtureTable4_HasCustomer", 1);
    Build({ "FixtureTable4", "FixtureTable2" });
    const float before = Hub().CoinAmount();
    // The run ends just after the reseating pass at about two seconds, so a guest found eating was
    // put back at its seat and did not come through the line.
    RunFor(2.05);
    EXPECT_EQ(SeatedAt("FixtureTable4"), 4);
    // Exactly four are eating, so the two-seat table, which has no saved flag, was not filled
    // along with the other.
    EXPECT_EQ(CountStatus(Status::isEating), 4);
    EXPECT_EQ(Hub().CoinAmount(), before) << "seated again, they do not pay again";
}

TEST_F(CustomerFlow, RestartReseatingStopsWhenThePoolRunsOut)
{
    prefs->SetInt("FixtureTable4_HasCustomer", 1);
    prefs->SetInt("FixtureTable2_HasCustomer", 1);
    Build({ "FixtureTable4", "FixtureTable2" });
    // The customers have to exist before two of them can be marked as taken.
    W().Step();
    // Two of the six customers are already taken when the first pass comes.
    CustomerAt(4).IsBusy = true;
    // Six less two leaves four, just enough for the first table. The second then finds nobody and
    // must not stay targeted, or it would be reserved for guests who are not coming.
    CustomerAt(5).IsBusy = true;
    RunFor(2.05);
    EXPECT_EQ(SeatedAt("FixtureTable4"), 4);
    EXPECT_EQ(SeatedAt("FixtureTable2"), 0);
    EXPECT_FALSE(Table("FixtureTable2").IsTargeted);
}

TEST_F(CustomerFlow, NightRecallSendsEverybodyHomeAndTheMorningResumes)
{
    Build({ "FixtureTable4", "FixtureTable2" });
    ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::isEating) >= 2; }));
    Manager().RecallCustomers();
    // The two runs add up to 1.02 s and enclose the one-second wait of the single food type:
    // nothing is recalled at 0.99 s, and everything is by 1.02 s.
    RunFor(0.99);
    EXPECT_GT(CountStatus(Status::isEating), 0) << "the recall takes a second per food type first";
    RunFor(0.03);
    EXPECT_EQ(CountStatus(Status::isEating) + CountStatus(Status::InQ) + CountStatus(Status::IsGoingToQ), 0);
    EXPECT_TRUE(Manager().Line(game::FoodType::Burger).empty());
    // After the recall the customers still have to walk home, so reaching the entrance takes
    // longer than leaving the tables and the line.
    ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::Entrance) == 6; }));
    RunFor(10.0);
    EXPECT_EQ(CountStatus(Status::Entrance), 6) << "nobody comes while the restaurant is closed";
    Manager().ActiveCustomerProcess();
    EXPECT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::isEating) > 0; }));
}

// The recall walks its own copy of the customers and the lines, kept from one night to the next: the second night
// recalls everybody again, and the lines left empty by the first fill again in the morning.
TEST_F(CustomerFlow, EveryNightRecallsEverybodyAgain)
{
    Build({ "FixtureTable4", "FixtureTable2" });
    for (int night = 1; night <= 2; ++night) {
        SCOPED_TRACE(night);
        // The recall should find guests at the tables and in the line at once, so that both its
        // copies have something to clear on each night.
        ASSERT_TRUE(RunUntil(90.0, [&] {
            return CountStatus(Status::isEating) >= 2 && !Manager().Line(game::FoodType::Burger).empty();
        }));
        Manager().RecallCustomers();
        RunFor(1.02);
        EXPECT_EQ(CountStatus(Status::isEating) + CountStatus(Status::InQ) + CountStatus(Status::IsGoingToQ), 0);
        EXPECT_TRUE(Manager().Line(game::FoodType::Burger).empty());
        // Everybody has to be home before the morning starts, so that the second night begins from
        // the same state as the first.
        ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::Entrance) == 6; }));
        Manager().ActiveCustomerProcess();
    }
}

// With the second day system the cleaners go home at night: zone 1's walk out through the entrance, the others
// rest at their rest spot; a cleaner told to stay keeps working. In the morning they come back.
TEST_F(CustomerFlow, NightSendsTheCleanersHomeWithTheSecondDaySystem)
{
    // The pass with the system off is the control: the same recall must then leave the cleaners
    // where they are.
    for (const bool daySystemV2 : { true, false }) {
        SCOPED_TRACE(daySystemV2);
        TearDown();
        SetUp();
        remote->SetValue("B_DAY_SYSTEM_V2_ENABLE", daySystemV2);
        Build({ "FixtureTable2" });
        // Makes a cleaner that can walk, with a rest spot 4 units along x from its start. One
        // starting at (6, 0, 0) therefore rests at (10, 0, 0), which is the point checked below.
        auto cleaner = [&](const char* name, game::ZoneName zone, engine::Vec3 at, bool goHome) -> game::Assistant& {
            engine::Object& o = W().CreateObject(name);
            o.SetPosition(at);
            o.AddComponent<engine::NavAgent>();
            game::Assistant& worker = o.AddComponent<game::Assistant>();
            worker.workingZone = zone;
            worker.goHomeOnNight = goHome;
            engine::Object& rest = W().CreateObject(std::string(name) + "Rest");
            rest.SetPosition(at + engine::Vec3 { 4, 0, 0 });
            worker.restPosition = engine::Ref<engine::Object>(rest);
            return worker;
        };
        // The three cleaners differ in one respect each: the first leaves because of its zone, the
        // second rests because of its zone, and the third shares the second's zone but is told not
        // to go home.
        game::Assistant& front = cleaner("Cleaner1", game::ZoneName::Zone1, { 6, 0, -4 }, true);
        game::Assistant& back = cleaner("Cleaner2", game::ZoneName::Zone2, { 6, 0, 0 }, true);
        game::Assistant& stays = cleaner("Cleaner3", game::ZoneName::Zone2, { 6, 0, 4 }, false);
        RunFor(3.0);
        Manager().RecallCustomers();
        RunFor(15.0);
        auto near = [](const game::Assistant& w, engine::Vec3 p) {
            return (w.GetObject().Position() - p).Length() < 0.5f;
        };
        const engine::Vec3 entrance = Find("FixtureEntrance").Position();
        // Comparing with the switch checks both directions: at the entrance when the system is on,
        // and not there when it is off.
        EXPECT_EQ(near(front, entrance), daySystemV2) << "zone 1's cleaner leaves through the entrance";
        EXPECT_EQ(back.isResting, daySystemV2);
        // Without work a cleaner waits at its rest spot anyway, so only the night's resting flag tells them apart.
        EXPECT_TRUE(near(back, engine::Vec3 { 10, 0, 0 })) << "the others rest";
        EXPECT_FALSE(stays.isResting);
        // It keeps working through the night; with no dirty table to serve it waits at its rest spot.
        EXPECT_TRUE(near(stays, engine::Vec3 { 10, 0, 4 }));
        Manager().ActiveCustomerProcess();
        EXPECT_FALSE(back.isResting) << "back to work in the morning";
    }
}

// A simple seat (a sun bed here) only drives its trash generator: the customer sent to its station lies down, the
// generator starts a second later and stops when the customer leaves, which frees the block.
TEST_F(CustomerFlow, ASimpleSeatRunsTheTrashGeneratorWhileItsCustomerStays)
{
    // No table is bought, so no customers come by themselves and the bed's guest is the one
    // created below.
    Build({});
    W().Step();
    engine::Object& bed = W().CreateObject("FixtureSunBed");
    bed.SetPosition({ 8, 0, -6 });
    game::Block& block = bed.AddComponent<game::Block>();
    game::Station& station = bed.AddComponent<game::Station>();
    station.stationType = game::StationType::SunBed;
    game::TrashGenerator& generator = bed.AddComponent<game::TrashGenerator>();
    engine::Object& seat = W().CreateObject("Seat", &bed);
    seat.AddComponent<engine::SphereCollider>().SetTrigger(true);
    seat.AddComponent<game::TrashGeneratorCustomerIntract>();
    // The guest is sent by hand and not through the line, so the block is marked as taken here;
    // the end of the test checks that its leaving clears both flags.
    block.IsBusy = true;
    block.IsTargeted = true;

    engine::Object& stranger = W().CreateObject("Stranger");
    stranger.SetTag("Player");
    stranger.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    stranger.SetPosition(seat.Position());
    // Longer than the one-second delay, so a generator started by the wrong visitor would be
    // running by now.
    RunFor(1.5);
    EXPECT_FALSE(generator.IsActive()) << "only customers sit here";
    stranger.SetPosition({ -10, 0, 20 });

    game::Customer& guest = *Manager().CreateNewCustomer(game::FoodType::Burger);
    // Taken for this visit, so the line leaves it alone, also when the entrance it stands in reports it there.
    guest.IsBusy = true;
    guest.ReturningToEntrance = false;
    W().Step();
    W().Step();
    // Sends the guest straight to the bed, past the line and the cashier.
    guest.SetDestination(game::Customer::WalkMode::NormalWalk, &station, nullptr, false, seat.Position());
    ASSERT_TRUE(RunUntil(30.0, [&] { return guest.CurrentStatus() == Status::isEating; }));
    // The checks at 0.9 s and 1.1 s enclose the one-second delay.
    RunFor(0.9);
    EXPECT_FALSE(generator.IsActive());
    RunFor(0.2);
    EXPECT_TRUE(generator.IsActive()) << "one second after the customer lay down";
    // The wait of 20 s covers the 15 s meal, and the 3 s after it give the guest time to get clear
    // of the seat.
    ASSERT_TRUE(RunUntil(20.0, [&] { return guest.CurrentStatus() == Status::CheckedOut; }));
    RunFor(3.0);
    EXPECT_FALSE(generator.IsActive());
    EXPECT_FALSE(block.IsBusy);
    EXPECT_FALSE(block.IsTargeted);
}

TEST_F(CustomerFlow, ReactionTextFlagIsClearedAtSceneStart)
{
    // The flag is static and so outlives a world; setting it here acts as a flag left over from an
    // earlier scene, which Build must reset.
    game::Customer::TextPopIsActive = true;
    Build({ "FixtureTable2" });
    EXPECT_FALSE(game::Customer::TextPopIsActive);
}

// Special customers.

class SpecialCustomers : public CustomerFloorTest {
protected:
    // The hold on a special customer begins when the player's body overlaps it, so tests call this
    // with the customer's own position once that customer is in place.
    engine::Object& MakePlayer(engine::Vec3 at)
    {
        engine::Object& player = W().CreateObject("Player");
        player.SetTag("Player");
        player.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        player.SetPosition(at);
        return player;
    }
};

TEST_F(SpecialCustomers, QueueSpecialCustomerBlocksTheLineUntilThePlayerHoldsTheRing)
{
    // The list asks for the third customer, while the empty list for tables keeps the other kind
    // from appearing in this test.
    remote->SetValue("S_QUEUE_SPECIAL_CUSTOMER_COOLDOWN", "3;");
    remote->SetValue("S_TABLE_SPECIAL_CUSTOMER_COOLDOWN", "");
    Build({ "FixtureTable2" });
    // Two tables' worth of customers: the pair seated and more behind them.
    Manager().InitCustomers(false);
    for (int i = 0; i < 3; ++i)
        Manager().CreateNewCustomer(game::FoodType::Burger);
    ASSERT_TRUE(RunUntil(60.0, [&] { return Manager().QSpecialCustomerIndex >= 0; }));
    // Counted from zero, 2 is the third customer, which leaves exactly the pair that the two-seat
    // table needs in front of it.
    EXPECT_EQ(Manager().QSpecialCustomerIndex, 2);
    EXPECT_EQ(prefs->GetInt("QSCC", 0), 1);
    game::Customer* special = nullptr;
    for (const engine::Ref<game::Customer>& c : Pool())
        special = c.Get()->isQSpecialCustomer ? c.Get() : special;
    ASSERT_NE(special, nullptr);
    // The pair ahead is seated and eats; nobody else is seated past the special customer.
    ASSERT_TRUE(RunUntil(30.0, [&] { return CountStatus(Status::isEating) == 2; }));
    // A timeout here needs no check of its own, since the count after the next ten seconds would
    // fail. Those seconds give the free table ample time to take another pair if the line were not
    // blocked.
    RunUntil(40.0, [&] { return CountStatus(Status::isEating) == 0; });
    RunFor(10.0);
    EXPECT_EQ(CountStatus(Status::isEating), 0) << "the line is blocked behind the talking customer";

    const float before = Hub().CoinAmount();
    MakePlayer(special->GetObject().Position());
    // The two runs come to 2.1 s around the two-second hold: still special at 1.9 s, served
    // shortly after.
    RunFor(1.9);
    EXPECT_TRUE(special->isQSpecialCustomer);
    RunFor(0.2);
    EXPECT_FALSE(special->isQSpecialCustomer);
    EXPECT_EQ(Hub().CoinAmount() - before, 100.0f) << "ten times the profit of 10";
    EXPECT_EQ(QuestReports(game::Quest::QuestType::QDisturbingCustomer), 1) << "counts toward the chain mission";
    EXPECT_EQ(QuestReports(game::Quest::QuestType::TableSleepCustomer), 0);
    EXPECT_EQ(Manager().QSpecialCustomerIndex, -1);
    EXPECT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::isEating) > 0; })) << "service goes on";
}

TEST_F(SpecialCustomers, EmptyCooldownListsMakeNoSpecialCustomer)
{
    // Neither a word that is not a number nor a lone separator yields a cooldown, so both lists
    // count as empty.
    remote->SetValue("S_QUEUE_SPECIAL_CUSTOMER_COOLDOWN", "none");
    remote->SetValue("S_TABLE_SPECIAL_CUSTOMER_COOLDOWN", ";");
    Build({ "FixtureTable4", "FixtureTable2" });
    RunFor(120.0);
    EXPECT_EQ(Manager().QSpecialCustomerIndex, -1);
    EXPECT_FALSE(Manager().CanActiveTableSpecialCustomer);
    EXPECT_FALSE(Manager().IsTableCustomerActive);
    EXPECT_EQ(prefs->GetInt("QSCC", 0) + prefs->GetInt("TSCC", 0), 0);
}

TEST_F(SpecialCustomers, OnlyAMealEndingAtATableMakesTheSleepingCustomer)
{
    remote->SetValue("S_QUEUE_SPECIAL_CUSTOMER_COOLDOWN", "");
    remote->SetValue("S_TABLE_SPECIAL_CUSTOMER_COOLDOWN", "1;");
    Build({ "FixtureTable2" });
    ASSERT_TRUE(RunUntil(60.0, [&] { return Manager().CanActiveTableSpecialCustomer; }));
    // A checkout that ends no meal (here: one standing in line sent home) leaves normally; the kind stays armed.
    ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::isEating) == 2; }));
    // The table throws trash while its guests eat.
    game::TrashGenerator& generator = Find("FixtureTable2").AddComponent<game::TrashGenerator>();
    // Started by hand after the guests sat down, so that its being off later is the sleeper's
    // doing.
    generator.Active(true, false);
    // The guests are already eating, so 30 s is enough for a 15 s meal to end and turn one of them
    // into the sleeper.
    ASSERT_TRUE(RunUntil(30.0, [&] { return Manager().IsTableCustomerActive; }));
    EXPECT_FALSE(generator.IsActive()) << "a sleeper makes no trash";
    EXPECT_FALSE(Table("FixtureTable2").GetStation()->HasCustomer()) << "nor is it seated again after a restart";
    game::Customer* sleeper = nullptr;
    for (const engine::Ref<game::Customer>& c : Pool())
        sleeper = c.Get()->isTableSpecialCustomer ? c.Get() : sleeper;
    ASSERT_NE(sleeper, nullptr);
    EXPECT_EQ(sleeper->CurrentStatus(), Status::isEating) << "it stays at its seat";
    // Twice the length of a meal, so a sleeper that still left by the ordinary timer would be
    // gone.
    RunFor(30.0);
    EXPECT_TRUE(Table("FixtureTable2").IsBusy) << "the sleeper keeps its table";

    const float before = Hub().CoinAmount();
    MakePlayer(sleeper->GetObject().Position());
    // Just over the two-second hold; the reward is again ten times the profit of 10.
    RunFor(2.1);
    EXPECT_EQ(Hub().CoinAmount() - before, 100.0f);
    EXPECT_EQ(QuestReports(game::Quest::QuestType::TableSleepCustomer), 1) << "counts toward the chain mission";
    EXPECT_EQ(QuestReports(game::Quest::QuestType::QDisturbingCustomer), 0);
    EXPECT_TRUE(RunUntil(30.0, [&] { return sleeper->CurrentStatus() == Status::Entrance; }));
}

TEST_F(SpecialCustomers, ArmedTableKindSkipsACheckoutThatEndsNoMeal)
{
    Build({ "FixtureTable2" });
    ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::InQ) == 2; }));
    // Armed by hand, so the checkout below is the first one that could use it up.
    Manager().CanActiveTableSpecialCustomer = true;
    game::Customer& waiting = CustomerAt(0);
    // Taken out of the line before the checkout, so that the line does not go on holding a
    // customer who is on the way home.
    Manager().RemoveFromCustomerQ(waiting, game::FoodType::Burger);
    waiting.CheckItOut();
    EXPECT_EQ(waiting.CurrentStatus(), Status::CheckedOut);
    EXPECT_FALSE(waiting.isTableSpecialCustomer);
    EXPECT_TRUE(Manager().CanActiveTableSpecialCustomer);
    EXPECT_FALSE(Manager().IsTableCustomerActive);
}

} // namespace
} // namespace floor_tests
