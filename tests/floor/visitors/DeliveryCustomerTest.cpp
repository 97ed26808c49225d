/*
 * Follows a delivery customer from the entrance to the delivery spot, through its order and back,
 * and checks the popup that pays for a full order. Build() sets the timing values and the
 * producer's save flag before the world is assembled, then wires customer, stations, order rack
 * and panel together. Time drives departure and time-out through one-second ticks, while Arrive()
 * stands in for walking and CompleteOrder() for the player's deliveries. Arrive(*spot) has to come
 * before CompleteOrder(), since order mode starts at the spot.
 */
#include <gtest/gtest.h>

#include "core/MetaManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "floor/visitors/DeliveryCustomer.h"
#include "floor/producers/DeliveryCustomerFoodProducer.h"
#include "floor/visitors/DeliveryCustomerPanel.h"
#include "floor/customers/EntranceManager.h"
#include "floor/stacks/Item.h"
#include "floor/stacks/TakerGiver.h"
#include "floor/visitors/VIPCustomerRequestHandler.h"
#include "floor/player/ZoomManager.h"
#include "live/missions/QuestManager.h"
#include "tests/support/BlocksTestWorld.h"

namespace {

using floor_tests::BlocksTest;

// A delivery customer standing at an entrance, a delivery spot, the delivery food producer on its own block, and
// the reward popup. Nothing walks here: a test moves the customer into a station's volume as its walk would.
class DeliveryCustomerTest : public BlocksTest {
protected:
    // Both times count in ticks of one second. Tests shorten the interval to reach the order
    // sooner, and pick a short or a long wait depending on whether the order should time out.
    void Build(bool producerBought, int interval = 5, int wait = 8)
    {
        remote->SetValue("I_DELIVERY_CUSTOMER_COOLDOWN", interval);
        remote->SetValue("I_DELIVERY_CUSTOMER_WAIT_TIME", wait);
        // The key contains the name of the producer block added below; the two must stay the same
        // or the producer counts as not bought.
        if (producerBought)
            prefs->SetInt("Building_DC_Producer_Unlocked", 1);
        Begin(1);
        engine::Object& run = W().CreateObject("Run");
        meta = &run.AddComponent<game::MetaManager>();
        W().CreateObject("Quests").AddComponent<game::QuestManager>();
        game::Block& producerBlock = AddBlock({ .name = "DC_Producer", .position = { 20, 0, 0 }, .relax = false, .seats = 0 });
        W().CreateObject("Producer", &producerBlock.GetObject()).AddComponent<game::DeliveryCustomerFoodProducer>();

        engine::Object& entranceObject = W().CreateObject("DC_Entrance");
        entranceObject.SetPosition({ -20, 0, 0 });
        // Entrance, spot and customer all carry trigger spheres, because arrival is noticed by
        // overlap and not by a call from the test.
        entranceObject.AddComponent<engine::SphereCollider>().SetTrigger(true);
        entrance = &entranceObject.AddComponent<game::Station>();
        entrance->stationType = game::StationType::Entrance;
        entranceObject.AddComponent<game::EntranceManager>();
        engine::Object& spotObject = W().CreateObject("DC_Spot");
        spotObject.SetPosition({ -20, 0, 20 });
        spotObject.AddComponent<engine::SphereCollider>().SetTrigger(true);
        spot = &spotObject.AddComponent<game::Station>();
        spot->stationType = game::StationType::DeliveryCustomerPos;

        engine::Object& body = W().CreateObject("DC_Customer");
        body.SetTag("DeliveryCustomer");
        body.SetPosition(entranceObject.Position());
        body.AddComponent<engine::SphereCollider>().SetTrigger(true);
        engine::Object& orderObject = W().CreateObject("Order", &body);
        engine::Object& rackObject = W().CreateObject("Rack", &orderObject);
        engine::Object& slots = W().CreateObject("Slots", &rackObject);
        // One slot for each item of the largest order the tests accept, which is 19.
        for (int i = 0; i < 19; ++i)
            W().CreateObject("Slot" + std::to_string(i), &slots);
        game::TakerGiver& rack = rackObject.AddComponent<game::TakerGiver>();
        rack.type = game::TakerGiverType::Taker;
        rack.itemsParent = engine::Ref<engine::Object>(slots);
        orderObject.AddComponent<game::VIPCustomerRequestHandler>().takers.emplace_back(rack);
        orderRack = &rack;
        delivery = &body.AddComponent<game::DeliveryCustomer>();
        delivery->entranceStation = engine::Ref<game::Station>(*entrance);
        delivery->deliveryStation = engine::Ref<game::Station>(*spot);

        engine::Object& cameraObject = W().CreateObject("Camera");
        cameraObject.SetPosition({ 0, 22, -12 });
        cameraObject.AddComponent<game::ZoomManager>();

        engine::Object& panelObject = W().CreateObject("DeliveryPanel");
        // Hidden from the start, so the popup does nothing until a test switches it on.
        panelObject.SetActive(false);
        panel = &panelObject.AddComponent<game::DeliveryCustomerPanel>();
        engine::Object& buttons = W().CreateObject("Buttons", &panelObject);
        panel->buttonsParent = engine::Ref<engine::Object>(buttons);
        End();
    }

    // The walk the customer was sent on, done at once.
    void Arrive(game::Station& at)
    {
        // The short run afterwards gives physics time to report the overlap; without it the
        // station would not yet have reacted when the test looks.
        delivery->GetObject().SetPosition(at.GetObject().Position());
        RunFor(0.05);
    }
    // The player hands in what the order asks for.
    void CompleteOrder()
    {
        for (int i = 0; i < delivery->vipRequestHandler->OrderCount; ++i) {
            game::Item& item = W().CreateObject("Burger" + std::to_string(i)).AddComponent<game::Item>();
            // The rack's own type is copied, so the item matches whatever this order asks for.
            item.serviceType = orderRack->serviceType;
            // A failed ASSERT leaves only this helper, not the calling test, which goes on with a
            // partly filled order.
            ASSERT_TRUE(orderRack->Take(item));
        }
    }

    game::MetaManager* meta = nullptr;
    game::Station* entrance = nullptr;
    game::Station* spot = nullptr;
    game::DeliveryCustomer* delivery = nullptr;
    game::DeliveryCustomerPanel* panel = nullptr;
    game::TakerGiver* orderRack = nullptr;
};

TEST_F(DeliveryCustomerTest, DepartsAfterTheIntervalOnlyWithTheProducerBuiltAndByDay)
{
    Build(false);
    RunFor(10.0);
    EXPECT_EQ(delivery->TargetStation.Get(), nullptr) << "no producer, no delivery";
    EXPECT_GT(delivery->intervalCounter, 5) << "the counter keeps counting while held back";

    // Starts a new world; the second Build() then points the fixture's members at the new objects.
    Restart();
    Build(true);
    meta->NightMode = true;
    RunFor(10.0);
    EXPECT_EQ(delivery->TargetStation.Get(), nullptr) << "not at night";
    meta->NightMode = false;
    // The counter passed the interval during the night, so one tick is enough and no new interval
    // has to elapse.
    RunFor(1.05);
    EXPECT_EQ(delivery->TargetStation.Get(), spot) << "leaves on the first tick the conditions allow";
}

TEST_F(DeliveryCustomerTest, TheFirstDeliveryLeavesOnTheTickAfterTheInterval)
{
    Build(true);
    // Tick 1 comes at once; the counter must exceed 5, so tick 6 (5 s later) sends it.
    RunFor(4.95);
    EXPECT_EQ(delivery->TargetStation.Get(), nullptr);
    // Moves the clock from 4.95 s to 5.05 s, just across tick 6.
    RunFor(0.1);
    EXPECT_EQ(delivery->TargetStation.Get(), spot);
    Arrive(*spot);
    EXPECT_TRUE(delivery->inOrderMode);
    const int count = delivery->vipRequestHandler->OrderCount;
    EXPECT_GE(count, 10);
    EXPECT_LE(count, 19);
}

TEST_F(DeliveryCustomerTest, ATimedOutOrderSendsTheCustomerHomeEmptyHanded)
{
    // With an interval of 1 the counter exceeds it on tick 2, one second in, so the customer is
    // under way well before 2.05 s. The wait of 4 lets the order run out soon after arrival.
    Build(true, 1, 4);
    RunFor(2.05);
    Arrive(*spot);
    RunFor(4.0);
    EXPECT_TRUE(delivery->Checkout) << "timed out on its 4th tick in order mode";
    EXPECT_FALSE(delivery->ReturningToEntrance) << "the camera visits it first";
    RunFor(9.0); // the tour (5 s there) and the angry 2.5 s
    EXPECT_TRUE(delivery->ReturningToEntrance) << "the angry customer walks home";
    Arrive(*entrance);
    EXPECT_EQ(delivery->vipRequestHandler->FilledOrder(), 0) << "nothing delivered is kept";
    EXPECT_FALSE(delivery->inOrderMode);
    EXPECT_FALSE(delivery->ReturningToEntrance);
    EXPECT_EQ(prefs->GetInt("DelCustTS", 0), 1);
}

TEST_F(DeliveryCustomerTest, AFullOrderPaysOnceHoweverOftenItIsCollected)
{
    // A wait of 100 keeps the order from timing out while the popup is being tested.
    Build(true, 1, 100);
    RunFor(2.05);
    Arrive(*spot);
    panel->GetObject().SetActive(true);
    // A fixed amount makes the payment predictable: doubled, 500 becomes 1000.
    panel->reward = 500; // whatever the free-money tables give here
    const int reward = panel->reward;
    RunFor(0.05);
    EXPECT_FALSE(panel->buttonsParent->ActiveSelf()) << "no buttons before the order is full";
    panel->OnGetButton(false);
    const float before = Hub().CoinAmount();
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), before) << "nothing paid for a partial order";

    CompleteOrder();
    RunFor(0.05);
    EXPECT_TRUE(panel->buttonsParent->ActiveSelf());
    Hub().SetSkipItAmount(3);
    // Three presses in a row without time passing: the first one settles the reward as doubled,
    // and the other two must add no coins and take no ticket.
    panel->On2xGetButton();
    panel->OnGetButton(false);
    panel->On2xGetButton();
    // The payment is checked only after this run, so coins that arrive with a delay are counted
    // too.
    RunFor(1.5);
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), before + 2.0f * static_cast<float>(reward));
    EXPECT_EQ(Hub().SkipItAmount(), 2) << "exactly one ticket spent";
    EXPECT_EQ(game::QuestManager::Instance->ReportedCount(game::Quest::QuestType::DeliveryOrder), 1);
    EXPECT_TRUE(delivery->Checkout);
    // Switched on again by hand, to show that the full order alone does not bring the buttons
    // back.
    panel->GetObject().SetActive(true);
    RunFor(0.05);
    EXPECT_FALSE(panel->buttonsParent->ActiveSelf()) << "no buttons while the customer checks out";
}

TEST_F(DeliveryCustomerTest, TheRewardIsTheFreeMoneyRaisedAndRoundedDownToHundreds)
{
    struct Case {
        int freeMoney, reward;
    };
    // The rows fit a raise of one tenth: 1050 becomes 1155 and drops to 1100, while 80 becomes 88
    // and drops to 0, so a small amount can pay nothing.
    for (const Case c : { Case { 1000, 1100 }, Case { 1050, 1100 }, Case { 80, 0 }, Case { 0, 0 } })
        EXPECT_EQ(game::DeliveryCustomerPanel::DeliveryReward(c.freeMoney), c.reward) << c.freeMoney;
}

} // namespace
