/*
 * Checks the two ways a restaurant level pays out: the level-up panel, with its single or doubled
 * claim, and the battle pass track, with three rewards per level. Each test sets remote values and
 * saved keys, opens restaurant 1 and then acts mostly through taps on named HUD objects. Results
 * are read from the screen, the coin and ticket amounts and the saved keys. Delays and flying
 * rewards run in game time, so a check often has to let some seconds pass first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "live/rewards/BattlePassPanel.h"
#include "live/rewards/BattlePassRow.h"
#include "live/shop/ShopManager.h"
#include "tests/support/CustomerPayments.h"
#include "tests/support/RestaurantWorld.h"

namespace {

// Remote key that switches the level system with rewards on; OpenAtLevel sets it together with the
// level document.
constexpr const char* kLevelSystemV2 = "B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION";
constexpr const char* kLevelUp = "HUD/Panels/LevelUpPanel";
constexpr const char* kTrack = "HUD/Panels/BattlePassPopup";
constexpr const char* kCoins = "HUD/MoneyBox/CoinText";

// Ten levels, five stars apart. Level-ups pay 0, 100, 250...; the free tier pays coins, the manager tier
// tickets from level 2 and the shop's skin 1 at level 3, the CEO tier coins. Levels 9 and 10 have no track rewards.
constexpr const char* kLevelDocument = R"({"rest1": {
  "required_xp": [0, 5, 5, 5, 5, 5, 5, 5, 5, 5],
  "levelup_reward": [0, 100, 250, 400, 500, 600, 700, 800, 900, 1000],
  "battle_pass_reward": {
    "free": [{"money": 10}, {"money": 20}, {"money": 30}, {"money": 40}, {"money": 50}, {"money": 60},
             {"money": 70}, {"money": 80}],
    "manager": [{"money": 15}, {"skipit": 2}, {"skin": 1}, {"skipit": 3}, {"skipit": 3}, {"skipit": 3},
                {"skipit": 3}, {"skipit": 3}],
    "ceo": [{"money": 100}, {"money": 200}, {"money": 300}, {"money": 400}, {"money": 500}, {"money": 600},
            {"money": 700}, {"money": 800}]
  }}})";

// Fixture around one restaurant and one level document. OpenAtLevel has to come first in a test,
// since the other helpers dereference managers that exist only in an open scene.
class LevelRewards : public testing_support::RestaurantTest {
protected:
    // A returning player of restaurant 1 at that level, its opening clean-up done, the level system with rewards on.
    bool OpenAtLevel(int level, int coins = 0)
    {
        // Everything is written before OpenRestaurant, so the scene starts with the document,
        // level and coins of the test. The coins are overwritten on each call, which gives a
        // repeated opening a known amount as well.
        remote->SetValue(kLevelSystemV2, true);
        remote->SetValue("S_LEVEL_SYSTEM_JSON", kLevelDocument);
        prefs->SetInt("TutStep", 20);
        prefs->SetInt("Restaurant1_PLVL", level);
        prefs->SetInt("CoinAmount", coins);
        return OpenRestaurant();
    }
    static game::UIManager& Hud() { return *game::UIManager::Instance.Get(); }
    static game::GameManager& Game() { return *game::GameManager::Instance.Get(); }
    // Rows are named by level, counting from 1, while BattlePassRows() is indexed from 0: level 3
    // is Row(3) but element 2.
    static std::string Row(int level) { return std::string(kTrack) + "/Rows/Level" + std::to_string(level); }
    static game::BattlePassPanel& Track()
    {
        return *Hud().battlePassPopup.Get();
    }
    int Coins() const { return static_cast<int>(Game().CoinAmount()); }
    // Returns whether the track really appeared, so a test can also assert that the request was
    // turned down.
    bool OpenTrack()
    {
        Hud().ShowBattlePassPanel();
        return Person().IsShown(kTrack);
    }
};

// Reward lists are read at level minus 1, so level 3 takes the third entry, 250. Doubling gives
// 500 and uses up the one ticket, and no rewarded ad is shown.
TEST_F(LevelRewards, ReachingLevel3ShowsItsCoinsAndOneTicketDoublesThem)
{
    ASSERT_TRUE(OpenAtLevel(2));
    prefs->SetInt("SkipItAM", 1);
    Game().SetSkipItAmount(1);
    Game().IncreaseAreaProgress(50);
    EXPECT_EQ(prefs->GetInt("Restaurant1_PLVL"), 3);
    // Stops just short of the 2 s delay to prove the panel is not early; the wait that follows
    // then has ample room for it to appear.
    RunFor(1.9);
    EXPECT_FALSE(Person().IsShown(kLevelUp)) << "the panel waits 2 s";
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(kLevelUp); }));
    EXPECT_EQ(Person().TextOf(std::string(kLevelUp) + "/Level"), "3");
    EXPECT_EQ(Person().TextOf(std::string(kLevelUp) + "/MoneyBox/Amount"), "250");
    EXPECT_TRUE(Person().IsShown(std::string(kLevelUp) + "/MoneyBox"));
    EXPECT_FALSE(Person().IsShown(std::string(kLevelUp) + "/ClaimButton")) << "the single claim waits 2 s";
    EXPECT_TRUE(Person().IsShown("HUD/RightButtons/BattlePassButton/BattlePassHint"));

    // Taken right before the tap, so the difference holds nothing but the claim.
    const int before = Coins();
    ASSERT_TRUE(Person().Tap(std::string(kLevelUp) + "/DoubleButton"));
    RunFor(1.0);
    EXPECT_FALSE(Person().IsShown(kLevelUp));
    EXPECT_EQ(Coins() - before, 500);
    EXPECT_EQ(prefs->GetInt("SkipItAM"), 0);
    EXPECT_EQ(sdk->GetAds().ShowCount(engine::AdKind::Rewarded), 0);
}

// At level 2 the second entry of the list is paid: 100 in the first case and 0 in the second. In
// the third case the list ends before it, which counts as no coins rather than as an error.
TEST_F(LevelRewards, TheSingleClaimPaysOnceAndALevelWithoutCoinsHidesTheBox)
{
    struct Case {
        const char* name;
        const char* levelups;
        int paid;
        bool isBoxShown;
    };
    const Case cases[] = {
        { "coins", "[0, 100, 250]", 100, true },
        { "no coins", "[0, 0, 250]", 0, false },
        { "a list too short for the level", "[0]", 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenAtLevel(2));
        remote->SetValue("S_LEVEL_SYSTEM_JSON",
            std::string(R"({"rest1": {"required_xp": [0, 5, 5], "levelup_reward": )") + c.levelups + "}}");
        // The first opening used the standard document. The game is started again so that the
        // replaced one is in force, and it is opened with OpenRestaurant because OpenAtLevel would
        // put the standard document back.
        StartAgainOnTheSameSave();
        ASSERT_TRUE(OpenRestaurant());
        Hud().ShowLevelUpPanel();
        ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown(kLevelUp); }));
        EXPECT_EQ(Person().IsShown(std::string(kLevelUp) + "/MoneyBox"), c.isBoxShown);
        // The single claim appears 2 s after the panel, so a tap before that would find no button.
        RunFor(2.1);
        const int before = Coins();
        ASSERT_TRUE(Person().Tap(std::string(kLevelUp) + "/ClaimButton"));
        RunFor(1.0);
        EXPECT_FALSE(Person().IsShown(kLevelUp));
        EXPECT_EQ(Coins() - before, c.paid);
        // Ends the case with a restart, so the next one does not open on top of a running scene.
        StartAgainOnTheSameSave();
    }
}

// The second level-up comes 0.3 s after the first, while the panel for level 3 is still waiting.
// Neither may be lost or merged: each showing has to carry its own level and amount, 250 and then
// 400, 650 together.
TEST_F(LevelRewards, TwoLevelUpsWithinTheDelayShowThePanelOncePerLevelEachWithItsOwnReward)
{
    ASSERT_TRUE(OpenAtLevel(2));
    Game().SetSkipItAmount(0);
    // Read before either level-up, so the final difference covers both claims and would also
    // expose a reward paid twice.
    const int before = Coins();
    Game().IncreaseAreaProgress(50);
    RunFor(0.3);
    Game().IncreaseAreaProgress(50);
    ASSERT_EQ(prefs->GetInt("Restaurant1_PLVL"), 4);
    std::vector<std::string> showings;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunUntil(4.0, [&] { return Person().IsShown(kLevelUp); })) << "showing " << i + 1;
        showings.push_back(Person().TextOf(std::string(kLevelUp) + "/Level") + ": "
            + Person().TextOf(std::string(kLevelUp) + "/MoneyBox/Amount"));
        ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown(std::string(kLevelUp) + "/ClaimButton"); }));
        ASSERT_TRUE(Person().Tap(std::string(kLevelUp) + "/ClaimButton"));
        RunFor(0.1);
        // The panel has to close between the two showings; otherwise the next wait would be met by
        // the old one.
        EXPECT_FALSE(Person().IsShown(kLevelUp));
    }
    EXPECT_EQ(showings, (std::vector<std::string> { "3: 250", "4: 400" }));
    RunFor(3.0);
    EXPECT_FALSE(Person().IsShown(kLevelUp)) << "one showing per level, no more";
    EXPECT_EQ(Coins() - before, 650);
}

// A player at level 2 of restaurant 1, three stars short of level 3, opens the free cash desk and the free first
// table one after the other: two level-ups within the panel's delay. Both popups come, one after the other, and
// each pays its own level's coins.
TEST_F(LevelRewards, APlayerWhoOpensTwoFreeBlocksInARowClaimsBothLevelUps)
{
    // Saved before the opening, so the restaurant starts with this progress towards the next
    // level.
    prefs->SetInt("Restaurant1_CUP", 3);
    ASSERT_TRUE(OpenAtLevel(2));
    // Customers come to the new table and pay as they leave the line; the test counts that apart.
    testing_support::CustomerPayments paid(W());
    const std::vector<std::string> blocks { "Zones/Zone1/R1_CashDesk", "Zones/Zone1/R1_Z1_Table1" };
    for (const std::string& block : blocks) {
        engine::Object* point = W().FindByName(block + "/BuyPoint");
        ASSERT_NE(point, nullptr) << block;
        // The block is opened by walking to its buy point, as a player would, and the building
        // must be shown before the walk to the next one begins.
        ASSERT_TRUE(Person().WalkTo(point->Position(), 10.0)) << block;
        ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(block + "/Building"); })) << block;
    }
    std::vector<std::string> showings;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunUntil(5.0, [&] { return Person().IsShown(std::string(kLevelUp) + "/ClaimButton"); }))
            << "showing " << i + 1;
        showings.push_back(Person().TextOf(std::string(kLevelUp) + "/Level") + ": "
            + Person().TextOf(std::string(kLevelUp) + "/MoneyBox/Amount"));
        ASSERT_TRUE(Person().Tap(std::string(kLevelUp) + "/ClaimButton"));
        RunFor(0.1);
    }
    EXPECT_EQ(showings, (std::vector<std::string> { "3: 250", "4: 400" }));
    RunFor(2.0);
    EXPECT_FALSE(Person().IsShown(kLevelUp));
    // The save began with no coins, so the whole amount must be the two rewards, 250 + 400, plus
    // what customers paid meanwhile.
    EXPECT_EQ(Coins(), 650 + paid.Total());
}

// With no ticket the double depends on a rewarded ad. When none is available the tap changes
// nothing and the panel can be used again; once ads are available, the same button pays 2 times
// 250.
TEST_F(LevelRewards, WithoutATicketTheDoubleIsPaidByTheAdAndOnlyOnce)
{
    ASSERT_TRUE(OpenAtLevel(3));
    Game().SetSkipItAmount(0);
    Hud().ShowLevelUpPanel();
    ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown(kLevelUp); }));
    // Kept across both taps, so the 500 at the end also proves that the refused tap paid nothing
    // later on.
    const int before = Coins();

    sdk->GetAds().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Never());
    ASSERT_TRUE(Person().Tap(std::string(kLevelUp) + "/DoubleButton"));
    RunFor(1.0);
    EXPECT_TRUE(Person().IsShown(kLevelUp)) << "no ad: the panel stays";
    EXPECT_EQ(Coins(), before);

    sdk->GetAds().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Always());
    RunFor(1.0);
    ASSERT_TRUE(Person().Tap(std::string(kLevelUp) + "/DoubleButton"));
    // The panel closes only after the ad has run, so the test waits for that instead of a fixed
    // time.
    ASSERT_TRUE(RunUntil(10.0, [&] { return !Person().IsShown(kLevelUp); }));
    RunFor(1.0);
    EXPECT_EQ(Coins() - before, 500);
    EXPECT_GE(sdk->GetAds().ShowCount(engine::AdKind::Rewarded), 1);
}

// At level 4, the rows 1 to 4 offer a button in each tier and the rows 5 to 10 in none. Levels 9
// and 10 still get a row although the document lists no track rewards for them.
TEST_F(LevelRewards, RowsOfReachedLevelsOfferTheirRewardsAndHigherRowsNone)
{
    ASSERT_TRUE(OpenAtLevel(4));
    ASSERT_TRUE(OpenTrack());
    // Asserted rather than expected, because the rows are indexed below and a shorter list would
    // be read out of range.
    ASSERT_EQ(Track().BattlePassRows().size(), 10u);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const bool reached = level <= 4;
        EXPECT_EQ(Person().TextOf(Row(level) + "/LevelFrame/Level"), std::to_string(level));
        EXPECT_EQ(Person().IsShown(Row(level) + "/GetFree"), reached);
        EXPECT_EQ(Person().IsShown(Row(level) + "/GetManager"), reached);
        EXPECT_EQ(Person().IsShown(Row(level) + "/GetCeo"), reached);
    }
    EXPECT_EQ(Person().TextOf(Row(2) + "/FreeAmount"), "20");
    EXPECT_EQ(Person().TextOf(Row(2) + "/ManagerAmount"), "2");
    // Elements 1 and 2 are the rows of levels 2 and 3, whose manager rewards are 2 tickets and
    // skin 1.
    EXPECT_EQ(Track().BattlePassRows()[1].Get()->ManagerRewardType(), game::BattlePassRow::RewardType::Skipit);
    EXPECT_EQ(Track().BattlePassRows()[2].Get()->ManagerRewardType(), game::BattlePassRow::RewardType::Skin);
    EXPECT_EQ(Person().TextOf(Row(9) + "/FreeAmount"), "-") << "an empty reward keeps the template's cell";
    EXPECT_TRUE(Person().IsShown(std::string(kTrack) + "/FirstRewardPanel"));
    // The first-reward hint offers the free reward of level 1, which is 10 coins.
    EXPECT_EQ(Person().TextOf(std::string(kTrack) + "/FirstRewardPanel/Amount"), "10");
    EXPECT_EQ(Hud().CurrentBattlePassPanel(), &Track());
}

// A saved key names the restaurant, the level and the tier: IBPFRG for free, IBPMRG for manager
// and IBPCRG for CEO. It is set on the tap, while the amounts are checked after 2 s.
TEST_F(LevelRewards, EachRewardIsTakenOnceAndSavedForItsRestaurantAndLevel)
{
    ASSERT_TRUE(OpenAtLevel(2));
    Game().SetSkipItAmount(0);
    ASSERT_TRUE(OpenTrack());
    ASSERT_TRUE(Person().Tap(Row(2) + "/GetManager"));
    EXPECT_EQ(prefs->GetInt("Restaurant1_PL2_IBPMRG"), 1);
    EXPECT_EQ(prefs->GetInt("Restaurant2_PL2_IBPMRG"), 0);
    EXPECT_FALSE(Person().IsShown(Row(2) + "/GetManager"));
    EXPECT_TRUE(Person().IsShown(Row(2) + "/ManagerTaken"));
    RunFor(2.0);
    EXPECT_EQ(Game().SkipItAmount(), 2);

    const int before = Coins();
    ASSERT_TRUE(Person().Tap(Row(2) + "/GetCeo"));
    RunFor(2.0);
    EXPECT_EQ(Coins() - before, 200);
    // A press that reaches a taken or unreached reward some other way pays nothing.
    Track().BattlePassRows()[1].Get()->OnGetCeoButtonClicked();
    // Element 5 is level 6, above the player's level 2. Its button is hidden, so the handler is
    // called directly to show that it checks the level itself.
    Track().BattlePassRows()[5].Get()->OnGetFreeButtonClicked();
    RunFor(2.0);
    EXPECT_EQ(Coins() - before, 200);
    EXPECT_EQ(prefs->GetInt("Restaurant1_PL6_IBPFRG"), 0);
}

// Taking a skin saves it as unlocked and marks the reward as taken, but the selected skin stays 0,
// so the player keeps the current look.
TEST_F(LevelRewards, ASkinRewardIsOfferedAndOwnedButNotWorn)
{
    ASSERT_TRUE(OpenAtLevel(3));
    game::ShopManager& shop = *game::ShopManager::instance.Get();
    game::ShopItem none;
    game::ShopItem first;
    first.version = game::VersionName::Version4;
    first.image = "ring";
    // The reward names skin 1, which is element 1 of this list, so an empty item has to fill
    // element 0.
    shop.shopItems = { none, first };
    // The skins are derived from shopItems, so they are rebuilt after the list changes and before
    // the track is opened.
    shop.RebuildSkins();
    ASSERT_TRUE(OpenTrack());
    ASSERT_EQ(Track().BattlePassRows()[2].Get()->ManagerRewardType(), game::BattlePassRow::RewardType::Skin);
    ASSERT_TRUE(Person().Tap(Row(3) + "/GetManager"));
    EXPECT_EQ(prefs->GetInt("SkinVersion4IsUnlocked"), 1);
    EXPECT_EQ(prefs->GetInt("SkinVersion4IsActive"), 1);
    EXPECT_EQ(prefs->GetInt("SelectedSkin"), 0);
    EXPECT_EQ(prefs->GetInt("Restaurant1_PL3_IBPMRG"), 1);
}

// A reward that cannot be handed over must not be marked as taken: the key stays 0 and the button
// stays, so the player can try again later.
TEST_F(LevelRewards, ASkinTheShopDoesNotListStaysToBeTaken)
{
    ASSERT_TRUE(OpenAtLevel(3));
    game::ShopManager::instance.Get()->shopItems.clear();
    game::ShopManager::instance.Get()->RebuildSkins();
    ASSERT_TRUE(OpenTrack());
    ASSERT_TRUE(Person().Tap(Row(3) + "/GetManager"));
    EXPECT_EQ(prefs->GetInt("Restaurant1_PL3_IBPMRG"), 0);
    EXPECT_TRUE(Person().IsShown(Row(3) + "/GetManager"));
}

// At level 1 the request is dropped, not queued, so no popup turns up later. From level 2 the
// track opens, and closing it recomputes the badge from the saved keys.
TEST_F(LevelRewards, TheTrackOpensFromLevel2AndClosingRefreshesTheBadge)
{
    ASSERT_TRUE(OpenAtLevel(1));
    EXPECT_FALSE(OpenTrack()) << "level 1";
    EXPECT_TRUE(Hud().popupQ.empty());
    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenAtLevel(2));
    ASSERT_TRUE(OpenTrack());
    // Marks all six rewards of levels 1 and 2 as taken behind the open panel's back, so the badge
    // can only go out if closing reads the keys again.
    for (int level = 1; level <= 2; ++level) {
        prefs->SetInt("Restaurant1_PL" + std::to_string(level) + "_IBPFRG", 1);
        prefs->SetInt("Restaurant1_PL" + std::to_string(level) + "_IBPMRG", 1);
        prefs->SetInt("Restaurant1_PL" + std::to_string(level) + "_IBPCRG", 1);
    }
    ASSERT_TRUE(Person().Tap(std::string(kTrack) + "/Window/CloseButton"));
    RunFor(1.0);
    EXPECT_FALSE(Person().IsShown(kTrack));
    EXPECT_FALSE(Person().IsShown("HUD/RightButtons/BattlePassButton/BattlePassHint"));
    EXPECT_EQ(Hud().CurrentBattlePassPanel(), nullptr);
    std::vector<std::string> menus;
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
        if ((r.kind == engine::AnalyticsKind::MenuOpened || r.kind == engine::AnalyticsKind::MenuClosed)
            && r.name == "BattlePass")
            menus.push_back(r.kind == engine::AnalyticsKind::MenuOpened ? "opened" : "closed");
    }
    EXPECT_EQ(menus, (std::vector<std::string> { "opened", "closed" }));
}

// A player at level 3 of restaurant 1 taps the HUD's reward button, takes the first reward from the hint, a
// manager reward from its row, and closes the track.
TEST_F(LevelRewards, APlayerTakesRewardsFromTheTrackOfRestaurant1)
{
    // Starts with 5 coins, so the wallet shows a value that is not zero and the first reward of 10
    // brings it to 15.
    ASSERT_TRUE(OpenAtLevel(3, 5));
    ASSERT_TRUE(Person().IsShown("HUD/RightButtons/BattlePassButton/BattlePassHint"));
    ASSERT_TRUE(Person().Tap("HUD/RightButtons/BattlePassButton"));
    RunFor(0.5);
    ASSERT_TRUE(Person().IsShown(kTrack));
    EXPECT_EQ(Person().TextOf(std::string(kTrack) + "/Wallet/MoneyAmount"), "5");

    ASSERT_TRUE(Person().Tap(std::string(kTrack) + "/FirstRewardPanel/GetButton"));
    RunFor(2.0);
    EXPECT_FALSE(Person().IsShown(std::string(kTrack) + "/FirstRewardPanel"));
    EXPECT_TRUE(Person().IsShown(Row(1) + "/FreeTaken"));
    EXPECT_EQ(Person().TextOf(std::string(kTrack) + "/Wallet/MoneyAmount"), "15");

    ASSERT_TRUE(Person().Tap(Row(2) + "/GetManager"));
    RunFor(2.0);
    EXPECT_EQ(Person().TextOf(std::string(kTrack) + "/Wallet/SkipitAmount"), "2");
    ASSERT_TRUE(Person().Tap(std::string(kTrack) + "/Window/CloseButton"));
    RunFor(1.0);
    EXPECT_FALSE(Person().IsShown(kTrack));
    // Three reached levels with three tiers make nine rewards; two are taken, so seven remain and
    // the hint stays on.
    EXPECT_TRUE(Person().IsShown("HUD/RightButtons/BattlePassButton/BattlePassHint")) << "rewards are left";
    EXPECT_EQ(Person().TextOf(kCoins), "15");

    // Reopened, the taken rewards stay taken.
    ASSERT_TRUE(Person().Tap("HUD/RightButtons/BattlePassButton"));
    RunFor(0.5);
    EXPECT_FALSE(Person().IsShown(std::string(kTrack) + "/FirstRewardPanel"));
    EXPECT_FALSE(Person().IsShown(Row(1) + "/GetFree"));
    EXPECT_FALSE(Person().IsShown(Row(2) + "/GetManager"));
    EXPECT_TRUE(Person().IsShown(Row(3) + "/GetFree"));
}

} // namespace
