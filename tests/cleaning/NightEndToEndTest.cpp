#include <string>

#include <gtest/gtest.h>

#include "tests/support/RestaurantWorld.h"

// A whole day and night of restaurant 1 under the second day system, played by a person who only walks and taps
// and reads what the screen shows: the sign, the wash markers over the tables and the carpet, the carpet's share.
namespace {

using Steering = testing_support::ScriptedPlayer::Steering;

class NightEndToEnd : public testing_support::RestaurantTest {
protected:
    bool Shown(const char* path) { return Person().IsShown(path); }
    // Walks the carpet in two rows, there and back.
    void WalkTheCarpet()
    {
        for (engine::Vec3 p : { engine::Vec3 { -10.7f, 0, 0.7f }, engine::Vec3 { -8.3f, 0, 0.7f },
                 engine::Vec3 { -8.3f, 0, 2.3f }, engine::Vec3 { -10.7f, 0, 2.3f } })
            Person().WalkTo(p, 10.0, Steering::Keys, 0.3f);
    }
};

TEST_F(NightEndToEnd, ADayClosesThePlayerWashesTheMarkedTablesAndTheCarpetAndTheRestaurantOpensAgain)
{
    remote->SetValue("B_DAY_SYSTEM_V2_ENABLE", true);
    remote->SetValue("S_DAY_COOLDOWN", "40");
    for (const char* bought : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Table2" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    // Restaurant 1's opening clean-up was done in an earlier session.
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_TRUE(Shown("HUD/DaylightBox/SunIcon"));

    // The day: customers eat; the person waits by the cash desk until the sign comes down.
    Person().StandStill(36.0);
    EXPECT_FALSE(Shown("HUD/Panels/OpenClosedPanel"));
    bool closed = false;
    for (int i = 0; i < 800 && !closed; ++i) {
        Person().StandStill(0.01);
        closed = Shown("HUD/Panels/OpenClosedPanel/OpenSign") || Shown("HUD/Panels/OpenClosedPanel/ClosedSign");
    }
    ASSERT_TRUE(closed) << "the sign plays at closing";
    EXPECT_TRUE(Shown("HUD/DaylightBox/MoonIcon"));
    Person().StandStill(1.5); // The sign swings, then turns over to its closed face.
    EXPECT_TRUE(Shown("HUD/Panels/OpenClosedPanel/ClosedSign"));
    EXPECT_TRUE(Shown("R1_Z1_Carpet1/Carpet/Indicator")) << "the carpet waits for its wash";

    // The instant clean is offered; the person cleans by hand.
    Person().StandStill(4.5);
    ASSERT_TRUE(Shown("HUD/Panels/NightInstantCleanPanel"));
    ASSERT_TRUE(Person().Tap("HUD/Panels/NightInstantCleanPanel/Window/CloseButton"));
    Person().StandStill(0.5);
    ASSERT_FALSE(Shown("HUD/Panels/NightInstantCleanPanel"));

    // Every marked table: stand at it until its marker goes.
    const struct {
        const char* marker;
        engine::Vec3 spot;
    } tables[] = { { "Zones/Zone1/R1_Z1_Table1/Building/NightCleanIndicator", { -2, 0, -4.3f } },
        { "Zones/Zone1/R1_Z1_Table2/Building/NightCleanIndicator", { 2, 0, -4.3f } } };
    int marked = 0;
    for (const auto& t : tables) {
        if (!Shown(t.marker))
            continue;
        ++marked;
        ASSERT_TRUE(Person().WalkTo(t.spot, 15.0, Steering::Keys, 0.3f)) << t.marker;
        for (int s = 0; s < 30 && Shown(t.marker); ++s)
            Person().StandStill(0.5);
        EXPECT_FALSE(Shown(t.marker)) << "washed: " << t.marker;
    }
    EXPECT_GE(marked, 1) << "the day's customers left a table to wash";

    // The carpet: soap over it, then dry it.
    ASSERT_TRUE(Person().WalkTo({ -10.7f, 0, 0.7f }, 15.0, Steering::Keys, 0.3f));
    WalkTheCarpet();
    Person().StandStill(2.2);
    EXPECT_TRUE(Shown("R1_Z1_Carpet1/Carpet/Indicator")) << "soaped, not dry yet";
    WalkTheCarpet();
    Person().StandStill(2.5);
    EXPECT_FALSE(Shown("R1_Z1_Carpet1/Carpet/Indicator")) << "the carpet is clean";

    // The morning: the sign turns from closed to open and the customers come back.
    bool opened = false;
    for (int i = 0; i < 300 && !opened; ++i) {
        Person().StandStill(0.01);
        opened = Shown("HUD/Panels/OpenClosedPanel");
    }
    ASSERT_TRUE(opened) << "the sign plays at reopening";
    Person().StandStill(3.0);
    EXPECT_FALSE(Shown("HUD/Panels/OpenClosedPanel"));
    EXPECT_TRUE(Shown("HUD/DaylightBox/SunIcon"));
    EXPECT_TRUE(Shown("HUD/DaylightBox/ProgressBox"));
}

} // namespace
