#include <string>

#include <gtest/gtest.h>

#include "core/Loader.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/RestaurantWorld.h"
#include "core/GameManager.h"
#include "engine/input/InputTypes.h"
#include "upgrades/AreaReportPanel.h"
#include "upgrades/PreAreaGateHandler.h"

// The restaurant map as a player meets it: the taxi stop of restaurant 1 opens it, it tells the restaurants apart,
// a locked restaurant opens nothing, and its go button travels to restaurant 2 and back through the loader.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kMap = "HUD/Panels/Map3DPanel";

std::string Area(int n, const std::string& part)
{
    return std::string(kMap) + "/Areas/Area" + std::to_string(n) + (part.empty() ? "" : "/" + part);
}

std::string Popup(int n, const std::string& part)
{
    return std::string(kMap) + "/Area" + std::to_string(n) + "Popup" + (part.empty() ? "" : "/" + part);
}

class MapTravel : public RestaurantTest {
protected:
    // A save where restaurant 2 has been unlocked by restaurant 1's stars but never entered.
    void UnlockRestaurant2() { prefs->SetInt("Restaurant2_ULCK", 1); }

    bool OpenMapWithButton()
    {
        if (!Person().Tap("HUD/RightButtons/MapButton"))
            return false;
        return RunUntil(1.0, [&] { return Person().IsShown(kMap); });
    }

    // Taps a restaurant on the map and waits for its popup to have grown.
    bool OpenDetails(int n)
    {
        if (!Person().Tap(Area(n, "")))
            return false;
        RunFor(0.5);
        return Person().IsShown(Popup(n, ""));
    }
};

TEST_F(MapTravel, TheTaxiStopOpensTheMapWithEachRestaurantShownAsItStands)
{
    UnlockRestaurant2();
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_FALSE(Person().IsShown(kMap));
    // The map opens, and holds the player, as soon as the player steps onto the stop.
    (void)Person().WalkTo({ 9.5f, 0.0f, -6.0f }, 20.0, testing_support::ScriptedPlayer::Steering::Joystick, 1.2f);
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(kMap); })) << "standing on the taxi stop opens the map";

    // Restaurant 1 is where the player is; it has been entered, so its label shows its waiting earnings.
    EXPECT_TRUE(Person().IsShown(Area(1, "YouAreHere")));
    EXPECT_FALSE(Person().IsShown(Area(1, "Title")));
    EXPECT_EQ(Person().TextOf(Area(1, "CanvasBody/TitleBox/IncomeText")), "0");
    // Restaurant 2 is open but new: its title and its name, no lock.
    EXPECT_TRUE(Person().IsShown(Area(2, "Title")));
    EXPECT_FALSE(Person().IsShown(Area(2, "Lock")));
    // Before a language table is loaded the name shows as its key.
    EXPECT_EQ(Person().TextOf(Area(2, "CanvasBody/TitleBox/IncomeText")), "Seafood");
    // Restaurants 3 to 5 keep their locks and show no label.
    for (int n = 3; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Person().IsShown(Area(n, "Lock")));
        EXPECT_FALSE(Person().IsShown(Area(n, "Title")));
        EXPECT_FALSE(Person().IsShown(Area(n, "CanvasBody")));
    }
    EXPECT_EQ(prefs->GetInt("ISMPOLG"), 1) << "the first opening is reported once";
}

TEST_F(MapTravel, ALockedRestaurantOpensNothingAndItsGoButtonGoesNowhere)
{
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(OpenMapWithButton());
    EXPECT_FALSE(OpenDetails(3)) << "a tap on a locked restaurant opens no popup";

    // Even a popup brought up some other way does not travel to a locked restaurant.
    engine::Object* popup = W().FindByName(kMap)->Find("Area3Popup");
    ASSERT_NE(popup, nullptr);
    popup->GetComponent<game::AreaReportPanel>()->OnGoButtonClicked();
    RunFor(2.0);
    EXPECT_EQ(W().ActiveScene().name, "Restaurant1");
    EXPECT_EQ(game::Loader::CurrentArea(), game::RestaurantName::Restaurant1);
}

TEST_F(MapTravel, GoTravelsToRestaurant2AndTheMapThereBringsThePlayerBack)
{
    UnlockRestaurant2();
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(OpenMapWithButton());
    ASSERT_TRUE(OpenDetails(2));
    ASSERT_TRUE(Person().Tap(Popup(2, "Window/GoButton")));
    ASSERT_TRUE(RunUntil(3.0, [&] { return W().ActiveScene().name == "Restaurant2"; }));
    RunFor(1.0);
    EXPECT_EQ(game::Loader::CurrentArea(), game::RestaurantName::Restaurant2);
    EXPECT_EQ(prefs->GetInt("Restaurant1_Comp"), 1) << "leaving restaurant 1 for restaurant 2 marks it completed";
    // A first visit finds restaurant 2 boarded up for its clean-up: the cash desk waits behind it.
    EXPECT_TRUE(Person().IsShown("R2_ClosedRestaurant/Sign"));
    EXPECT_FALSE(Person().IsShown("Zones/Zone1/R2_CashDesk/BuyPoint"));

    ASSERT_TRUE(OpenMapWithButton());
    EXPECT_TRUE(Person().IsShown(Area(2, "YouAreHere")));
    EXPECT_TRUE(Person().IsShown(Area(1, "Title")));
    EXPECT_EQ(Person().TextOf(Area(2, "CanvasBody/TitleBox/IncomeText")), "0") << "restaurant 2 has been entered";

    // Go on the restaurant the player is in closes the map and loads nothing.
    ASSERT_TRUE(OpenDetails(2));
    ASSERT_TRUE(Person().Tap(Popup(2, "Window/GoButton")));
    RunFor(1.0);
    EXPECT_FALSE(Person().IsShown(kMap));
    EXPECT_EQ(W().ActiveScene().name, "Restaurant2");

    ASSERT_TRUE(OpenMapWithButton());
    ASSERT_TRUE(OpenDetails(1));
    ASSERT_TRUE(Person().Tap(Popup(1, "Window/GoButton")));
    ASSERT_TRUE(RunUntil(3.0, [&] { return W().ActiveScene().name == "Restaurant1"; }));
    RunFor(1.0);
    EXPECT_EQ(game::Loader::CurrentArea(), game::RestaurantName::Restaurant1);
    EXPECT_EQ(prefs->GetInt("Restaurant2_Comp"), 0) << "going to restaurant 1 marks nothing";
}

TEST_F(MapTravel, CollectingOnTheMapWithATicketPaysTheShownAmountOnce)
{
    // Restaurant 2, entered before and built to 40 %, was last collected 45 minutes ago: 45 x 25000 / 90 x 0.4.
    UnlockRestaurant2();
    prefs->SetInt("Restaurant2_Started", 1);
    prefs->SetInt("Restaurant2_CUP", 100);
    prefs->SetString("Restaurant2_OELastTimestamp", std::to_string(engine::Clock::Now() - 45 * 60));
    prefs->SetInt("SkipItAM", 1);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(OpenMapWithButton());
    EXPECT_EQ(Person().TextOf(Area(2, "CanvasBody/TitleBox/IncomeText")), "5K");

    ASSERT_TRUE(OpenDetails(2));
    EXPECT_EQ(Person().TextOf(Popup(2, "Window/IncomeText")), "5K");
    const std::string coinsBefore = Person().TextOf("HUD/MoneyBox/CoinText");
    ASSERT_TRUE(Person().Tap(Popup(2, "Window/CollectButton")));
    RunFor(1.0);
    EXPECT_EQ(prefs->GetInt("SkipItAM"), 0) << "the ticket is spent";
    EXPECT_EQ(Person().TextOf(Popup(2, "Window/IncomeText")), "0");
    EXPECT_FALSE(Person().IsShown(Popup(2, "Window/CollectButton")));
    EXPECT_EQ(Person().TextOf(Area(2, "CanvasBody/TitleBox/IncomeText")), "0") << "the labels are redrawn";
    EXPECT_EQ(coinsBefore, "0");
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "5K");
    EXPECT_NEAR(static_cast<double>(std::stoll(prefs->GetString("Restaurant2_OELastTimestamp"))),
        static_cast<double>(engine::Clock::Now()), 5.0)
        << "restaurant 2 counts again from now";

    // A second reward (a late ad callback) grants nothing more.
    engine::Object* popup = W().FindByName(kMap)->Find("Area2Popup");
    ASSERT_NE(popup, nullptr);
    popup->GetComponent<game::AreaReportPanel>()->OnRewardAd();
    RunFor(1.0);
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "5K");
}

} // namespace

namespace {

TEST_F(MapTravel, WithTheSwitchOffTheFlatMapOpensInstead)
{
    remote->SetValue("B_SAGA_MAP_V2_PASSIVE_INCOME_ENABLE", false);
    UnlockRestaurant2();
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Person().Tap("HUD/RightButtons/MapButton"));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown("HUD/Panels/Map2DPanel"); }));
    EXPECT_FALSE(Person().IsShown(kMap));
    EXPECT_TRUE(Person().IsShown("HUD/Panels/Map2DPanel/Areas/Area1/YouAreHere"));
    EXPECT_FALSE(Person().IsShown("HUD/Panels/Map2DPanel/Areas/Area2/Lock"));
    EXPECT_TRUE(Person().IsShown("HUD/Panels/Map2DPanel/Areas/Area3/Lock"));
    ASSERT_TRUE(Person().Tap("HUD/Panels/Map2DPanel/Window/CloseButton"));
    RunFor(0.5);
    EXPECT_FALSE(Person().IsShown("HUD/Panels/Map2DPanel"));
    // The player walks again once the map is closed.
    const engine::Vec3 before = Person().PlayerPosition();
    Person().HoldKey(engine::Key::UpArrow, 0.5);
    EXPECT_GT(Person().PlayerPosition().z, before.z + 0.5f);
}

TEST_F(MapTravel, APreAreaGateNeverFreezesThePlayer)
{
    ASSERT_TRUE(OpenRestaurant());
    // A restaurant may carry a gate; with no pre-area to load, crossing it leaves the player playing.
    engine::Object& gate = W().CreateObject("PreAreaGate");
    game::PreAreaGateHandler& handler = gate.AddComponent<game::PreAreaGateHandler>();
    handler.GoToPreArea();
    RunFor(0.5);
    EXPECT_FALSE(game::GameManager::Instance->EndArea);
    const engine::Vec3 before = Person().PlayerPosition();
    Person().HoldKey(engine::Key::UpArrow, 0.5);
    EXPECT_GT(Person().PlayerPosition().z, before.z + 0.5f);
    EXPECT_EQ(W().ActiveScene().name, "Restaurant1");
}

} // namespace
