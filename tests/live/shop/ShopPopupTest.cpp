/*
 * Follows a skin from ad progress to ownership and wear, then the two forms of the skin offer. The
 * tests seed the save before opening the restaurant, set how ads behave through the sdk, tap as
 * the player would, and read prefs and panel texts. Watched ads add up in a saved count per skin;
 * reaching 3 makes the skin owned and worn. An offer works differently: it gives ownership as soon
 * as it is requested, before its panel appears.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Sdk.h"
#include "live/tutorial/TutorialManager.h"
#include "tests/support/RestaurantWorld.h"

// The shop's ways to earn a skin with ads and tickets, and the skin offer, in the shipped restaurant 1. The skin of
// these tests is the catalogue's Version3: a Coin skin of restaurant 1 for 500 coins or 3 ads, +20 % speed.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kShop = "HUD/Panels/ShopPopup";
constexpr const char* kOffer = "HUD/Panels/SkinOfferPanel";

class ShopEarning : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        LoadEnglishTexts();
    }
    static std::string In(const std::string& path) { return std::string(kShop) + "/" + path; }
    static std::string Offer(const std::string& path) { return std::string(kOffer) + "/" + path; }
    // The shop open on the skin of these tests.
    void ShowSkin3()
    {
        ASSERT_TRUE(Person().Tap("HUD/RightButtons/SkinButton"));
        // The panel needs this time to come up; the cell tapped next is inside it.
        RunFor(0.5);
        ASSERT_TRUE(Person().Tap(In("SkinTab/Content/SkinVersion3")));
    }
    engine::Ads& Ads() { return sdk->GetAds(); }
};

TEST_F(ShopEarning, OneTicketForTheLastAdNeededOwnsAndWearsTheSkinAtOnce)
{
    // Two of the three ads are already counted, so a single ticket completes the skin: 2 + 1 = 3.
    prefs->SetInt("SkinVersion3AdWatchedCount", 2);
    prefs->SetInt("SkipItAM", 1);
    ASSERT_TRUE(OpenRestaurant());
    ShowSkin3();
    EXPECT_EQ(Person().TextOf(In("Details/GetWithAdButton/Count")), "2/3");
    ASSERT_TRUE(Person().Tap(In("Details/GetWithAdButton")));
    // The checks follow the tap with no RunFor between them, because a ticket leaves no ad to wait
    // for.
    EXPECT_EQ(prefs->GetInt("SkipItAM", -1), 0);
    EXPECT_EQ(Ads().ShowCount(engine::AdKind::Rewarded), 0) << "a ticket stands in for the ad";
    EXPECT_EQ(prefs->GetInt("SkinVersion3IsActive"), 1);
    EXPECT_EQ(prefs->GetInt("SelectedSkin"), 3);
    EXPECT_TRUE(Person().IsShown(In("Details/SelectedStatus")));
    EXPECT_FALSE(Person().IsShown(In("Details/GetWithAdButton")));
}

TEST_F(ShopEarning, AnAdCountsOnlyWhenWatchedAndTheCounterShowsTheProgress)
{
    prefs->SetInt("SkinVersion3AdWatchedCount", 1);
    ASSERT_TRUE(OpenRestaurant());
    // With no ad to be had the button can still be tapped, and the 3 s that follow leave room for
    // a wrong credit to show up.
    Ads().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Never());
    ShowSkin3();
    ASSERT_TRUE(Person().Tap(In("Details/GetWithAdButton")));
    RunFor(3.0);
    EXPECT_EQ(prefs->GetInt("SkinVersion3AdWatchedCount"), 1) << "no ad, nothing counted";

    Ads().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Always());
    RunFor(1.0);
    ASSERT_TRUE(Person().Tap(In("Details/GetWithAdButton")));
    ASSERT_TRUE(RunUntil(10.0, [&] { return prefs->GetInt("SkinVersion3AdWatchedCount") == 2; }));
    // The wait above ends when the saved count changes; this short run lets the text on the button
    // catch up before it is read.
    RunFor(0.1);
    EXPECT_EQ(Person().TextOf(In("Details/GetWithAdButton/Count")), "2/3");
    // 2 of 3 is progress without ownership, so the player still wears the plain skin, saved as 0.
    EXPECT_EQ(prefs->GetInt("SkinVersion3IsActive"), 0);
    EXPECT_EQ(prefs->GetInt("SelectedSkin"), 0);
}

TEST_F(ShopEarning, AnAdThatEndsAfterThePlayerLookedAtAnotherSkinCreditsTheSkinItWasWatchedFor)
{
    prefs->SetInt("SkinVersion3AdWatchedCount", 2);
    ASSERT_TRUE(OpenRestaurant());
    Ads().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Always());
    // The ad must outlast the 0.2 s before the next cell is tapped. With 2 s the player is looking
    // at Version1 while the ad for Version3 is still running.
    Ads().SetShowSeconds(2.0);
    RunFor(1.0);
    ShowSkin3();
    ASSERT_TRUE(Person().Tap(In("Details/GetWithAdButton")));
    RunFor(0.2);
    ASSERT_TRUE(Person().Tap(In("SkinTab/Content/SkinVersion1")));
    ASSERT_TRUE(RunUntil(10.0, [&] { return prefs->GetInt("SkinVersion3IsActive") == 1; }));
    EXPECT_EQ(prefs->GetInt("SkinVersion3AdWatchedCount"), 3);
    // Shows that the credit is tied to the skin shown when the ad was requested: a lookup at the
    // ad's end would have raised this count instead.
    EXPECT_EQ(prefs->GetInt("SkinVersion1AdWatchedCount"), 0);
    EXPECT_EQ(prefs->GetInt("SelectedSkin"), 3) << "the skin watched for is worn";
}

TEST_F(ShopEarning, TheTutorialOfferGivesItsEventSkinWhenPreparedAndItsButtonMovesTheTutorialOn)
{
    // Step 7 is the start value for the last check: the offer's button has to move it to 8.
    prefs->SetInt("TutStep", 7);
    ASSERT_TRUE(OpenRestaurant());
    // The restaurant's own tutorial gives only the later hints; the guided one stands in its place.
    if (engine::Object* hints = W().FindByName("TutorialHints")) {
        W().Destroy(*hints);
        W().Step();
    }
    // The manager has to exist before the offer's button is pressed, since the press is meant to
    // advance this tutorial.
    W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    // With true as the second argument the offer is the tutorial's: FreeTutorialButton takes the
    // place of FreeButton and there is no way to close it.
    game::UIManager::Instance->ShowSkinOfferPanel(game::VersionName::Version2, true);
    EXPECT_EQ(prefs->GetInt("SkinVersion2IsActive"), 1) << "owned before anything is pressed";
    EXPECT_EQ(prefs->GetInt("SelectedSkin"), 0) << "owned, not worn";
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(kOffer); }));
    EXPECT_EQ(Person().TextOf(Offer("SpeedBox/Text")), "+%10 Speed");
    EXPECT_FALSE(Person().IsShown(Offer("IncomeBox")));
    EXPECT_FALSE(Person().IsShown(Offer("FreeButton")));
    // Longer than a restaurant offer needs to show its close button, so a button that was merely
    // late would be caught.
    RunFor(3.0);
    EXPECT_FALSE(Person().IsShown(Offer("Window/CloseButton"))) << "the tutorial's offer cannot be dismissed";
    ASSERT_TRUE(Person().Tap(Offer("FreeTutorialButton")));
    EXPECT_FALSE(Person().IsShown(kOffer));
    EXPECT_EQ(prefs->GetInt("TutStep"), 8);
}

TEST_F(ShopEarning, ARestaurantOfferCanBeClosedAfterTwoSecondsAndItsFreeButtonOpensTheShop)
{
    ASSERT_TRUE(OpenRestaurant());
    game::UIManager::Instance->ShowRestaurant2SkinOffer();
    // Checked straight after the call, before any time runs: the skin of Version4 is owned
    // although the panel isn't up yet.
    EXPECT_EQ(prefs->GetInt("SkinVersion4IsActive"), 1);
    ASSERT_TRUE(RunUntil(1.6, [&] { return Person().IsShown(kOffer); }));
    EXPECT_EQ(Person().TextOf(Offer("IncomeBox/Text")), "+%25 Income");
    EXPECT_FALSE(Person().IsShown(Offer("Window/CloseButton")));
    // The panel appears first and its close button later. The two limits add up, so the button
    // must be there at most 1.6 + 1.0 = 2.6 s after the call.
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(Offer("Window/CloseButton")); }));
    ASSERT_TRUE(Person().Tap(Offer("FreeButton")));
    EXPECT_FALSE(Person().IsShown(kOffer));
    // The offer is gone right after the tap, while the shop gets a moment to appear in its place.
    RunFor(0.1);
    EXPECT_TRUE(Person().IsShown(kShop));
}

} // namespace
