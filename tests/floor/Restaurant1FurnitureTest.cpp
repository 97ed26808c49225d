/*
 * Sets up a save with chosen blocks bought and zones done, opens the restaurant, and then either
 * steers a scripted player or lets the customers act on their own. Results are read from the scene
 * by object path: visibility, child counts, angles and components. Movements are sampled while
 * time runs, either in a RunUntil condition or in short steps, because a single look at the end
 * could miss a door that has already shut or catch a swing at one angle only.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "floor/customers/Customer.h"
#include "floor/blocks/ObjectTaker.h"
#include "floor/customers/SeatBehaviours.h"
#include "tests/support/RestaurantWorld.h"

// The small furniture of the shipped restaurant 1: the trash pile over the coffee machine's spot, the object sink on
// the first table's buy point, the customers' door and gate at the front, and the hammock by the zone-3 VIP table.
namespace {

using Steering = testing_support::ScriptedPlayer::Steering;

class Restaurant1Furniture : public testing_support::RestaurantTest {
protected:
    void Bought(std::initializer_list<const char*> blocks)
    {
        for (const char* block : blocks)
            prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
    }
    // Hands back a reference, so the path has to exist at the time of the call; the check puts the
    // path in the log.
    engine::Object& Obj(const std::string& path)
    {
        engine::Object* o = world->FindByName(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    std::string Where()
    {
        const engine::Vec3 at = Person().PlayerPosition();
        return "(" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
    }
    // Customers standing inside a box on the ground, given by its centre and half sizes.
    int CustomersWithin(engine::Vec3 centre, float halfX, float halfZ)
    {
        int inside = 0;
        for (const game::Customer* c : W().FindAll<game::Customer>()) {
            const engine::Vec3 p = c->GetObject().Position();
            // Each comparison adds 0 or 1. The edges count as inside and height is ignored: with a
            // centre x of 0 and halfX of 4, a customer at x = -4 is in and one at 4.1 is out.
            inside += std::fabs(p.x - centre.x) <= halfX && std::fabs(p.z - centre.z) <= halfZ;
        }
        return inside;
    }
};

TEST_F(Restaurant1Furniture, ThePileOverTheCoffeeMachinesSpotPutsItOnSaleOnceThePlayerVacuumsItAway)
{
    Bought({ "R1_CashDesk", "R1_Zone2" });
    // Only zone 1 is marked done, so zone 2 opens with its litter and the pile is there to be
    // vacuumed.
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    ASSERT_TRUE(OpenRestaurant());
    const std::string pile = "Zones/Zone2/R1_Zone2/Building/R1_DirtyZone2/Clutter/R1_Z2_CoffeeMachinePile";
    const std::string buyPoint = "Zones/Zone2/R1_Z2_CoffeeMachine/BuyPoint";
    ASSERT_TRUE(Person().IsShown(pile));
    EXPECT_EQ(Obj(pile).ChildCount(), 8u);
    EXPECT_FALSE(Person().IsShown(buyPoint)) << "covered by the pile";

    // Into the littered zone: the hose is handed over and the instant clean offered, which the person turns down.
    ASSERT_TRUE(Person().WalkTo({ 0.0f, 0.0f, 9.0f }, 20.0));
    const std::string offer = "HUD/Panels/DirtyZoneInstantCleanPanel";
    ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown(offer); }));
    ASSERT_TRUE(Person().Tap(offer + "/Window/CloseButton"));
    Person().StandStill(1.0);
    ASSERT_TRUE(Person().IsShown("Player/Magnet/Hose"));
    // Back and forth over the pile with the hose.
    const engine::Vec3 centre = Obj(pile).Position();
    // The rows run at -1.5, -0.5, 0.5 and 1.5 from the centre, and eight rows cover these lanes
    // twice. The loop ends early once the pile is empty.
    for (int row = 0; row < 8 && Obj(pile).ChildCount() > 0; ++row) {
        const float z = centre.z - 1.5f + static_cast<float>(row % 4);
        // The walks are not asserted: falling short of a corner does no harm, as the pile's child
        // count decides the outcome.
        Person().WalkTo({ centre.x - 2.5f, 0, z }, 10.0, Steering::Joystick, 0.6f);
        Person().WalkTo({ centre.x + 2.5f, 0, z }, 10.0, Steering::Joystick, 0.6f);
    }
    ASSERT_EQ(Obj(pile).ChildCount(), 0u) << "the vacuum took the pile; the player is at " << Where();
    Person().StandStill(0.5);
    EXPECT_TRUE(Person().IsShown(buyPoint)) << "the coffee machine is on sale";
}

TEST_F(Restaurant1Furniture, TheFirstTablesBuyPointSwallowsWhatIsHandedToIt)
{
    Bought({ "R1_CashDesk" });
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Person().IsShown("Zones/Zone1/R1_Z1_Table1/BuyPoint")) << "the first table is on sale";
    engine::Object& buyPoint = Obj("Zones/Zone1/R1_Z1_Table1/BuyPoint");
    game::ObjectTaker* taker = buyPoint.GetComponent<game::ObjectTaker>();
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(taker->GetCapacity() - taker->GetCurrentStackCount(), 1) << "always room";
    engine::Object& thing = W().CreateObject("Thing");
    thing.SetPosition(buyPoint.Position() + engine::Vec3 { 3, 0, 0 });
    // The object is destroyed during the run, after which the plain reference must not be touched.
    // The Ref reads null then, so it is the one to ask.
    engine::Ref<engine::Object> ref(thing);
    taker->Take(thing, game::GiverType::Other);
    // Checked before any frame runs: the taker adopts the object within the call itself.
    EXPECT_EQ(thing.Parent(), &buyPoint);
    // Together the two runs bracket the landing: still alive after 0.1 s, gone by 0.25 s.
    RunFor(0.1);
    ASSERT_NE(ref.Get(), nullptr) << "still jumping in";
    RunFor(0.15);
    EXPECT_EQ(ref.Get(), nullptr) << "gone when it lands";
}

TEST_F(Restaurant1Furniture, CustomersComeInThroughTheGateAndSwingTheDoorOpenWhichShutsBehindThem)
{
    Bought({ "R1_CashDesk", "R1_Z1_Table1" });
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    ASSERT_TRUE(OpenRestaurant());
    const engine::Object& leaf = Obj("R1_EntranceDoor/Leaf");
    const engine::Vec3 gate = Obj("R1_EntranceGate").Position();
    ASSERT_NEAR(leaf.LocalEulerAngles().z, 0.0f, 0.01f) << "shut before anyone comes";
    bool sawOpen = false;
    bool sawShutAfter = false;
    bool sawAtGate = false;
    // The result is left unused, because the three expectations below tell which of the sights was
    // missing.
    RunUntil(60.0, [&] {
        const float z = leaf.LocalEulerAngles().z;
        // The remainder makes equal angles compare equal: -45 and 315 both give 0 and count as
        // open, while a shut door at 0 gives 45.
        const bool open = std::fabs(std::remainder(z + 45.0f, 360.0f)) < 0.5f;
        sawOpen = sawOpen || open;
        // Needs an earlier sight of the open door, or the shut door of the first frame would
        // already satisfy it.
        sawShutAfter = sawShutAfter || (sawOpen && std::fabs(std::remainder(z, 360.0f)) < 0.5f);
        // The box reaches 4 to either side of the gate but only 0.3 before and behind it, so
        // customers count only while passing through.
        sawAtGate = sawAtGate || CustomersWithin(gate, 4.0f, 0.3f) > 0;
        return sawOpen && sawShutAfter && sawAtGate;
    });
    EXPECT_TRUE(sawAtGate) << "customers walk through the gate";
    EXPECT_TRUE(sawOpen) << "the door swings open for them";
    EXPECT_TRUE(sawShutAfter) << "and shuts once they are through";
    // They still find their way to the line and the table beyond the gate.
    EXPECT_TRUE(RunUntil(60.0, [&] {
        return world->FindByName("Zones/Zone1/R1_Z1_Table1")->GetComponent<game::Block>()->IsBusy;
    }));
}

TEST_F(Restaurant1Furniture, TheHammockSwingsOnlyWhileItsTablesGuestsAreSeated)
{
    Bought({ "R1_CashDesk", "R1_Zone2", "R1_Zone3", "R1_Z3_VIPTable1" });
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    prefs->SetInt("Restaurant1_Z2_Done", 2);
    prefs->SetInt("Restaurant1_Z3_Done", 3);
    ASSERT_TRUE(OpenRestaurant());
    const engine::Object& hammock = Obj("Zones/Zone3/R1_Z3_Hammock");
    const game::Block& table = *Obj("Zones/Zone3/R1_Z3_VIPTable1").GetComponent<game::Block>();
    ASSERT_FALSE(table.IsBusy);
    const float still = hammock.LocalEulerAngles().y;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(hammock.LocalEulerAngles().y, still) << "nobody in it";

    ASSERT_TRUE(RunUntil(180.0, [&] { return table.IsBusy; })) << "guests came to the table";
    RunFor(0.2);
    // Both start outside the -180 to 180 that the remainder can give, so the first sample replaces
    // them. With no sample at all the difference would be -720 and the check would fail.
    float least = 360.0f;
    float most = -360.0f;
    // Samples at most one second in steps of 0.01 s and stops if the guests leave, so that a
    // hammock at rest is not measured.
    for (int i = 0; i < 100 && table.IsBusy; ++i) {
        RunFor(0.01);
        // Folds the angle around zero: a swing between 358 and 4 degrees becomes -2 to 4, a span
        // of 6 instead of 354.
        const float yaw = std::remainder(hammock.LocalEulerAngles().y, 360.0f);
        least = std::min(least, yaw);
        most = std::max(most, yaw);
    }
    EXPECT_GT(most - least, 5.0f) << "it swings while they sit";

    ASSERT_TRUE(RunUntil(120.0, [&] { return !table.IsBusy; })) << "the guests left";
    RunFor(0.2);
    // Compared with its own angle a second later, not with the one before the guests came, so the
    // hammock may come to rest anywhere.
    const float after = hammock.LocalEulerAngles().y;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(hammock.LocalEulerAngles().y, after) << "still again";
}

} // namespace
