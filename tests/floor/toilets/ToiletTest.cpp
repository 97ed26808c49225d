/*
 * Checks toilets from the remote switch to the customers' choice: a visit pays money objects and
 * leaves the toilet dirty, a dirty one turns the next visitor away, and washing opens it again.
 * Build must run first in each test, since it makes two toilets in one zone, the second a VIP one,
 * together with the manager that picks between them. Visits are imitated by moving a bare customer
 * into the seat's volume and out again. State is shared through the block's IsBusy, IsTargeted and
 * accessCount and through the generator's IsWashed.
 */
#include <gtest/gtest.h>

#include "cleaning/TrashGenerator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "floor/customers/Customer.h"
#include "floor/money/MoneyGenerator.h"
#include "floor/toilets/ToiletCustomerIntract.h"
#include "floor/toilets/ToiletDoor.h"
#include "floor/toilets/ToiletManager.h"
#include "tests/support/BlocksTestWorld.h"

namespace {

using floor_tests::BlocksTest;

// Toilet blocks made in code: a seat volume with its money pile, a trash generator with a dirt plane, and a
// toilet manager over the registry. Customers are bare customer objects moved in and out of the seat's volume.
class ToiletTest : public BlocksTest {
protected:
    // Plain pointers to objects that live in the test world, so they are valid only while that
    // world stands.
    struct Toilet {
        game::Block* block;
        game::ToiletCustomerIntract* seat;
        game::MoneyGenerator* pile;
        engine::Object* dirt;
    };

    // Wires a block the way the seat needs it: the seat pays into the pile, and the block's trash
    // generator shows the dirt plane. The pile lies 20 units to the side, clear of the seat where
    // customers are placed.
    Toilet AddToilet(const std::string& name, engine::Vec3 at, int zone, bool vip = false)
    {
        game::Block& block = AddBlock({ .name = name, .position = at, .zone = zone, .seats = 0 });
        block.isToilet = true;
        engine::Object& seatObject = W().CreateObject("ToiletSeat", &block.GetObject());
        seatObject.AddComponent<engine::SphereCollider>().SetTrigger(true);
        game::ToiletCustomerIntract& seat = seatObject.AddComponent<game::ToiletCustomerIntract>();
        seat.isVIP = vip;
        engine::Object& pileObject = W().CreateObject("Pile", &block.GetObject());
        pileObject.SetLocalPosition({ 20, 0, 0 });
        engine::Object& pillars = W().CreateObject("Pillars", &pileObject);
        W().CreateObject("Pillar1", &pillars);
        W().CreateObject("Pillar2", &pillars);
        game::MoneyGenerator& pile = pileObject.AddComponent<game::MoneyGenerator>();
        pile.moneyPrefab = engine::TemplateRef("MoneyPiece");
        pile.target = engine::Ref<engine::Object>(pillars);
        seat.moneyGenerator = engine::Ref<game::MoneyGenerator>(pile);
        game::TrashGenerator& trash = block.GetObject().AddComponent<game::TrashGenerator>();
        engine::Object& dirt = W().CreateObject("Dirt", &block.GetObject());
        trash.dirtyPlanes.emplace_back(dirt.AddComponent<engine::MeshRenderer>());
        block.trashGenerator = engine::Ref<game::TrashGenerator>(trash);
        // Saved as unlocked before the build ends, under a key made from the block's name, for
        // example Building_TT_ToiletA_Unlocked.
        prefs->SetInt("Building_" + name + "_Unlocked", 1);
        return { &block, &seat, &pile, &dirt };
    }

    void Build(bool toiletsOn)
    {
        remote->SetValue("B_BATHROOM_REST1_ENABLE", toiletsOn);
        Begin(2);
        first = AddToilet("TT_ToiletA", { 0, 0, 0 }, 0);
        second = AddToilet("TT_ToiletB", { 10, 0, 0 }, 0, true);
        engine::Object& managerObject = W().CreateObject("Toilets");
        standIn = &W().CreateObject("NoToilet");
        manager = &managerObject.AddComponent<game::ToiletManager>();
        // Only the first toilet is listed for switching. The second can still be chosen later, so
        // the choice does not depend on this list.
        manager->toilets.emplace_back(first.block->GetObject());
        manager->noToilets.emplace_back(*standIn);
        End();
        RunFor(0.1);
    }

    // Makes a customer already on its way to the toilet. The target station and IsTargeted are set
    // by hand, as no queue does it here, and the customer waits far off at z -30 until a test
    // moves it. The running number keeps names apart.
    game::Customer& Visitor(const Toilet& toilet)
    {
        engine::Object& o = W().CreateObject("Visitor" + std::to_string(++visitors));
        o.SetTag("Customer");
        o.SetPosition({ 0, 0, -30 });
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        game::Customer& c = o.AddComponent<game::Customer>();
        RunFor(0.02);
        c.TargetStation = engine::Ref<game::Station>(toilet.block->GetStation());
        toilet.block->IsTargeted = true;
        return c;
    }
    // One whole visit: time in the volume, then time outside in which the pay, the dirt and the
    // flags settle. The caller can check the results straight away.
    void Visit(const Toilet& toilet, game::Customer& c)
    {
        c.GetObject().SetPosition(toilet.seat->GetObject().Position());
        RunFor(0.3);
        c.GetObject().SetPosition({ 0, 0, -30 });
        RunFor(0.5);
    }

    Toilet first {}, second {};
    engine::Object* standIn = nullptr;
    game::ToiletManager* manager = nullptr;
    int visitors = 0;
};

TEST_F(ToiletTest, TheSwitchShowsTheToiletsOrTheirStandIns)
{
    Build(false);
    EXPECT_FALSE(first.block->GetObject().ActiveSelf());
    EXPECT_TRUE(standIn->ActiveSelf());
}

TEST_F(ToiletTest, OneUsePaysTwoObjectsAndMakesItDirtyUntilWashed)
{
    Build(true);
    ASSERT_TRUE(first.block->GetObject().ActiveSelf());
    EXPECT_FALSE(standIn->ActiveSelf());
    EXPECT_EQ(first.block->accessCount, 0) << "a washed toilet is usable within five frames";
    EXPECT_EQ(manager->GetFreeToilet(game::ZoneName::Zone1), first.block);

    game::Customer& user = Visitor(first);
    user.GetObject().SetPosition(first.seat->GetObject().Position());
    // Short enough to catch the visit in progress, with the block busy and the customer in its
    // toilet state.
    RunFor(0.1);
    EXPECT_TRUE(first.block->IsBusy);
    EXPECT_EQ(user.CurrentStatus(), game::Customer::Status::Toilet);
    user.GetObject().SetPosition({ 0, 0, -30 });
    RunFor(0.5);
    EXPECT_EQ(first.pile->Count(), 2);
    EXPECT_FALSE(first.block->IsBusy);
    EXPECT_TRUE(first.dirt->ActiveSelf());
    EXPECT_FALSE(first.seat->TrashGen()->IsWashed);
    EXPECT_TRUE(first.seat->ServiceIsReset());

    // The next visitor finds it dirty and leaves without paying.
    game::Customer& angry = Visitor(first);
    Visit(first, angry);
    EXPECT_EQ(first.pile->Count(), 2);
    // Visitor had set this mark. It must be released even when the customer leaves unserved, or
    // GetFreeToilet would keep passing the toilet over.
    EXPECT_FALSE(first.block->IsTargeted);
    EXPECT_EQ(angry.CurrentStatus(), game::Customer::Status::CheckedOut);

    // Setting the flag is enough: within the next frames the toilet opens again and hides its dirt
    // by itself.
    first.seat->TrashGen()->IsWashed = true; // washed like a table
    RunFor(0.1);
    EXPECT_EQ(first.block->accessCount, 0);
    EXPECT_FALSE(first.dirt->ActiveSelf());
    Visit(first, Visitor(first));
    // The refused visitor added nothing, so two paid visits of two objects each make 4.
    EXPECT_EQ(first.pile->Count(), 4);
}

TEST_F(ToiletTest, AVipToiletPaysFourAndTheChoicePrefersCleanToilets)
{
    Build(true);
    game::Customer& user = Visitor(second);
    Visit(second, user);
    EXPECT_EQ(second.pile->Count(), 4);
    // Toilet A is clean, B dirty: A is chosen; with A busy, the dirty B; with both busy, none.
    EXPECT_EQ(manager->GetFreeToilet(game::ZoneName::Zone1), first.block);
    first.block->IsBusy = true;
    EXPECT_EQ(manager->GetFreeToilet(game::ZoneName::Zone1), second.block);
    // The second toilet is only targeted here, not busy. A toilet that a customer is still walking
    // to counts as taken too.
    second.block->IsTargeted = true;
    EXPECT_EQ(manager->GetFreeToilet(game::ZoneName::Zone1), nullptr);
    // Both toilets were added with zone 0, which is Zone1 here.
    EXPECT_EQ(manager->GetFreeToilet(game::ZoneName::Zone2), nullptr) << "other zones have none";
}

// Leaving customers of restaurant 1 detour by a free toilet about 3 times in 10, only while the switch is on and
// never straight from a toilet.
TEST_F(ToiletTest, SomeLeavingCustomersOfRestaurantOneVisitAFreeToilet)
{
    Build(true);
    game::Customer& leaver = Visitor(first);
    // Counts how many of 200 checkouts lead to a toilet. The fixed seed gives each call the same
    // random sequence, so differences between calls come from the conditions alone.
    auto detours = [&](bool fromToilet) {
        engine::Random::Seed(11);
        int count = 0;
        for (int i = 0; i < 200; ++i) {
            // A chosen toilet stays targeted and the customer keeps its choice, so both are
            // cleared each round. Otherwise later rounds would find no free toilet or count an old
            // choice again.
            first.block->IsTargeted = second.block->IsTargeted = false;
            leaver.toilet = {};
            leaver.CheckItOut(true, fromToilet);
            if (game::Block* chosen = leaver.toilet.Get()) {
                EXPECT_EQ(chosen, first.block) << "the clean toilet of its zone";
                EXPECT_TRUE(chosen->IsTargeted);
                ++count;
            }
        }
        return count;
    };
    // About 3 in 10 of 200 is 60, and the bounds leave 20 on either side.
    const int hits = detours(false);
    EXPECT_GT(hits, 40);
    EXPECT_LT(hits, 80);
    EXPECT_EQ(detours(true), 0) << "from a toilet it always goes home";
    Hub().CurrentArea = game::RestaurantName::Restaurant2;
    EXPECT_EQ(detours(false), 0) << "restaurant 1 only";
    // Back to restaurant 1, so the switch is the one condition that differs in the last check. It
    // is changed after the build, so it must be read at checkout and not just once at the start.
    Hub().CurrentArea = game::RestaurantName::Restaurant1;
    remote->SetValue("B_BATHROOM_REST1_ENABLE", false);
    EXPECT_EQ(detours(false), 0) << "only while the switch is on";
}

} // namespace
