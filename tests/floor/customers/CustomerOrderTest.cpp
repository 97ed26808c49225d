#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/anim/Animator.h"
#include "floor/customers/FoodHandler.h"
#include "floor/stacks/FrontStackManager.h"
#include "floor/producers/GeneralProducerMachine.h"
#include "floor/stacks/Item.h"
#include "floor/customers/NormalCustomerRequestHandler.h"
#include "floor/stacks/TakerGiver.h"
#include "tests/floor/CustomerTestWorld.h"

// Extra-food orders at the head of the first line: tests/fixtures/scenes/CustomerFloorSoda.json is the customer
// fixture with a soda machine (FixtureSoda) named as the manager's extra-food machine.
namespace floor_tests {
namespace {

using Status = game::Customer::Status;

class ExtraFood : public CustomerFloorTest {
protected:
    game::Customer* Head()
    {
        const auto& line = Manager().Line(game::FoodType::Burger);
        return line.empty() ? nullptr : line.front().Get();
    }
    game::NormalCustomerRequestHandler& OrderOf(game::Customer& c) { return *c.RequestHandler(); }
    game::TakerGiver& SlotOf(game::Customer& c) { return *OrderOf(c).Slot(0); }
    game::Block& Machine() { return Table("FixtureSoda"); }
    // The first customer whose order is shown, once one is.
    game::Customer* WaitForOrder(double seconds)
    {
        game::Customer* ordered = nullptr;
        RunUntil(seconds, [&] {
            for (const auto& ref : Pool()) {
                if (ref.Get() != nullptr && ref.Get()->HasRequest())
                    ordered = ref.Get();
            }
            return ordered != nullptr;
        });
        return ordered;
    }
};

TEST_F(ExtraFood, TheHeadOfTheFirstLineIsServedFromTheMachineBeforeItIsSeated)
{
    prefs->SetInt("Building_FixtureSoda_Unlocked", 1);
    Build({ "FixtureTable2" }, "CustomerFloorSoda");
    game::Customer* customer = WaitForOrder(60.0);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer, Head()) << "only the head of the line is asked";
    EXPECT_EQ(customer->CurrentStatus(), Status::InQ);
    game::NormalCustomerRequestHandler& order = OrderOf(*customer);
    const int ordered = order.OrderCount;
    EXPECT_GE(ordered, 1);
    EXPECT_LE(ordered, 4) << "1 to the remote maximum (5) less one";
    ASSERT_EQ(order.buyingList.size(), 1u);
    EXPECT_EQ(order.buyingList.begin()->first, game::ServiceType::ExtraFoodSoda);
    game::TakerGiver& slot = SlotOf(*customer);
    EXPECT_TRUE(slot.GetObject().ActiveInHierarchy());
    EXPECT_EQ(slot.capacity, ordered);
    EXPECT_TRUE(customer->foodHandler->GetObject().ActiveSelf()) << "the tray is shown while it waits";
    W().Step();
    EXPECT_EQ(customer->anim->GetObject().visual.label,
        "Burger waiting +" + std::to_string(slot.currentStock) + "/" + std::to_string(ordered))
        << "the customer's label shows the order and how much of it has come";

    // The machine makes a soda every 3 s; each is moved into the order while the line waits for it.
    std::vector<int> stockWhenSeated;
    W().AddHook(engine::FramePhase::End, [&] {
        if (stockWhenSeated.empty() && customer->CurrentStatus() == Status::IsGoingToTable)
            stockWhenSeated.push_back(slot.currentStock);
    });
    ASSERT_TRUE(RunUntil(3.0 * ordered + 10.0, [&] { return !stockWhenSeated.empty(); }));
    EXPECT_EQ(stockWhenSeated.front(), ordered) << "nobody is seated before the order is complete";
    EXPECT_TRUE(order.IsOrderCompleted());
    EXPECT_TRUE(order.totalOrderCompleted);
    EXPECT_FALSE(order.canvas->ActiveSelf()) << "the bubble hides once the order is complete";
    // At the seat the order's items join the meal, and the checkout clears them.
    ASSERT_TRUE(RunUntil(40.0, [&] { return customer->CurrentStatus() == Status::CheckedOut; }));
    EXPECT_FALSE(customer->HasRequest());
    EXPECT_EQ(slot.currentStock, 0);
    EXPECT_FALSE(slot.GetObject().ActiveSelf());
}

TEST_F(ExtraFood, TheFrontStackFillsAnOrderTheMachineCannotAndTheLineGoesOn)
{
    remote->SetValue("I_EXTRA_FOOD_FIRST_TRIGGER", 5);
    Build({ "FixtureTable2" }, "CustomerFloorSoda");
    EXPECT_FALSE(Machine().IsBuilderUnlocked());
    game::Customer* customer = WaitForOrder(60.0);
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(Machine().IsBuilderUnlocked()) << "the first order offers the machine's buy point";
    const int ordered = OrderOf(*customer).OrderCount;

    // The machine is not built: nothing fills the order, and nobody is seated meanwhile.
    RunFor(20.0);
    EXPECT_EQ(SlotOf(*customer).currentStock, 0);
    EXPECT_EQ(customer->CurrentStatus(), Status::InQ);
    EXPECT_EQ(CountStatus(Status::IsGoingToTable) + CountStatus(Status::isEating), 0);

    // The player brings sodas in front: a giver hands them to the pile, then the pile walks into the order.
    engine::Object& pile = W().CreateObject("FrontStack");
    pile.SetTag("StackFront");
    pile.SetPosition({ 30, 0, 30 });
    pile.AddComponent<engine::SphereCollider>().SetTrigger(true);
    game::FrontStackManager& front = pile.AddComponent<game::FrontStackManager>();
    engine::Object& cooler = W().CreateObject("Cooler");
    cooler.SetTag("Giver");
    cooler.SetPosition({ 30, 0, 30 });
    cooler.AddComponent<engine::SphereCollider>().SetTrigger(true);
    engine::Object& holder = W().CreateObject("Items", &cooler);
    for (int i = 0; i < 5; ++i)
        W().CreateObject("Slot" + std::to_string(i), &holder);
    game::TakerGiver& rack = cooler.AddComponent<game::TakerGiver>();
    rack.type = game::TakerGiverType::Giver;
    rack.itemsParent = engine::Ref<engine::Object>(holder);
    rack.capacity = 5;
    for (int i = 0; i < 5; ++i) {
        game::Item& soda = W().CreateObject("Soda" + std::to_string(i)).AddComponent<game::Item>();
        soda.serviceType = game::ServiceType::ExtraFoodSoda;
        rack.Take(soda);
    }
    ASSERT_TRUE(RunUntil(3.0, [&] { return front.GetCurrentStackCount() == 5; }));
    pile.SetPosition(SlotOf(*customer).GetObject().Position());
    ASSERT_TRUE(RunUntil(3.0, [&] { return customer->CurrentStatus() == Status::IsGoingToTable; }));
    EXPECT_EQ(front.GetCurrentStackCount(), 5 - ordered) << "only what the order asked for is handed over";
    EXPECT_EQ(SlotOf(*customer).currentStock, ordered);
    ASSERT_TRUE(RunUntil(20.0, [&] { return CountStatus(Status::isEating) == 2; })) << "the table fills";
}

// A remote order size beyond the slots over a customer's head would make an order nobody can complete, and the
// first line would wait for it forever: the order asks for at most what its rack holds (4 on the customer).
TEST_F(ExtraFood, AnOrderNeverAsksForMoreThanItsSlotsHold)
{
    remote->SetValue("I_EXTRA_FOOD_MAX_REQUEST", 50);
    prefs->SetInt("Building_FixtureSoda_Unlocked", 1);
    Build({ "FixtureTable2" }, "CustomerFloorSoda");
    game::Customer* customer = WaitForOrder(60.0);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(OrderOf(*customer).OrderCount, 4);
    EXPECT_EQ(SlotOf(*customer).capacity, 4);
    EXPECT_TRUE(RunUntil(40.0, [&] { return customer->CurrentStatus() == Status::IsGoingToTable; }))
        << "the machine fills it and the line goes on";
}

// A restaurant that sells no extra food (restaurant 6 has no kind), or has no machine, asks for none; its first
// line is seated as usual.
struct NoOrderCase {
    const char* name;
    const char* scene;
    game::RestaurantName area;
};

class NoExtraFood : public ExtraFood, public ::testing::WithParamInterface<NoOrderCase> { };

TEST_P(NoExtraFood, TheFirstLineIsSeatedWithoutAnOrder)
{
    remote->SetValue("I_EXTRA_FOOD_FIRST_TRIGGER", 0);
    prefs->SetInt("Building_FixtureSoda_Unlocked", 1);
    Build({ "FixtureTable2" }, GetParam().scene);
    Hub().CurrentArea = GetParam().area;
    bool asked = false;
    W().AddHook(engine::FramePhase::End, [&] {
        for (const auto& ref : Pool())
            asked = asked || (ref.Get() != nullptr && ref.Get()->HasRequest());
    });
    ASSERT_TRUE(RunUntil(60.0, [&] { return CountStatus(Status::isEating) == 2; }));
    EXPECT_FALSE(asked);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, NoExtraFood,
    ::testing::Values(NoOrderCase { "NoKindInRestaurant6", "CustomerFloorSoda", game::RestaurantName::Restaurant6 },
        NoOrderCase { "NoMachine", "CustomerFloor", game::RestaurantName::Restaurant1 }),
    [](const ::testing::TestParamInfo<NoOrderCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace floor_tests
