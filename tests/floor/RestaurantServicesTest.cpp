#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cleaning/TrashGenerator.h"
#include "core/RemoteConfigManager.h"
#include "engine/math/Vector.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Analytics.h"
#include "engine/ui/Image.h"
#include "floor/blocks/Block.h"
#include "floor/customers/Customer.h"
#include "floor/customers/CustomerManager.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/producers/GeneralProducerMachine.h"
#include "floor/stacks/Item.h"
#include "floor/customers/NormalCustomerRequestHandler.h"
#include "floor/toilets/PlayerActionIntract.h"
#include "floor/stacks/TakerGiver.h"
#include "floor/toilets/ToiletCustomerIntract.h"
#include "floor/toilets/ToiletPlayerIntract.h"
#include "tests/support/RestaurantWorld.h"
#include "tests/support/ScriptedPlayer.h"

// Services that a person meets beside the tables: restaurant 1's toilets with their hold rings and washing, its soda
// machine of the burger line with the upgrade panel, the food on its tables, and the extra-food machines of the later
// restaurants.
namespace {

using testing_support::RestaurantTest;

// Restaurant 1 with zone 2 open and its toilets switched on.
class ToiletsInRestaurant1 : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        for (const char* block : { "R1_CashDesk", "R1_Zone2" })
            prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
        prefs->SetInt("Restaurant1_Z1_Done", 1);
        prefs->SetInt("Restaurant1_Z2_Done", 2); // Zone 2 was vacuumed clean when it was opened.
        remote->SetValue("B_BATHROOM_REST1_ENABLE", true);
    }

    static constexpr const char* kToilet = "Zones/Zone2/R1_Z2_Toilet1";
    engine::Object& Toilet() { return *W().FindByName(kToilet); }
    // Found while the ring's object is active (finds skip inactive objects), kept for after it has gone.
    game::PlayerActionIntract& Ring()
    {
        if (ring.Get() == nullptr) {
            engine::Object* o = W().FindByName(std::string(kToilet) + "/ServiceRing");
            EXPECT_NE(o, nullptr);
            ring = engine::Ref<game::PlayerActionIntract>(o->GetComponent<game::PlayerActionIntract>());
        }
        return *ring.Get();
    }
    float RingAlpha() { return Ring().fillImage->GetColor().a; }
    float RingFill() { return Ring().fillImage->FillAmount(); }

    engine::Ref<game::PlayerActionIntract> ring;
};

// Buying a toilet shows its hold ring beside the door; standing in it for two seconds completes it and it goes.
TEST_F(ToiletsInRestaurant1, ABoughtToiletShowsItsHoldRingWhichTwoSecondsOfStandingComplete)
{
    prefs->SetInt("Builder_R1_Z2_Toilet1_Unlocked", 1);
    prefs->SetInt("CoinAmount", 2000);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Person().IsShown(std::string(kToilet) + "/BuyPoint")) << "the toilet is on sale";
    EXPECT_FLOAT_EQ(RingAlpha(), 0.0f) << "no ring before the toilet stands";

    ASSERT_TRUE(Person().WalkTo({ -6, 0, 16.3f }, 30.0)) << "at " << testing::PrintToString(Person().PlayerPosition());
    Person().StandStill(1.5);
    ASSERT_TRUE(Person().IsShown(std::string(kToilet) + "/Building")) << "bought";
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "1K");
    EXPECT_TRUE(Ring().IsIntractActive());
    EXPECT_FLOAT_EQ(RingAlpha(), 1.0f) << "the ring shows once the toilet is bought";

    // Beside the door: one second fills it half; stepping out empties it.
    const engine::Vec3 spot = Ring().GetObject().Position();
    ASSERT_TRUE(Person().WalkTo(spot, 10.0));
    Person().StandStill(1.0);
    engine::OffscreenTarget screen;
    if (screen.IsReady()) {
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/restaurant1-toilet-hold-ring.png");
    }
    EXPECT_GT(RingFill(), 0.3f);
    EXPECT_LT(RingFill(), 0.7f);
    ASSERT_TRUE(Person().WalkTo(spot + engine::Vec3 { 0, 0, -2.5f }, 10.0));
    EXPECT_FLOAT_EQ(RingFill(), 0.0f);

    // Back in it for two seconds: done, and the ring is gone for good.
    ASSERT_TRUE(Person().WalkTo(spot, 10.0));
    Person().StandStill(2.3);
    EXPECT_FALSE(Person().IsShown(std::string(kToilet) + "/ServiceRing"));
    const game::ToiletPlayerIntract* service = Toilet().GetComponent<game::ToiletPlayerIntract>();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->ToiletIsWashed);
    EXPECT_FALSE(Ring().IsIntractActive());
}

// A toilet that its visitors left dirty is washed like a table: the player stands at its door for its washing time.
TEST_F(ToiletsInRestaurant1, ThePlayerWashesADirtyToiletAtItsDoor)
{
    prefs->SetInt("Builder_R1_Z2_Toilet1_Unlocked", 1);
    prefs->SetInt("Building_R1_Z2_Toilet1_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant());
    game::ToiletCustomerIntract* seat = Toilet().GetComponentInChildren<game::ToiletCustomerIntract>();
    ASSERT_NE(seat, nullptr);
    game::Block& block = *Toilet().GetComponent<game::Block>();
    ASSERT_EQ(block.accessCount, 0) << "usable from the start";
    // What its visitors leave behind after its last permitted use (customers of restaurant 1 visit toilets only by
    // chance, so the uses are counted here instead of waited for).
    block.accessCount = block.customerMaxAccessCount;
    seat->CallServiceRequired();
    Person().StandStill(0.2);
    EXPECT_FALSE(block.IsClean());
    EXPECT_FALSE(block.IsAccessable()) << "no visitor may use it";

    ASSERT_TRUE(Person().WalkTo({ -6, 0, 16.9f }, 30.0)) << "at " << testing::PrintToString(Person().PlayerPosition());
    const bool washed = RunUntil(15.0, [&] { return block.IsClean(); });
    ASSERT_TRUE(washed) << "washing " << seat->TrashGen()->WashingTimeCounter() << " of "
                        << seat->TrashGen()->WashingTime() << " s";
    Person().StandStill(0.2);
    EXPECT_FALSE(Person().IsShown(std::string(kToilet) + "/Dirt"));
    EXPECT_EQ(block.accessCount, 0) << "usable again";
}

// Restaurant 1 with the cash desk and the first table bought, its soda orders starting at once.
class ExtraFoodInRestaurant1 : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        for (const char* block : { "R1_CashDesk", "R1_Z1_Table1" })
            prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
        prefs->SetInt("Restaurant1_Z1_Done", 1);
        prefs->SetInt("Restaurant1_Z2_Done", 2); // Zone 2 was vacuumed clean when it was opened.
        remote->SetValue("I_EXTRA_FOOD_FIRST_TRIGGER", 0);
    }

    static constexpr const char* kMachine = "Zones/Zone1/R1_Z1_SodaMachine";
    static constexpr const char* kPanel = "R1_SodaMachineCanvas/Panel";
    std::string At(const char* relative) { return std::string(kMachine) + "/" + relative; }

    // The soda items in the rack's slots, as drawn.
    int SodaInRack()
    {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += Person().IsShown(At("Building/Rack/Slots/Slot") + std::to_string(i) + "/SodaItem(Clone)") ? 1 : 0;
        return n;
    }

    // The customer at seat i (from 0) of the first table, and what that seat's display shows.
    struct SeatView {
        bool seated = false;
        bool dish = false;
        int extras = 0;
        int ordered = 0;
    };
    SeatView Seat(int i)
    {
        SeatView view;
        const std::string seat = "Zones/Zone1/R1_Z1_Table1/Building/Seat" + std::to_string(i + 1);
        const engine::Object* o = W().FindByName(seat);
        const game::GeneralCustomerIntract* s = o != nullptr ? o->GetComponent<game::GeneralCustomerIntract>() : nullptr;
        if (s == nullptr)
            return view;
        if (const game::Customer* c = s->SeatedCustomer()) {
            view.seated = true;
            view.ordered = c->HasRequest() ? c->RequestHandler()->OrderCount : 0;
        }
        view.dish = Person().IsShown(seat + "/Food/Dish/BurgerDish(Clone)");
        if (const engine::Object* extras = W().FindByName(seat + "/Food/Extras"))
            view.extras = static_cast<int>(extras->ChildCount());
        return view;
    }
};

// The first soda order puts the machine on sale; bought, it fills its rack, the customer manager hands the soda into
// the order at the head of the burger line, and the customer eats burger and soda at the table.
TEST_F(ExtraFoodInRestaurant1, TheFirstSodaOrderPutsTheMachineOnSaleAndItsSodaReachesTheTable)
{
    prefs->SetInt("CoinAmount", 150);
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_FALSE(Person().IsShown(At("BuyPoint"))) << "no soda machine for sale before anybody asks for soda";
    ASSERT_TRUE(RunUntil(40.0, [&] { return Person().IsShown(At("BuyPoint")); }))
        << "the head of the burger line orders soda";
    const game::Customer* head = game::CustomerManager::Instance->Line(game::FoodType::Burger).front().Get();
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(head->HasRequest());
    const int ordered = head->RequestHandler()->OrderCount;
    EXPECT_GE(ordered, 1);
    EXPECT_LE(ordered, 4);
    EXPECT_EQ(Person().TextOf(At("BuyPoint/Sign/Face/Cost")), "100");

    ASSERT_TRUE(Person().WalkTo({ 9.5f, 0, -1.7f }, 30.0)) << "at " << testing::PrintToString(Person().PlayerPosition());
    Person().StandStill(1.5);
    ASSERT_TRUE(Person().IsShown(At("Building"))) << "bought";
    // Out of the rack's reach, so that the machine's soda goes to the line.
    ASSERT_TRUE(Person().WalkTo({ 6.5f, 0, -5.5f }, 10.0));
    EXPECT_TRUE(RunUntil(3.5, [&] { return SodaInRack() == 1; })) << "one soda in 3 s into the one slot";

    // The order fills from the rack; the customer goes to the table with it.
    ASSERT_TRUE(RunUntil(60.0, [&] { return Seat(0).seated && Seat(1).seated; }));
    Person().StandStill(0.5);
    SeatView first = Seat(0);
    SeatView second = Seat(1);
    if (first.ordered == 0)
        std::swap(first, second);
    EXPECT_EQ(first.ordered, ordered) << "the head of the line sits with its filled order";
    EXPECT_TRUE(first.dish);
    EXPECT_EQ(first.extras, ordered) << "its soda stands on the table beside the burger";
    EXPECT_TRUE(second.dish);
    EXPECT_EQ(second.extras, 0) << "the second guest ordered nothing extra";

    // A look from beside the table.
    if (Person().WalkTo({ -2, 0, -6.2f }, 10.0)) {
        engine::OffscreenTarget screen;
        if (screen.IsReady()) {
            screen.Draw(W());
            (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/restaurant1-soda-on-the-table.png");
        }
    }

    // When they have eaten the table is cleared.
    ASSERT_TRUE(RunUntil(30.0, [&] { return !Seat(0).seated && !Seat(1).seated; }));
    Person().StandStill(0.1);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Seat(i).dish);
        EXPECT_EQ(Seat(i).extras, 0);
    }
}

// The machine's upgrade position opens its panel; the coin button buys a speed level at the soda price list's first
// price, and the capacity level adds a slot to the rack.
TEST_F(ExtraFoodInRestaurant1, TheMachinesPanelOpensAtItsUpgradePositionAndBuysLevels)
{
    prefs->SetInt("Builder_R1_Z1_SodaMachine_Unlocked", 1);
    prefs->SetInt("Building_R1_Z1_SodaMachine_Unlocked", 1);
    prefs->SetInt("CoinAmount", 5000);
    remote->SetValue("B_ACTIVE_EXTRA_FOOD", false); // Soda stays in the rack.
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_FALSE(Person().IsShown(kPanel));
    ASSERT_TRUE(RunUntil(6.0, [&] { return Person().IsShown(At("Building/UpgradePos")); }))
        << "the upgrade position shows 5 s after the machine";

    ASSERT_TRUE(Person().WalkTo({ 9.5f, 0, 1.7f }, 30.0)) << "at " << testing::PrintToString(Person().PlayerPosition());
    Person().StandStill(0.5);
    ASSERT_TRUE(Person().IsShown(kPanel)) << "standing on the upgrade position opens the panel";
    std::vector<std::string> suggested;
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
        if (r.kind == engine::AnalyticsKind::RewardedAdSuggested && r.parameters.at(0).value.starts_with("ExtraFood"))
            suggested.emplace_back(r.parameters.at(0).value);
    }
    EXPECT_EQ(suggested, (std::vector<std::string> { "ExtraFoodUpgradeSpeed", "ExtraFoodUpgradeCapacity" }))
        << "opening, it offers a video for each track";
    engine::OffscreenTarget screen;
    if (screen.IsReady()) {
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/restaurant1-soda-machine-panel.png");
    }
    const std::string speed = std::string(kPanel) + "/Speed";
    const std::string capacity = std::string(kPanel) + "/Capacity";
    EXPECT_EQ(Person().TextOf(speed + "/Level"), "1/5");
    EXPECT_EQ(Person().TextOf(speed + "/Buy/Cost"), "1.5K");
    EXPECT_EQ(Person().TextOf(capacity + "/Level"), "1/5");

    // Customers pay a few coins meanwhile; the wallet shows thousands.
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "5K");
    ASSERT_TRUE(Person().Tap(speed + "/Buy"));
    Person().StandStill(0.3);
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "3.5K");
    EXPECT_EQ(Person().TextOf(speed + "/Level"), "2/5");
    EXPECT_EQ(Person().TextOf(speed + "/Buy/Cost"), "3K");
    const game::GeneralProducerMachine* machine
        = W().FindByName(At("Building/R1_SodaMachine/Machine"))->GetComponent<game::GeneralProducerMachine>();
    EXPECT_FLOAT_EQ(machine->TimePerItem(), 2.4f);
    EXPECT_EQ(prefs->GetInt("R1_SodaMachine_GProd_SL", 0), 2);

    ASSERT_TRUE(Person().Tap(capacity + "/Buy"));
    Person().StandStill(0.3);
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "2K");
    EXPECT_EQ(Person().TextOf(capacity + "/Level"), "2/5");
    EXPECT_TRUE(Person().IsShown(At("Building/R1_SodaMachine/Machine/Base2")));
    EXPECT_FALSE(Person().IsShown(At("Building/R1_SodaMachine/Machine/Base3")));
    EXPECT_TRUE(RunUntil(6.0, [&] { return SodaInRack() == 2; })) << "two slots to fill";

    // Stepping off closes it.
    ASSERT_TRUE(Person().WalkTo({ 6.5f, 0, 1.7f }, 10.0));
    Person().StandStill(0.5);
    EXPECT_FALSE(Person().IsShown(kPanel));
}

// Each later restaurant's copy of the machine makes the extra food its customers order, on that food's price lists.
struct MachineCase {
    const char* scene;
    int number;
    game::RemoteConfigManager::ProducerName producer;
    game::ServiceType made;
};

class ExtraFoodMachines : public RestaurantTest, public testing::WithParamInterface<MachineCase> { };

TEST_P(ExtraFoodMachines, EachRestaurantsMachineMakesWhatItsCustomersOrder)
{
    const MachineCase& c = GetParam();
    const std::string prefix = "R" + std::to_string(c.number) + "_";
    prefs->SetInt("Loader_ISRMPD", 1);
    prefs->SetInt("CurrentLevelIndex", c.number - 1);
    prefs->SetInt(std::string(c.scene) + "_ULCK", 1);
    prefs->SetInt("Building_" + prefix + "CashDesk_Unlocked", 1);
    prefs->SetInt("Builder_" + prefix + "Z1_SodaMachine_Unlocked", 1);
    prefs->SetInt("Building_" + prefix + "Z1_SodaMachine_Unlocked", 1);
    remote->SetValue("B_ACTIVE_EXTRA_FOOD", false);
    ASSERT_TRUE(OpenRestaurant(c.scene));
    const game::CustomerManager* customers = game::CustomerManager::Instance.Get();
    ASSERT_NE(customers, nullptr);
    const game::GeneralProducerMachine* machine = customers->extraFoodProducer.Get();
    ASSERT_NE(machine, nullptr) << "the first line has its machine";
    EXPECT_EQ(machine->producerName, c.producer);
    const game::TakerGiver* rack = machine->takerGiver.Get();
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->serviceType, c.made);
    EXPECT_GT(machine->SpeedMaxUpgradeLevel(), 1) << "its own price lists";
    ASSERT_TRUE(RunUntil(4.0, [&] { return rack->GetCurrentCapacity() < rack->capacity; })) << "it makes its food";
    const engine::Object* slot = W().FindByName("Zones/Zone1/" + prefix + "Z1_SodaMachine/Building/Rack/Slots/Slot0");
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->ChildCount(), 1u);
    const game::Item* item = slot->GetComponentInChildren<game::Item>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->serviceType, c.made);
}

using Producer = game::RemoteConfigManager::ProducerName;
INSTANTIATE_TEST_SUITE_P(Restaurants2To5, ExtraFoodMachines,
    testing::Values(MachineCase { "Restaurant2", 2, Producer::SodaMachine, game::ServiceType::ExtraFoodSoda },
        MachineCase { "Restaurant3", 3, Producer::FrenchFriesMachine, game::ServiceType::ExtraFoodFrenchFries },
        MachineCase { "Restaurant4", 4, Producer::DonutMachine, game::ServiceType::ExtraFoodDonut },
        MachineCase { "Restaurant5", 5, Producer::SaladMachine, game::ServiceType::ExtraFoodSalad }),
    [](const testing::TestParamInfo<MachineCase>& param) { return std::string(param.param.scene); });

} // namespace
