/*
 * Drives the shop with taps on the HUD and checks the outcome in four places: the panel's texts
 * and marks, the saved prefs, the analytics records and the objects in the scene. The fixture
 * prepares English texts, because the tests compare displayed strings. Each test opens the
 * restaurant first, then uses OpenShop and CloseShop, which also let game time pass. A choice is
 * saved while the shop is open, but the pet in the scene changes after it closes, so pet checks
 * follow CloseShop.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "floor/player/CharacterMovement.h"
#include "floor/player/PetFollow.h"
#include "live/shop/ShopManager.h"
#include "tests/support/RestaurantWorld.h"

// The shipped restaurant 1 and its shop, as a player meets them: the Skin button on the right opens the shop, the cells
// show the skins and pets of the catalogue, and what is bought, worn and chosen there is what the player walks around
// in.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kShop = "HUD/Panels/ShopPopup";
constexpr const char* kSkinButton = "HUD/RightButtons/SkinButton";

class Restaurant1Shop : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        LoadEnglishTexts();
    }
    static std::string In(const std::string& path) { return std::string(kShop) + "/" + path; }
    // Counts over the whole record list, which these tests don't clear, so the result is a running
    // total since the test began and not the number since the last call.
    int DesignEvents(const char* name)
    {
        int n = 0;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
            n += r.kind == engine::AnalyticsKind::Design && r.name == name ? 1 : 0;
        return n;
    }
    // Counts one kind at a time, so openings and closings can be compared. Records of other menus
    // are left out by the name "Skin".
    int MenuEvents(engine::AnalyticsKind kind)
    {
        int n = 0;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
            n += r.kind == kind && r.name == "Skin" ? 1 : 0;
        return n;
    }
    // A failed tap returns at once without running time. After a good tap half a second passes
    // before the panel is looked for, so true means the shop is really on screen and its cells can
    // be tapped.
    bool OpenShop()
    {
        if (!Person().Tap(kSkinButton))
            return false;
        RunFor(0.5);
        return Person().IsShown(kShop);
    }
    // The tap's result is kept until after the wait, so true needs both a tap that landed and a
    // panel that is gone 0.2 s later.
    bool CloseShop()
    {
        const bool tapped = Person().Tap(In("Window/CloseButton"));
        RunFor(0.2);
        return tapped && !Person().IsShown(kShop);
    }
    // Dereferences the lookup directly, so call it only once the restaurant is open and the
    // player's area is in the scene.
    engine::Object& PetSpot() { return *W().FindByName("PlayerArea/PetSpot"); }
};

TEST_F(Restaurant1Shop, APlayerBuysASkinChoosesAPetAndWalksFasterInIt)
{
    // Saved before the restaurant opens. 600 covers the 500 of the skin bought below and leaves
    // 100, a remainder that differs from both the start amount and the price.
    prefs->SetInt("CoinAmount", 600);
    ASSERT_TRUE(OpenRestaurant());
    // Read before any skin is chosen, as the base for the comparison at the end; taken later it
    // would already contain the bonus.
    const float plainSpeed = game::CharacterMovement::Instance->RunSpeed();
    ASSERT_TRUE(OpenShop());
    EXPECT_TRUE(Person().IsShown(In("SkinTab/Content/SkinNone")));
    EXPECT_TRUE(Person().IsShown(In("Details/SelectedStatus"))) << "the plain skin is worn";
    EXPECT_FALSE(Person().IsShown(In("Details/SelectButton")));

    ASSERT_TRUE(Person().Tap(In("SkinTab/Content/SkinVersion3")));
    EXPECT_EQ(Person().TextOf(In("Details/SpeedBox/Text")), "+%20 Speed");
    EXPECT_EQ(Person().TextOf(In("Details/BuyWithCoinButton/Price")), "500");
    EXPECT_EQ(Person().TextOf(In("Details/GetWithAdButton/Count")), "0/3");
    ASSERT_TRUE(Person().Tap(In("Details/BuyWithCoinButton")));
    RunFor(0.1);
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 100);
    EXPECT_EQ(Person().TextOf(In("Wallet/Coins")), "100");
    // Buying also wears the skin: no tap on SelectButton comes between the purchase and this
    // check.
    EXPECT_EQ(prefs->GetInt("SelectedSkin", -1), 3);
    EXPECT_TRUE(Person().IsShown(In("Details/SelectedStatus")));
    EXPECT_TRUE(Person().IsShown(In("SkinTab/Content/SkinVersion3/CheckMark")));
    EXPECT_FALSE(Person().IsShown(In("SkinTab/Content/SkinNone/CheckMark")));

    ASSERT_TRUE(Person().Tap(In("PetTabButton")));
    EXPECT_FALSE(Person().IsShown(In("SkinTab")));
    ASSERT_TRUE(Person().Tap(In("PetTab/Content/PetVersion1")));
    ASSERT_TRUE(Person().Tap(In("Details/SelectButton")));
    EXPECT_EQ(prefs->GetInt("SelectedPet", -1), 1);
    EXPECT_EQ(prefs->GetInt("SelectedSkin", -1), 3) << "choosing a pet keeps the skin";

    ASSERT_TRUE(CloseShop());
    // Only the 0.2 s inside CloseShop have passed since the choice, so the spot is still empty
    // here.
    EXPECT_EQ(PetSpot().ChildCount(), 0u) << "the pet waits for the camera";
    const engine::Object& camera = *W().FindByName("Main Camera");
    // The wait ends as soon as the pet exists, so the camera checks below measure where the camera
    // stood when the pet was made, not where it went afterwards.
    ASSERT_TRUE(RunUntil(3.0, [&] { return PetSpot().ChildCount() == 1; }));
    EXPECT_NEAR(camera.Position().x, PetSpot().Position().x, 0.05f) << "made as the camera reaches the holder";
    EXPECT_NEAR(camera.Position().z, PetSpot().Position().z - 18.0f, 0.05f);
    EXPECT_NE(PetSpot().Child(0)->GetComponent<game::PetFollow>(), nullptr);
    // The "+%20" on the panel means a factor of 1.2 on the plain speed: a plain speed of 5 would
    // become 6.
    EXPECT_NEAR(game::CharacterMovement::Instance->RunSpeed(), plainSpeed * 1.2f, 1e-3f);
    ASSERT_NE(game::ShopManager::instance->SelectedSkinItem(), nullptr);
    EXPECT_EQ(game::ShopManager::instance->SelectedSkinItem()->version, game::VersionName::Version3);
}

TEST_F(Restaurant1Shop, ReportsTheFirstOpeningOnceAndNothingBeforeThePlayerOpensIt)
{
    ASSERT_TRUE(OpenRestaurant());
    // A second of play without touching the shop gives start-up code the chance to send a record
    // by mistake before the zeros are checked.
    RunFor(1.0);
    EXPECT_EQ(DesignEvents("skins"), 0) << "the HUD's start must not count as an opening";
    EXPECT_EQ(MenuEvents(engine::AnalyticsKind::MenuOpened), 0);
    EXPECT_EQ(prefs->GetInt("ISSKOLG", 0), 0);
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(DesignEvents("skins"), 1);
    ASSERT_TRUE(CloseShop());
    RunFor(3.0); // The camera tour of the close (nothing changed) and the queue.
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(CloseShop());
    // The two counts part here: after two full visits the design event stays at 1, while the menu
    // records reach 2 openings and 2 closings.
    EXPECT_EQ(DesignEvents("skins"), 1);
    EXPECT_EQ(MenuEvents(engine::AnalyticsKind::MenuOpened), 2);
    EXPECT_EQ(MenuEvents(engine::AnalyticsKind::MenuClosed), 2);
}

TEST_F(Restaurant1Shop, EveryOpeningFollowsTheSelectionAndComparesThePetWithTheOneItOpenedWith)
{
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Person().Tap(In("PetTabButton")));
    ASSERT_TRUE(Person().Tap(In("PetTab/Content/PetVersion1")));
    ASSERT_TRUE(Person().Tap(In("Details/SelectButton")));
    ASSERT_TRUE(CloseShop());
    // The pet has to be there before the second visit. Otherwise the zero at the end could mean
    // that it was never made, not that it was taken away.
    ASSERT_TRUE(RunUntil(3.0, [&] { return PetSpot().ChildCount() == 1; }));
    RunFor(3.0); // The camera comes back.

    ASSERT_TRUE(OpenShop());
    EXPECT_TRUE(Person().IsShown(In("PetTab"))) << "the shop opens where it was left";
    ASSERT_TRUE(Person().Tap(In("SkinTabButton")));
    ASSERT_TRUE(Person().Tap(In("SkinTab/Content/SkinVersion1")));
    ASSERT_TRUE(Person().Tap(In("Details/SelectButton")));
    EXPECT_EQ(prefs->GetInt("SelectedSkin", -1), 1);
    EXPECT_TRUE(Person().IsShown(In("SkinTab/Content/SkinVersion1/CheckMark"))) << "the cells follow again";
    EXPECT_FALSE(Person().IsShown(In("SkinTab/Content/SkinNone/CheckMark")));
    ASSERT_TRUE(Person().Tap(In("PetTabButton")));
    ASSERT_TRUE(Person().Tap(In("PetTab/Content/PetNone")));
    ASSERT_TRUE(Person().Tap(In("Details/SelectButton")));
    ASSERT_TRUE(CloseShop());
    // Together with CloseShop's 0.2 s this gives 0.3 s, far less than the waits of up to 3 s used
    // where a tour brings a pet.
    RunFor(0.1);
    EXPECT_EQ(PetSpot().ChildCount(), 0u) << "no pet chosen in this opening: the pet goes, without a tour";
}

TEST_F(Restaurant1Shop, TheShippedCatalogueMeetsItsRules)
{
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_NE(game::ShopManager::instance.Get(), nullptr);
    // Runs the rule check on the entries loaded with the scene, so an edit to the shipped data
    // that breaks a rule fails here.
    EXPECT_EQ(game::ShopManager::CatalogueFault(game::ShopManager::instance->shopItems), "");
}

} // namespace
