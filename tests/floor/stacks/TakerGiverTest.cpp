/*
 * Checks a rack by itself, calling Take, Give and Use directly without a player. An item occupies
 * a slot by hanging under it, while currentStock is a separate number that Take raises and Use
 * lowers. Many of the checks rest on these two disagreeing, for instance when an item is lifted
 * out or destroyed. Time runs only where a flight or a shrink has to end.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "floor/customers/Station.h"
#include "engine/ui/Text.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;
using game::ServiceType;
using game::TakerGiverType;

class TakerGiverTest : public FloorTest { };

TEST_F(TakerGiverTest, FillsFromTheBottomAndGivesBackLastInFirstOut)
{
    game::TakerGiver& rack = MakeRack("Rack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::Fish, 3, 3);
    game::Item& a = MakeItem(ServiceType::Fish);
    game::Item& b = MakeItem(ServiceType::Fish);
    game::Item& c = MakeItem(ServiceType::Fish);
    // Two takes in one frame go to two slots: the item is in its slot from the call on.
    EXPECT_TRUE(rack.Take(a));
    EXPECT_TRUE(rack.Take(b));
    EXPECT_TRUE(rack.Take(c));
    EXPECT_FALSE(rack.Take(MakeItem(ServiceType::Fish))) << "every slot occupied";
    EXPECT_EQ(rack.currentStock, 3);
    EXPECT_TRUE(rack.IsFull());

    EXPECT_EQ(rack.Give(), &c);
    EXPECT_EQ(rack.Give(), &c) << "Give leaves the item where it is";
    // Lifting the item out is the caller's job: a slot counts as free once the item no longer
    // hangs under it.
    c.GetObject().SetParent(nullptr);
    EXPECT_EQ(rack.Give(), &b);
    game::Item& d = MakeItem(ServiceType::Fish);
    EXPECT_TRUE(rack.Take(d));
    EXPECT_EQ(d.GetObject().Parent()->Name(), "Slot2") << "the freed top slot is filled again";
    // Four successful takes make 4, although only three slots exist. Code that needs the real
    // occupancy should ask the slots, through IsFull, HasCapacity or HasItem.
    EXPECT_EQ(rack.currentStock, 4) << "the count is not lowered by giving";
}

TEST_F(TakerGiverTest, RefusalsChangeNothing)
{
    // Two slot objects but a capacity of 0, so the refusal comes from the capacity and not from
    // missing slots.
    game::TakerGiver& none = MakeRack("None", { 0, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 2, 0);
    EXPECT_FALSE(none.Take(MakeItem(ServiceType::Fish)));
    EXPECT_EQ(none.Give(), nullptr);
    // Use on an empty rack must not push the stock below zero.
    none.Use(false);
    EXPECT_EQ(none.currentStock, 0);

    game::TakerGiver& busy = MakeRack("Busy", { 5, 0, 0 }, TakerGiverType::Giver, ServiceType::Fish, 2, 2);
    ASSERT_TRUE(busy.Take(MakeItem(ServiceType::Fish)));
    // One item is held and one slot is free, so without the busy flags both Give and Take would
    // succeed.
    busy.IsGivingBusy = true;
    EXPECT_EQ(busy.Give(), nullptr);
    busy.IsTakingBusy = true;
    EXPECT_FALSE(busy.Take(MakeItem(ServiceType::Fish)));
    EXPECT_EQ(busy.currentStock, 1);
}

TEST_F(TakerGiverTest, LabelCountsWhatIsMissingAndTheIconHidesOnFull)
{
    game::TakerGiver& order = MakeRack("Order", { 0, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 3, 3);
    engine::Object& iconObject = W().CreateObject("Icon", &order.GetObject());
    order.icon = engine::Ref<engine::Image>(iconObject.AddComponent<engine::Image>());
    order.label = engine::Ref<engine::Text>(W().CreateObject("Label", &order.GetObject()).AddComponent<engine::Text>());
    order.hideIconOnFull = true;
    order.Take(MakeItem(ServiceType::Fish));
    // The label shows capacity minus stock: 3 - 1 gives x2. At x0 the icon is hidden as well,
    // because hideIconOnFull is set.
    EXPECT_EQ(order.label->GetText(), "x2");
    EXPECT_TRUE(iconObject.ActiveSelf());
    order.Take(MakeItem(ServiceType::Fish));
    order.Take(MakeItem(ServiceType::Fish));
    EXPECT_EQ(order.label->GetText(), "x0");
    EXPECT_FALSE(iconObject.ActiveSelf());
}

TEST_F(TakerGiverTest, DestroyOnTakeFreesTheSlotWhenTheFlightEnds)
{
    game::TakerGiver& order = MakeRack("Order", { 0, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 1, 1);
    order.distroyItemOnTake = true;
    ASSERT_TRUE(order.Take(MakeItem(ServiceType::Fish)));
    // The item holds its slot while it flies. At 0.1 s it is still on its way, and at 0.25 s it
    // has been destroyed, which frees the slot but leaves the stock at 1.
    RunFor(0.1);
    EXPECT_FALSE(order.HasCapacity());
    RunFor(0.15);
    EXPECT_TRUE(order.HasCapacity());
    EXPECT_EQ(order.currentStock, 1);
}

TEST_F(TakerGiverTest, UseWithTheScaleEffectEmptiesTheSlotAfterTheShrink)
{
    game::TakerGiver& rack = MakeRack("Rack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::Spray, 2, 2);
    rack.Take(MakeItem(ServiceType::Spray));
    RunFor(0.3);
    // With the effect, item and stock both stay until the shrink has ended, so a caller must not
    // expect the slot to be empty right after the call.
    rack.Use(true);
    RunFor(0.1);
    EXPECT_TRUE(rack.HasItem());
    EXPECT_EQ(rack.currentStock, 1);
    RunFor(0.15);
    EXPECT_TRUE(rack.IsEmpty());
    EXPECT_EQ(rack.currentStock, 0);
}

TEST_F(TakerGiverTest, CapacityStaysWithinTheSlotObjects)
{
    // An owner asking for more slots than the scene has (a remote order size, a producer level) gets what exists,
    // and a capacity written past them is never read beyond the last slot.
    game::TakerGiver& rack = MakeRack("Rack", { 0, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 2, 2);
    rack.SetCapacity(7);
    EXPECT_EQ(rack.capacity, 2);
    rack.SetCapacity(-1);
    EXPECT_EQ(rack.capacity, 0);
    // Writing the field directly skips the limits that SetCapacity applies, so Take and
    // HasCapacity must themselves stop at the two slots that exist.
    rack.capacity = 9;
    EXPECT_TRUE(rack.Take(MakeItem(ServiceType::Fish)));
    EXPECT_TRUE(rack.Take(MakeItem(ServiceType::Fish)));
    EXPECT_FALSE(rack.Take(MakeItem(ServiceType::Fish)));
    EXPECT_FALSE(rack.HasCapacity());
}

TEST_F(TakerGiverTest, ItsNameJoinsTheStationAndTheRack)
{
    // Station, rack and slot are all put together before EndBuild, so the rack starts with its
    // parent and slot in place.
    W().BeginBuild();
    engine::Object& post = W().CreateObject("R9_Counter");
    post.AddComponent<game::Station>();
    engine::Object& o = W().CreateObject("Rack", &post);
    game::TakerGiver& rack = o.AddComponent<game::TakerGiver>();
    W().CreateObject("Slot0", &o);
    rack.capacity = 1;
    W().EndBuild();
    EXPECT_EQ(rack.Name(), "R9_Counter+Rack");
    rack.Take(MakeItem(ServiceType::Fish));
    rack.SaveCurrentState();
    // The rack's name is also the key of its saved stock, so renaming either object would lose the
    // saved value. The default of -1 tells a missing entry from a stock of 0.
    EXPECT_EQ(prefs->GetInt("R9_Counter+Rack", -1), 1);
}

} // namespace
