/*
 * Builds small worlds of blocks and checks how the registry and the helpers around buy points
 * react to saved purchases, time, coins and the player's position. A typical test sets prefs and
 * remote values first, adds blocks and wires components between Begin and End, then runs time and
 * looks at the result. Many waits come in pairs that bracket a delay: one stops just short of it
 * and expects no change, the next steps just past it. The order of these steps matters, since
 * several checks read what start-up made of the saved state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cleaning/TrashGenerator.h"
#include "core/GameManager.h"
#include "core/IAd.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/sdk/RemoteVariables.h"
#include "floor/blocks/ActiveOnEnoughMoney.h"
#include "floor/blocks/BuilderAd.h"
#include "floor/blocks/ObjectTaker.h"
#include "floor/blocks/PreBuilder.h"
#include "floor/blocks/R1Z3Opener.h"
#include "floor/blocks/Zone.h"
#include "tests/support/BlocksTestWorld.h"

// The registry's start-up, searches and shuffle, and the small companions of buy points.
namespace {

using floor_tests::BlocksTest;
using game::Block;

class Companions : public BlocksTest { };

// Two blocks count as bought through their saved keys, while the store stays unready until the
// test initializes it by hand. This separates what start-up does at once, counting seats, from
// what waits for the store, showing the next buy point.
TEST_F(Companions, BeforeTheRemoteStoreIsReadyNoFollowingBuyPointShows)
{
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Never);
    // The assignment above drops the store held before, so the new one is installed before Begin
    // builds anything that may ask for it.
    engine::Services::Install(remote.get());
    prefs->SetInt("Building_Early counter_Unlocked", 1);
    Begin(1);
    Block& counter = AddBlock({ .name = "Early counter", .relax = false });
    Block& table = AddBlock({ .name = "Early table", .seats = 2, .parent = &counter });
    // The key is "Building_", the block's name and "_Unlocked", so it has to match the name given
    // to AddBlock below.
    prefs->SetInt("Building_Early table 2_Unlocked", 1);
    AddBlock({ .name = "Early table 2", .seats = 4 });
    End();
    // The 4 seats are those of "Early table 2" alone; the 2 of "Early table" are left out because
    // it is not bought.
    EXPECT_EQ(Registry().AllCustomerCapacity(), 4) << "counts exist before the store is ready";
    EXPECT_EQ(Shown(table), "cover");
    // No time is run after this call, so the cover has to give way to the buy point during it.
    remote->Initialize();
    EXPECT_EQ(Shown(table), "buy point") << "the start-up pass shows what follows a block bought earlier";
}

TEST_F(Companions, ARecountRestoresRegistryOrderUntilTheNextShuffle)
{
    Begin(1);
    std::vector<Block*> tables;
    for (int i = 0; i < 6; ++i) {
        // The name's last digit stands for the table in order(), which works only while there are
        // at most ten tables.
        tables.push_back(&AddBlock({ .name = "Shuffled " + std::to_string(i), .sortID2 = i }));
        tables.back()->unlockedFromScrach = true;
    }
    End();
    auto order = [&] {
        std::string names;
        for (const engine::Ref<Block>& ref : Registry().UnlockedBlocksByFoodType().at(game::FoodType::Burger))
            names += ref.Get()->GetObject().Name().back();
        return names;
    };
    EXPECT_EQ(order(), "012345");
    RunFor(29.9);
    EXPECT_EQ(order(), "012345") << "the first shuffle comes after 30 s";
    // 29.9 s and 0.2 s make 30.1 s, just past the first shuffle and far from a second one.
    RunFor(0.2);
    const std::string shuffled = order();
    EXPECT_NE(shuffled, "012345");
    // A shuffle may only reorder the list: no table lost, none listed twice.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), std::string("012345").begin()));
    Registry().CalculateUnlockedBlocks(false);
    EXPECT_EQ(order(), "012345");
}

TEST_F(Companions, ACleanerTakesTheNearestDirtyTableOfItsZoneElseOfAnyZone)
{
    Begin(2);
    Block& near = AddBlock({ .name = "Near table", .position = { 1, 0, 0 } });
    Block& far = AddBlock({ .name = "Far table", .position = { 8, 0, 0 } });
    // At distance 0.5 this table is nearer than both others (1 and 8), so a search that ignored
    // zones would pick it first. Zone indices count from 0, so 1 is not Zone1.
    Block& other = AddBlock({ .name = "Other zone table", .position = { 0.5f, 0, 0 }, .zone = 1 });
    for (Block* b : { &near, &far, &other }) {
        b->unlockedFromScrach = true;
        b->trashGenerator = engine::Ref<game::TrashGenerator>(
            b->building.Get()->AddComponent<game::TrashGenerator>());
    }
    End();
    for (Block* b : { &near, &far, &other })
        b->GetTrashGenerator()->IsWashed = false;
    EXPECT_EQ(Registry().GetDirtyBlockForAssistant({ 0, 0, 0 }, game::ZoneName::Zone1, nullptr), &near);
    // The last argument is a block to pass over: with the near table excluded, the far one is next
    // in the zone.
    EXPECT_EQ(Registry().GetDirtyBlockForAssistant({ 0, 0, 0 }, game::ZoneName::Zone1, &near), &far);
    near.GetTrashGenerator()->IsWashed = true;
    // A table another assistant is heading for is skipped even though it is still dirty. With the
    // near one washed, Zone1 has no candidate left.
    far.isAssistantTargeted = true;
    EXPECT_EQ(Registry().GetDirtyBlockForAssistant({ 0, 0, 0 }, game::ZoneName::Zone1, nullptr), &other)
        << "nothing left in its zone: any zone";
}

TEST_F(Companions, ClosingStopsEveryTableTwoSecondsLater)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Night table" });
    table.unlockedFromScrach = true;
    table.trashGenerator
        = engine::Ref<game::TrashGenerator>(table.building.Get()->AddComponent<game::TrashGenerator>());
    End();
    table.GetTrashGenerator()->Active(true, false);
    table.IsBusy = true;
    // Nobody really sits, so the table's own housekeeping would switch it off: keep it on while the block is busy.
    W().AddHook(engine::FramePhase::End, [&table] {
        // The test on IsBusy lets the shutdown stick: closing clears the flag, and from then on
        // the hook no longer switches the generator back on.
        if (table.IsBusy && !table.GetTrashGenerator()->IsActive())
            table.GetTrashGenerator()->Active(true, false);
    });
    Registry().DeactiveAllTrashGenerators();
    // The call only starts the countdown: the generator is still active at 1.9 s and off by 2.1 s,
    // with the block freed as well.
    RunFor(1.9);
    EXPECT_TRUE(table.GetTrashGenerator()->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(table.GetTrashGenerator()->IsActive());
    EXPECT_FALSE(table.IsBusy);
}

TEST_F(Companions, AClearedTrashPilePutsItsBlockOnSale)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Piled table" });
    engine::Object& pile = *table.preBuilder.Get();
    game::PreBuilder& cover = pile.AddComponent<game::PreBuilder>();
    cover.parentBlock = engine::Ref<Block>(table);
    // The piece is a child of the cover, and as long as it exists the block stays covered.
    // Destroying this last piece is what puts the block on sale, within a quarter of a second.
    engine::Object& piece = W().CreateObject("Piece", &pile);
    End();
    RunFor(1.0);
    EXPECT_EQ(Shown(table), "cover");
    W().Destroy(piece);
    RunFor(0.25);
    EXPECT_EQ(Shown(table), "buy point");
}

TEST_F(Companions, TheAffordableMarkerShowsOnceTheWalletCoversTheCost)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Marked table", .cost = 300, .visibleFromScratch = true });
    engine::Object& marker = W().CreateObject("Affordable", table.builder.Get());
    game::ActiveOnEnoughMoney& watch = table.builder.Get()->AddComponent<game::ActiveOnEnoughMoney>();
    watch.builder = engine::Ref<game::Builder>(PointOf(table));
    watch.activeObject = engine::Ref<engine::Object>(marker);
    End();
    EXPECT_FALSE(marker.ActiveSelf());
    // One coin short of the cost of 300, so the marker must stay off however long the watcher
    // looks.
    GiveCoins(299);
    RunFor(2.0);
    EXPECT_FALSE(marker.ActiveSelf());
    GiveCoins(300);
    RunFor(1.0);
    EXPECT_TRUE(marker.ActiveSelf());
}

TEST_F(Companions, ZoneThreeOpensWithItsOpenerUnlessRestaurant1HasTwoZones)
{
    for (bool twoZones : { false, true }) {
        SCOPED_TRACE(twoZones ? "two zones" : "three zones");
        // Each round needs a fresh store, and the remote value and the saved purchase have to be
        // set after the restart and before Begin.
        Restart(Store::Fresh);
        remote->SetValue("B_REST1_HAS_TWO_ZONES", twoZones);
        prefs->SetInt("Building_Opener table_Unlocked", 1);
        Begin(3);
        // The door has no parent block and is not visible from scratch, so the bought opener is
        // what can put it on sale.
        Block& zone3 = AddBlock({ .name = "Zone 3 door", .zone = 2, .type = game::BlockType::Zone, .relax = false });
        Block& opener = AddBlock({ .name = "Opener table", .zone = 1 });
        opener.GetObject().AddComponent<game::R1Z3Opener>().zone3 = engine::Ref<Block>(zone3);
        End();
        EXPECT_EQ(Shown(zone3), twoZones ? "cover" : "buy point");
    }
}

// A reward trigger that counts its grants.
class CountingReward final : public engine::Component, public game::IAd {
public:
    static void Describe(engine::ComponentType<CountingReward>& type) { (void)type; }
    void RewardAction() override { ++grants; }
    int grants = 0;
};
ENGINE_REGISTER_COMPONENT(CountingReward);

TEST_F(Companions, AnAdPickupGrantsAfterASecondAndABoosterPadAtOnce)
{
    Begin(1);
    engine::Object& gift = W().CreateObject("Gift");
    CountingReward& giftReward = gift.AddComponent<CountingReward>();
    // The pad carries the trigger and the reward sits on its parent, so a grant has to travel from
    // the pad up to the parent.
    engine::Object& pad = W().CreateObject("Pad", &gift);
    pad.AddComponent<engine::SphereCollider>().SetTrigger(true);
    pad.AddComponent<game::BuilderAd>();
    engine::Object& booster = W().CreateObject("Booster");
    // Ten units away, so that standing on the gift does not touch the booster's pad too.
    booster.SetPosition({ 10, 0, 0 });
    CountingReward& boosterReward = booster.AddComponent<CountingReward>();
    engine::Object& boosterPad = W().CreateObject("Pad", &booster);
    boosterPad.AddComponent<engine::SphereCollider>().SetTrigger(true);
    boosterPad.AddComponent<game::BuilderBooster>();
    End();

    Player().SetPosition({ 0, 0, 0 });
    RunFor(0.9);
    EXPECT_EQ(giftReward.grants, 0);
    // 0.9 s and 0.2 s make 1.1 s on the pad, just past the one second the pickup asks for.
    RunFor(0.2);
    EXPECT_EQ(giftReward.grants, 1);
    EXPECT_EQ(gift.Find("Pad"), nullptr) << "the pickup goes once granted";

    Player().SetPosition({ 10, 0, 0 });
    // The player stays on the pad for the whole half second, yet the count must be exactly 1.
    RunFor(0.5);
    EXPECT_EQ(boosterReward.grants, 1) << "once per visit";
}

TEST_F(Companions, AnOlderZoneIsAlwaysOpen)
{
    Begin(1);
    engine::Object& old = W().CreateObject("Old zone");
    engine::Object& area = W().CreateObject("Area", &old);
    // Switched off beforehand, so that finding it active after End proves the zone opened it.
    area.SetActive(false);
    engine::Object& point = W().CreateObject("Point", &old);
    game::Zone& zone = old.AddComponent<game::Zone>();
    zone.zone = engine::Ref<engine::Object>(area);
    zone.builder = engine::Ref<engine::Object>(point);
    End();
    EXPECT_TRUE(area.ActiveSelf());
    EXPECT_EQ(old.Find("Point"), nullptr);
    // Opening is also saved, under a key built from the zone object's name, though nothing was
    // bought.
    EXPECT_EQ(prefs->GetInt("Zone_Old zone_Unlocked", 0), 1);
}

} // namespace

namespace {

TEST_F(Companions, TheObjectSinkAlwaysHasRoomAndSwallowsWhatItIsHanded)
{
    Begin(1);
    engine::Object& sinkObject = W().CreateObject("Sink");
    sinkObject.SetPosition({ 3, 0, 3 });
    game::ObjectTaker& sink = sinkObject.AddComponent<game::ObjectTaker>();
    End();
    engine::Object& handed = W().CreateObject("Handed");
    // The sink destroys the object, so later checks go through this reference, which then reads
    // null; the plain reference must not be used after that.
    engine::Ref<engine::Object> watched(handed);
    // Handed over as any carrier's taker, the way the promotional scenes do.
    game::ITaker& taker = sink;
    EXPECT_LT(taker.GetCurrentStackCount(), taker.GetCapacity());
    taker.Take(handed, game::GiverType::Player);
    // The object becomes the sink's child at once, before it lands. It still exists after 0.1 s
    // and is gone by 0.3 s.
    EXPECT_TRUE(handed.IsChildOf(sinkObject));
    RunFor(0.1);
    EXPECT_NE(watched.Get(), nullptr) << "still in the air";
    RunFor(0.2);
    EXPECT_EQ(watched.Get(), nullptr) << "gone once it lands";
    EXPECT_LT(taker.GetCurrentStackCount(), taker.GetCapacity()) << "and there is room for the next";
}

} // namespace
