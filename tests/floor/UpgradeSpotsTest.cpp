#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "tests/support/RestaurantWorld.h"

// Restaurant 1 with every upgrade spot on sale, played by a person: the panel a spot opens stands in the world beside
// what it sells, so the finger that steers is never caught by it, and the HUD's popups stay above it.
namespace {

using Steering = testing_support::ScriptedPlayer::Steering;

class UpgradeSpots : public testing_support::RestaurantTest {
protected:
    // Days of that many seconds (the first ones, then the rest).
    void Open(const char* days)
    {
        for (const char* bought : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_BigTable1", "R1_Z1_VIPTable",
                 "R1_Z1_SodaMachine", "R1_Z1_Delivery", "R1_Zone2", "R1_Z2_CoffeeMachine", "R1_Z2_BarCleaner",
                 "R1_Zone3", "R1_Z3_VIPTable1", "R1_Z3_VIPTable2" })
            prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
        prefs->SetInt("Restaurant1_Z1_Done", 1);
        prefs->SetInt("Restaurant1_Z2_Done", 2);
        prefs->SetInt("Restaurant1_Z3_Done", 3);
        remote->SetValue("S_DAY_COOLDOWN", days);
        ASSERT_TRUE(OpenRestaurant());
        // The soda machine offers its upgrades a few seconds after it starts.
        Person().StandStill(6.0);
    }

    engine::Vec3 At(const std::string& path)
    {
        const engine::Object* o = world->FindByName(path);
        EXPECT_NE(o, nullptr) << path;
        return o != nullptr ? o->Position() : engine::Vec3 {};
    }
    std::string Where()
    {
        const engine::Vec3 at = Person().PlayerPosition();
        return "(" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
    }
    // Leaves a picture of the moment in the build folder, for a reviewer to look at.
    void Picture(const std::string& name)
    {
        engine::OffscreenTarget screen;
        if (!screen.IsReady())
            return;
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/" + name + ".png");
    }
};

constexpr const char* kZone1Vip = "Zones/Zone1/R1_Z1_VIPTable/Building/R1_Z1_VIPTable_Levels/VipTable";

struct Spot {
    const char* name;
    std::string spot;  // The object the player steps on.
    std::string panel; // What it opens.
    engine::Vec3 aisle; // An open place beside it, where the person comes from and goes back to.
    std::vector<engine::Vec3> way = {}; // Open places on the way to the aisle.
};

TEST_F(UpgradeSpots, EverySpotOpensItsPanelAndThePlayerWalksOffItWithTheJoystick)
{
    Open("900");
    const std::string vip1 = "Zones/Zone3/R1_Z3_VIPTable1/Building/R1_Z3_VIPTable1_Levels/VipTable";
    const std::string vip2 = "Zones/Zone3/R1_Z3_VIPTable2/Building/R1_Z3_VIPTable2_Levels/VipTable";
    const std::string label = "/Building/UpgradeLabel";
    const Spot spots[] = {
        { "zone-1 VIP table", std::string(kZone1Vip) + "/UpgradePos", std::string(kZone1Vip) + "/Panel/Content",
            { 3.8f, 0, -1.3f } },
        { "soda machine", "Zones/Zone1/R1_Z1_SodaMachine/Building/UpgradePos", "R1_SodaMachineCanvas/Panel",
            { 7.5f, 0, 2.5f } },
        { "delivery counter", "Zones/Zone1/R1_Z1_Delivery" + label + "/Stand",
            "Zones/Zone1/R1_Z1_Delivery" + label + "/Buttons", { 1.5f, 0, 3.0f } },
        { "coffee machine", "Zones/Zone2/R1_Z2_CoffeeMachine" + label + "/Stand",
            "Zones/Zone2/R1_Z2_CoffeeMachine" + label + "/Buttons", { -4.0f, 0, 8.0f } },
        { "bar cleaner", "Zones/Zone2/R1_Z2_BarCleaner" + label + "/Stand",
            "Zones/Zone2/R1_Z2_BarCleaner" + label + "/Buttons", { -4.0f, 0, 12.0f } },
        { "zone-3 VIP table 1", vip1 + "/UpgradePos", vip1 + "/Panel/Content", { 4.5f, 0, 24.7f },
            { { -0.5f, 0, 12.0f }, { 4.2f, 0, 12.0f }, { 4.2f, 0, 20.0f } } },
        { "zone-3 VIP table 2", vip2 + "/UpgradePos", vip2 + "/Panel/Content", { 0.0f, 0, 28.7f } },
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(Person().IsShown(s.spot)) << "the spot is on sale";
        for (const engine::Vec3 point : s.way)
            ASSERT_TRUE(Person().WalkTo(point, 40.0, Steering::Keys, 0.3f)) << "stuck at " << Where();
        ASSERT_TRUE(Person().WalkTo(s.aisle, 40.0, Steering::Keys, 0.3f)) << "stuck at " << Where();
        ASSERT_TRUE(Person().WalkTo(At(s.spot), 15.0, Steering::Keys, 0.3f)) << "stuck at " << Where();
        Person().StandStill(0.5);
        ASSERT_TRUE(Person().IsShown(s.panel)) << "the panel opens on the spot";
        Picture(std::string("restaurant1-spot-") + s.name);
        // Off the spot with the finger, as on a phone.
        EXPECT_TRUE(Person().WalkTo(s.aisle, 10.0, Steering::Joystick, 0.3f))
            << "the joystick did not take the player off the spot; stuck at " << Where();
        Person().StandStill(0.5);
        EXPECT_FALSE(Person().IsShown(s.panel)) << "the panel closes when the player leaves";
    }
}

TEST_F(UpgradeSpots, ClosingTimeOnTheZoneOneVipSpotNoThanksStartsTheNextDay)
{
    Open("30;30;20");
    ASSERT_TRUE(Person().WalkTo({ 3.8f, 0, -1.3f }, 20.0, Steering::Keys, 0.3f)) << "stuck at " << Where();
    ASSERT_TRUE(Person().WalkTo(At(std::string(kZone1Vip) + "/UpgradePos"), 15.0, Steering::Keys, 0.3f))
        << "stuck at " << Where();
    Person().StandStill(0.5);
    ASSERT_TRUE(Person().IsShown(std::string(kZone1Vip) + "/Panel/Content"));

    const char* popup = "HUD/Panels/DayFinishPanel";
    bool closing = false;
    for (int i = 0; i < 600 && !closing; ++i) {
        Person().StandStill(0.1);
        closing = Person().IsShown(popup);
    }
    ASSERT_TRUE(closing) << "closing time came";
    Person().StandStill(2.1); // "No thanks" shows after 2 s.
    Picture("restaurant1-closing-on-the-vip-spot");
    ASSERT_TRUE(Person().Tap(std::string(popup) + "/Window/CloseButton"));
    Person().StandStill(0.5);
    EXPECT_FALSE(Person().IsShown(popup)) << "the tap reached the popup over the table's panel";
    EXPECT_TRUE(Person().IsShown(std::string(kZone1Vip) + "/Panel/Content")) << "the player still stands there";
    const engine::Object* fill = world->FindByName("HUD/DaylightBox/ProgressBox/DaylightFill");
    ASSERT_NE(fill, nullptr);
    // The day's bar fills over its 30 s from the tap on.
    Person().StandStill(2.5);
    const float morning = fill->GetComponent<engine::Image>()->FillAmount();
    EXPECT_NEAR(morning, 0.1f, 0.05f) << "a new day, 3 s old";
    Person().StandStill(3.0);
    EXPECT_NEAR(fill->GetComponent<engine::Image>()->FillAmount(), 0.2f, 0.05f) << "and its clock runs";
}

} // namespace
