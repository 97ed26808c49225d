/*
 * Checks when producers put items on their racks, to the exact frame, at 100 simulated frames a
 * second. ArrivalFrames runs the world while a hook notes the frames at which the rack gained an
 * item, and TakeOne makes room again. Timed producers deliver items one by one after a full item
 * time, while the stack-based one counts in ticks of a second and then refills in a quick batch.
 * Two of the producer types also allow a single instance, which the last test covers.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "floor/producers/DeliveryCustomerFoodProducer.h"
#include "floor/producers/Producer.h"
#include "floor/producers/StackBasedProducer.h"
#include "floor/producers/TimeBasedProducer.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;
using game::ServiceType;
using game::TakerGiverType;

class ProducerTest : public FloorTest {
protected:
    // Frames (counted from the call) at which the rack's number of occupied slots rose, until `seconds` have run.
    std::vector<int64_t> ArrivalFrames(game::TakerGiver& rack, double seconds)
    {
        std::vector<int64_t> frames;
        const int64_t start = W().FrameCount();
        // Starts from the present count, so items already on the rack are not reported as
        // arrivals.
        int last = Occupied(rack);
        // Sampled once at the end of a frame, so a rise of two in one frame gives one entry, and
        // an item taken in the same frame as another arrives goes unseen.
        engine::HookId hook = W().AddHook(engine::FramePhase::End, [&] {
            const int now = Occupied(rack);
            if (now > last)
                frames.push_back(W().FrameCount() - start);
            last = now;
        });
        RunFor(seconds);
        // The hook captures this function's locals by reference and must be gone before they are.
        W().RemoveHook(hook);
        return frames;
    }

    // Raising the capacity alone is no arrival, because the room grows with it: one item gives 1 -
    // 0 before and 2 - 1 after.
    static int Occupied(game::TakerGiver& rack) { return rack.capacity - rack.GetCurrentCapacity(); }

    // Moves the rack's top item away, as the player would.
    void TakeOne(game::TakerGiver& rack)
    {
        game::Item* top = rack.Give();
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_NE(top, nullptr);
        top->GetObject().SetParent(nullptr);
    }
};

TEST_F(ProducerTest, TimedProducerMakesAnItemAfterEachFullTimeWithRoom)
{
    game::TakerGiver& rack = MakeRack("GrillRack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::Hamber, 5, 5);
    game::TimeBasedProducer& grill = W().CreateObject("Grill").AddComponent<game::TimeBasedProducer>();
    grill.takerGiver = engine::Ref<game::TakerGiver>(rack);
    // Below the rack's five slots, so the producer's own limit is what fills the rack after two
    // items.
    grill.capacity = 2;
    engine::Image& fill = W().CreateObject("Fill").AddComponent<engine::Image>();
    grill.timeProgress = engine::Ref<engine::Image>(fill);

    // Level 1: 3.5 - 0.6 = 2.9 s, made once strictly more than that has run (the 291st frame of the timer, which
    // starts with the producer's first update).
    EXPECT_FLOAT_EQ(grill.TimePerItem(), 0.0f) << "not started yet";
    const std::vector<int64_t> frames = ArrivalFrames(rack, 7.0);
    EXPECT_FLOAT_EQ(grill.TimePerItem(), 2.9f);
    // The timer starts over with each item, so the second comes at 2 * 291 = 582.
    EXPECT_EQ(frames, (std::vector<int64_t> { 291, 582 })) << "two items, then the rack of 2 is full";
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f) << "a full rack holds the counter at 0";

    TakeOne(rack);
    EXPECT_EQ(ArrivalFrames(rack, 3.0), (std::vector<int64_t> { 291 })) << "one full time after the room appeared";
}

TEST_F(ProducerTest, TimeAtOrBelowZeroMakesOneItemPerFrameWithAFillInRange)
{
    game::TakerGiver& rack = MakeRack("GrillRack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::Hamber, 5, 5);
    engine::Object& o = W().CreateObject("FastGrill");
    game::TimeBasedProducer& grill = o.AddComponent<game::TimeBasedProducer>();
    grill.takerGiver = engine::Ref<game::TakerGiver>(rack);
    grill.maxUpgradeLevel = 6;
    // 3.5 - 0.6 * 6 = -0.1 s, an item time below zero.
    grill.SetLevel(6);
    engine::Image& fill = W().CreateObject("Fill").AddComponent<engine::Image>();
    grill.timeProgress = engine::Ref<engine::Image>(fill);
    std::vector<float> fills;
    // Sampled every frame because a fill worked out against a time of zero or less could leave the
    // range 0 to 1 at any moment.
    W().AddHook(engine::FramePhase::End, [&] { fills.push_back(fill.FillAmount()); });

    // 0.1 s is ten frames, but the rack is full after five, which ends the arrivals.
    EXPECT_EQ(ArrivalFrames(rack, 0.1), (std::vector<int64_t> { 1, 2, 3, 4, 5 }));
    EXPECT_LT(grill.TimePerItem(), 0.0f);
    for (float f : fills) {
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST_F(ProducerTest, SavedLevelAboveTheMaximumIsHeldAtTheMaximum)
{
    game::TakerGiver& rack = MakeRack("BarRack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::Spray, 3, 0);
    engine::Object& o = W().CreateObject("BarShelf");
    prefs->SetInt("BarShelf_Producer_Level", 9); // Written by an older build with more levels.
    game::StackBasedProducer& shelf = o.AddComponent<game::StackBasedProducer>();
    shelf.takerGiver = engine::Ref<game::TakerGiver>(rack);
    shelf.maxUpgradeLevel = 4;
    RunFor(0.05);
    // Two limits apply in turn: the saved 9 is held at level 4, and the capacity of 4 that would
    // follow is held at the three slots.
    EXPECT_EQ(shelf.Level(), 4);
    EXPECT_EQ(rack.capacity, 3) << "and the rack within its three slot objects";
}

TEST_F(ProducerTest, PlainProducerCanStartWithAnItemOrFull)
{
    game::TakerGiver& first = MakeRack("FirstRack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::Fish, 3, 0);
    game::Producer& early = W().CreateObject("Early").AddComponent<game::Producer>();
    early.takerGiver = engine::Ref<game::TakerGiver>(first);
    early.capacity = 3;
    early.hasItemAtFirst = true;
    game::TakerGiver& second = MakeRack("SecondRack", { 5, 0, 0 }, TakerGiverType::Giver, ServiceType::Fish, 3, 0);
    game::Producer& full = W().CreateObject("Full").AddComponent<game::Producer>();
    full.takerGiver = engine::Ref<game::TakerGiver>(second);
    full.capacity = 3;
    full.isFullAtFirst = true;
    // The first item is there at frame 1. The others follow 201 frames apart, just over two
    // seconds each, and 450 frames are enough for all three.
    EXPECT_EQ(ArrivalFrames(first, 4.5), (std::vector<int64_t> { 1, 202, 403 }));
    EXPECT_TRUE(second.IsFull());
}

TEST_F(ProducerTest, StackBasedProducerRefillsTheWholeRackInOneBatch)
{
    game::TakerGiver& rack = MakeRack("BarRack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::Spray, 5, 0);
    engine::Object& o = W().CreateObject("BarShelf");
    std::vector<engine::Object*> plates;
    game::StackBasedProducer& shelf = o.AddComponent<game::StackBasedProducer>();
    for (int i = 0; i < 5; ++i) {
        plates.push_back(&W().CreateObject("Base" + std::to_string(i), &o));
        shelf.bases.push_back(engine::Ref<engine::Object>(*plates.back()));
    }
    shelf.takerGiver = engine::Ref<game::TakerGiver>(rack);
    shelf.SetLevel(3);

    // Ticks at 0, 1, 2 ... s count the rack's room; the tick at 20 s starts the batch.
    const std::vector<int64_t> frames = ArrivalFrames(rack, 20.5);
    EXPECT_EQ(rack.capacity, 3);
    // Frame 1 is the tick at 0 s, so the tick at 20 s is frame 2001. The batch then places one
    // item every 10 frames, or 0.1 s.
    EXPECT_EQ(frames, (std::vector<int64_t> { 2001, 2011, 2021 }));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(plates[static_cast<size_t>(i)]->ActiveSelf(), i < 3) << "base " << i;

    // Emptied by the player: nothing to give during the batch, and the rack gives again once found full.
    rack.IsGivingBusy = false;
    for (int i = 0; i < 3; ++i)
        TakeOne(rack);
    std::vector<int64_t> busyFrames;
    const int64_t start = W().FrameCount();
    W().AddHook(engine::FramePhase::End, [&] {
        if (rack.IsGivingBusy)
            busyFrames.push_back(W().FrameCount() - start);
    });
    // Leaves time for the next tick to notice the room, the 20 s count and the 0.2 s between the
    // first and last item.
    const std::vector<int64_t> refill = ArrivalFrames(rack, 21.5);
    // Must stop the test on a different count, as the lines below index three entries.
    ASSERT_EQ(refill.size(), 3u);
    EXPECT_EQ(refill[1] - refill[0], 10);
    EXPECT_EQ(refill[2] - refill[1], 10);
    ASSERT_FALSE(busyFrames.empty());
    EXPECT_EQ(busyFrames.front(), refill[0]);
    // Frames 0 to 29 after the tick are 30 busy frames, or 0.3 s. The items land on 0, 10 and 20,
    // so the rack stays busy for a moment after the last one.
    EXPECT_EQ(busyFrames.back() - busyFrames.front(), 29) << "busy from the tick until 0.3 s after it";
}

TEST_F(ProducerTest, BuyingAStackBasedLevelRefillsAtTheNextTick)
{
    game::TakerGiver& rack = MakeRack("BarRack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::Spray, 5, 0);
    game::StackBasedProducer& shelf = W().CreateObject("BarShelf").AddComponent<game::StackBasedProducer>();
    shelf.takerGiver = engine::Ref<game::TakerGiver>(rack);
    int raised = 0;
    shelf.OnUpgradeProducerEvent.SubscribeForever([&] { ++raised; });
    // Long enough for the batch at 20 s to fill the single slot of level 1.
    RunFor(21.0);
    ASSERT_TRUE(rack.IsFull());
    RunFor(0.5); // Half-way between two ticks.
    shelf.UpgradeLevel();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(rack.capacity, 2);
    // The upgrade comes at 21.5 s, so this window holds one tick, at 22 s. The slot is filled
    // there without a new 20 s count.
    EXPECT_EQ(ArrivalFrames(rack, 1.0).size(), 1u) << "the new slot is filled at the next tick";
    EXPECT_TRUE(rack.IsFull());
}

TEST_F(ProducerTest, SecondSingleProducersRemoveThemselves)
{
    game::StackBasedProducer& first = W().CreateObject("Shelf1").AddComponent<game::StackBasedProducer>();
    engine::Object& second = W().CreateObject("Shelf2");
    engine::Ref<engine::Object> secondRef(second);
    // The component wakes and removes its object inside AddComponent, so the returned reference is
    // deliberately ignored.
    second.AddComponent<game::StackBasedProducer>();
    EXPECT_EQ(game::StackBasedProducer::Instance.Get(), &first);
    EXPECT_EQ(secondRef.Get(), nullptr);

    // Survives although a StackBasedProducer already exists: the two types keep separate
    // instances.
    game::DeliveryCustomerFoodProducer& delivery
        = W().CreateObject("Delivery1").AddComponent<game::DeliveryCustomerFoodProducer>();
    engine::Object& another = W().CreateObject("Delivery2");
    engine::Ref<engine::Object> anotherRef(another);
    another.AddComponent<game::DeliveryCustomerFoodProducer>();
    EXPECT_EQ(game::DeliveryCustomerFoodProducer::Instance.Get(), &delivery);
    EXPECT_EQ(anotherRef.Get(), nullptr);
}

} // namespace
