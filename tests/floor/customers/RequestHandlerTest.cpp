/*
 * Checks that a customer's order handler reuses its one prepared entry without mixing up orders.
 * Each order is made by setting the allowed item kinds and calling InitRequestList, which fills
 * buyingList and sets the kind, capacity and stock of the slot rack; the tests compare the two
 * sides.
 */
#include <string>

#include "engine/scene/Object.h"
#include "floor/customers/NormalCustomerRequestHandler.h"
#include "floor/stacks/TakerGiver.h"
#include "tests/support/TestWorld.h"

// The order entry of a character is made once and reused by every order after it.
namespace floor_tests {
namespace {

class OrderEntry : public testing_support::WorldTest {
protected:
    // An order bubble with one hidden slot rack of four slot objects, as on the customer template.
    game::NormalCustomerRequestHandler& MakeOrder()
    {
        // The rack counts the children of Items as its slots, so the four objects made here set
        // the upper limit of an order.
        engine::Object& order = W().CreateObject("Order");
        engine::Object& bubble = W().CreateObject("Bubble", &order);
        engine::Object& slot = W().CreateObject("Slot", &order);
        engine::Object& items = W().CreateObject("Items", &slot);
        for (int i = 0; i < 4; ++i)
            W().CreateObject("Slot" + std::to_string(i), &items);
        game::TakerGiver& rack = slot.AddComponent<game::TakerGiver>();
        rack.itemsParent = engine::Ref<engine::Object>(items);
        slot.SetActive(false);
        game::NormalCustomerRequestHandler& handler = order.AddComponent<game::NormalCustomerRequestHandler>();
        handler.canvas = engine::Ref<engine::Object>(bubble);
        handler.takers = { engine::Ref<game::TakerGiver>(rack) };
        // The references are filled in before this step, so the handler finds its bubble and rack
        // when it starts.
        W().Step();
        return handler;
    }
};

TEST_F(OrderEntry, ACharacterThatNeverOrderedHasNoOrderAlthoughItsEntryIsReady)
{
    game::NormalCustomerRequestHandler& order = MakeOrder();
    EXPECT_TRUE(order.buyingList.empty()) << "the entry kept aside is not an order";
    EXPECT_FALSE(order.HasRequest);
    // An empty list has nothing left to deliver, but that must not pass for a completed order.
    EXPECT_FALSE(order.IsOrderCompleted()) << "no order was ever made";
    EXPECT_FALSE(order.IsOneOrderCompleted());
}

TEST_F(OrderEntry, EachNewOrderHoldsOnlyItsOwnKindAndCount)
{
    game::NormalCustomerRequestHandler& order = MakeOrder();
    game::TakerGiver& rack = *order.Slot(0);
    // Soda comes first and last, so a kind that returns after others were ordered is covered too.
    const game::ServiceType kinds[] = { game::ServiceType::ExtraFoodSoda, game::ServiceType::ExtraFoodDonut,
        game::ServiceType::ExtraFoodSalad, game::ServiceType::ExtraFoodSoda };
    for (const game::ServiceType kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        order.resturantItems = { kind };
        order.InitRequestList();
        ASSERT_EQ(order.buyingList.size(), 1u) << "the last order's entry does not stay beside the new one";
        EXPECT_EQ(order.buyingList.begin()->first, kind);
        EXPECT_EQ(order.buyingList.begin()->second, order.OrderCount);
        EXPECT_GE(order.OrderCount, 1);
        EXPECT_LE(order.OrderCount, 4) << "never more than the rack's slots";
        EXPECT_TRUE(order.HasRequest);
        EXPECT_EQ(rack.serviceType, kind);
        EXPECT_EQ(rack.capacity, order.OrderCount);
        // From the second order on, the rack still holds the one item handed over in the round
        // before, so zero here shows that the new order cleared it.
        EXPECT_EQ(rack.currentStock, 0) << "a new order starts empty";
        EXPECT_FALSE(order.IsOrderCompleted());
        // Part of it is handed over before the next one comes.
        rack.currentStock = 1;
    }
}

} // namespace
} // namespace floor_tests
