/*
 * Checks how money piles stack, fill on a timer and are collected, and how the cash desk keeps its
 * queue. A pile deals its pieces to two pillars in turn up to a capacity, and empties as a whole
 * when the player's root volume touches it. Contact is brought about by moving trigger spheres
 * onto each other and running a few frames, so a position change has no effect until time passes.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "floor/money/CashDeskCustomerIntract.h"
#include "floor/money/CashDeskManager.h"
#include "floor/money/CashDeskPlayerIntract.h"
#include "floor/customers/Customer.h"
#include "floor/money/MoneyGenerator.h"
#include "floor/customers/Station.h"
#include "tests/support/FloorFixture.h"
#include "upgrades/CustomersUpgradeManager.h"

namespace {

using floor_tests::FloorTest;

class MoneyPileTest : public FloorTest {
protected:
    // Returns a pile that has not run a frame yet, so a test can still set fields such as
    // autoGenerate before it starts. The default capacity of 20 makes ten layers on each of the
    // two pillars.
    game::MoneyGenerator& MakePile(engine::Vec3 at, int capacity = 20)
    {
        engine::Object& o = W().CreateObject("Pile" + std::to_string(++piles));
        o.SetPosition(at);
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        engine::Object& holder = W().CreateObject("Pillars", &o);
        W().CreateObject("Pillar1", &holder);
        W().CreateObject("Pillar2", &holder);
        game::MoneyGenerator& pile = o.AddComponent<game::MoneyGenerator>();
        pile.moneyPrefab = engine::TemplateRef("MoneyPiece");
        pile.target = engine::Ref<engine::Object>(holder);
        pile.moneyCapacity = capacity;
        pile.currencyType = game::CurrencyType::Money;
        return pile;
    }
    // The index follows the order of creation in MakePile; just 0 and 1 exist, and it is not
    // checked here.
    engine::Object& PillarOf(game::MoneyGenerator& pile, int index)
    {
        return *pile.target->Child(static_cast<size_t>(index));
    }
    // Numbers the piles so that each gets its own object name.
    int piles = 0;
};

TEST_F(MoneyPileTest, PillarsRiseTogetherAndAFullPileRefuses)
{
    game::MoneyGenerator& pile = MakePile({ 10, 0, 0 });
    RunFor(0.02);
    // The pillars are created without an offset; the pile itself spreads them half a unit to
    // either side when it starts.
    EXPECT_FLOAT_EQ(PillarOf(pile, 0).LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(PillarOf(pile, 1).LocalPosition().x, -0.5f);
    // An odd number shows the order of dealing: pieces 0, 2 up to 18 go to the first pillar, ten
    // in all, and the nine odd ones to the second.
    for (int i = 0; i < 19; ++i)
        pile.GenerateMoney(0.0f);
    EXPECT_EQ(PillarOf(pile, 0).ChildCount(), 10u);
    EXPECT_EQ(PillarOf(pile, 1).ChildCount(), 9u);
    // Objects 2k and 2k+1 share layer k.
    EXPECT_FLOAT_EQ(PillarOf(pile, 0).Child(3)->LocalPosition().y, 0.6f);
    // Layers are 0.2 apart, so pieces 6 and 7 both lie at 3 x 0.2 = 0.6.
    EXPECT_FLOAT_EQ(PillarOf(pile, 1).Child(3)->LocalPosition().y, 0.6f);
    pile.GenerateMoney(0.0f);
    EXPECT_EQ(pile.Count(), 20);
    EXPECT_FLOAT_EQ(PillarOf(pile, 1).Child(9)->LocalPosition().y, 1.8f) << "the 20th sits at layer 9 of pillar 2";
    pile.GenerateMoney(0.0f);
    EXPECT_EQ(pile.Count(), 20) << "a full pile adds nothing";

    pile.ClearPillars();
    RunFor(0.02);
    EXPECT_EQ(pile.Count(), 0);
    EXPECT_EQ(PillarOf(pile, 0).ChildCount(), 0u);
}

TEST_F(MoneyPileTest, TheTimerAddsPairsUntilFullAndCanStopForGood)
{
    game::MoneyGenerator& pile = MakePile({ 10, 0, 0 }, 6);
    pile.autoGenerate = true;
    pile.stopAutoGenerateAfterCapacityIsFull = true;
    // A pair arrives every 2 s: two pieces at 2.05 s and six at 6.1 s, which is the capacity. The
    // tick at about 8 s finds the pile full and switches the timer off.
    RunFor(2.05);
    EXPECT_EQ(pile.Count(), 2);
    RunFor(4.05);
    EXPECT_EQ(pile.Count(), 6);
    RunFor(2.05);
    EXPECT_FALSE(pile.autoGenerate) << "the full pile switched its timer off";
    pile.ClearPillars();
    // Long enough for two more ticks, so an empty pile shows that making room does not start the
    // timer again.
    RunFor(4.0);
    EXPECT_EQ(pile.Count(), 0);
}

TEST_F(MoneyPileTest, ThePlayerTakesTheWholePileAtTheCustomersProfit)
{
    MakePlayer();
    W().CreateObject("Customers").AddComponent<game::CustomersUpgradeManager>();
    // The upgrade manager gets a few frames to start before its Instance is used.
    RunFor(0.05);
    const float profit = game::CustomersUpgradeManager::Instance->Profit();
    game::MoneyGenerator& pile = MakePile({ 10, 0, 0 });
    RunFor(0.02);
    for (int i = 0; i < 6; ++i)
        pile.GenerateMoney(0.0f);
    const float before = Hub().CoinAmount();

    // The front pile passing by collects nothing.
    engine::Object& front = *playerObject->Find("FrontStack");
    // Detached from the player, keeping its world position, so that it can be moved over the pile
    // while the player stays away.
    front.SetParent(nullptr, engine::Object::Keep::World);
    front.SetPosition({ 10, 0, 0 });
    RunFor(0.1);
    EXPECT_EQ(pile.Count(), 6);
    front.SetPosition({ 0, 0, -40 });

    // The player's own volume (as on the player's root in the game) collects.
    engine::Object& body = W().CreateObject("Body", playerObject);
    body.SetTag("PlayerRoot");
    body.AddComponent<engine::SphereCollider>().SetTrigger(true);
    Place({ 10, 0, 0 });
    RunFor(0.05);
    EXPECT_EQ(pile.Count(), 0);
    RunFor(1.5);
    // Each piece is worth the profit cut down to a whole number before multiplying: a profit of
    // 3.7 would pay 6 x 3 = 18, not 22.2. The pile empties on contact, but the coins are checked
    // 1.5 s later.
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), before + 6.0f * static_cast<float>(static_cast<int>(profit)));
    EXPECT_EQ(pile.moneyValue, static_cast<int>(profit));
}

TEST_F(MoneyPileTest, OtherPassersByLeaveThePileAlone)
{
    MakePlayer();
    game::MoneyGenerator& pile = MakePile({ 10, 0, 0 });
    RunFor(0.02);
    pile.GenerateMoney(0.0f);
    for (const char* tag : { "Customer", "StackFront", "DeliveryCustomer", "" }) {
        engine::Object& visitor = W().CreateObject(std::string("Visitor") + tag);
        visitor.SetTag(tag);
        visitor.AddComponent<engine::SphereCollider>().SetTrigger(true);
        visitor.SetPosition({ 10, 0, 0 });
        RunFor(0.05);
        EXPECT_EQ(pile.Count(), 1) << tag;
        // Destroyed before the next tag is tried, so that one visitor at a time stands in the
        // pile's volume.
        W().Destroy(visitor);
    }
}

TEST_F(MoneyPileTest, TheCashDeskQueueHoldsEachCustomerOnceAndServesOnlyThoseAtTheDesk)
{
    engine::Object& deskObject = W().CreateObject("CashDesk");
    deskObject.SetPosition({ 30, 0, 0 });
    deskObject.AddComponent<game::Station>().stationType = game::StationType::CashDesk;
    game::CashDeskManager& desk = deskObject.AddComponent<game::CashDeskManager>();
    engine::Object& volume = W().CreateObject("CustomerVolume", &deskObject);
    volume.AddComponent<engine::SphereCollider>().SetTrigger(true);
    volume.AddComponent<game::CashDeskCustomerIntract>();
    game::CashDeskPlayerIntract& checkout
        = W().CreateObject("Checkout", &deskObject).AddComponent<game::CashDeskPlayerIntract>();
    engine::Object& visitor = W().CreateObject("Visitor");
    visitor.SetTag("Customer");
    visitor.AddComponent<engine::SphereCollider>().SetTrigger(true);
    visitor.AddComponent<game::Customer>();
    RunFor(0.02);
    // Each pass moves the visitor into the desk's volume and far out again, so the contact begins
    // anew three times.
    for (int pass = 0; pass < 3; ++pass) {
        visitor.SetPosition({ 30, 0, 0 });
        RunFor(0.05);
        visitor.SetPosition({ 0, 0, -40 });
        RunFor(0.05);
    }
    EXPECT_EQ(desk.customerQ.size(), 1u) << "touching the desk again keeps one place";
    // Asked for place 2 while the queue holds one customer: the spot follows from the index, here
    // 1.2 units from the desk's x of 30.
    EXPECT_FLOAT_EQ(desk.GetCustomerTargetPositionInCashDeskQ(2).x, 31.2f);
    // Time for the checkout to act if it counted a queued customer as one who has arrived.
    RunFor(2.0);
    EXPECT_EQ(desk.customerQ.size(), 1u) << "nobody has reached the desk, so nobody is served";
    EXPECT_FALSE(checkout.IsProcessingCustomer());
}

} // namespace
