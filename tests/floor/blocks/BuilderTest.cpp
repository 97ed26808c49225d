/*
 * Puts the player on buy points and lets time run, so that payments happen frame by frame as in
 * play, then checks the remaining cost, the wallet and the saved values. A test gives the wallet
 * its coins, gems or tickets after End and before StepOn, since payment begins once the player
 * stands there. The first fixture records how a cost falls; the one derived from it adds the ad
 * manager that ticket and video purchases use. Remote values and saved kinds are set before End,
 * so that the buy points start with them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "engine/input/Joystick.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "tests/support/BlocksTestWorld.h"

// Paying into buy points: the steps, the wallet, what is saved and when, and the ad and ticket kinds.
namespace {

using floor_tests::BlocksTest;
using game::Block;
using game::Builder;

class BuyPoints : public BlocksTest {
protected:
    // Every change of the buy point's remaining cost from now on.
    std::vector<int>& RecordCosts(const Builder& point)
    {
        // The list starts with the present cost, so an expected sequence opens with the full price
        // or the saved remainder.
        costs.assign(1, point.CurrentCost());
        // Ref takes a non-const Builder, hence the cast; the hook only reads. It checks the
        // reference for null, so frames after the buy point is gone add nothing.
        engine::Ref<Builder> ref(const_cast<Builder*>(&point));
        // The cost is sampled once at the end of a frame, and equal values in a row are kept once.
        // Two steps within one frame would show up as a single change.
        W().AddHook(engine::FramePhase::End, [this, ref] {
            const Builder* p = ref.Get();
            if (p != nullptr && (costs.empty() || costs.back() != p->CurrentCost()))
                costs.push_back(p->CurrentCost());
        });
        // This is the fixture's own list, not a copy: it goes on growing while frames run, and the
        // next call to RecordCosts starts it over.
        return costs;
    }
    static std::string CostLabel(const Builder& point) { return point.costText.Get()->text; }
    // The filled part of the ring is the share already paid: 35 of 100 gives 0.35.
    static float Ring(const Builder& point) { return point.borderFill.Get()->FillAmount(); }

    std::vector<int> costs;
};

struct StepCase {
    const char* name;
    int cost;
    int wallet;
    double priceFactor;
    std::vector<int> costs; // The remaining cost after each step, from the full price on.
    int finalWallet;
    bool isBought;
};

TEST_F(BuyPoints, CoinsMoveInFixedStepsUntilTheBlockIsBought)
{
    // A step is a tenth of the cost, rounded down, and at least 1. For 95 that is 9: ten steps
    // leave 5, which the last step pays. For 7 a tenth would be 0, so single coins move. With 35
    // coins against 100 the fourth step pays the 5 that are left. A price of 1001 times 1.5 is cut
    // to 1501, paid in ten steps of 150 and a last one of 1.
    const StepCase cases[] = {
        { "a tenth per step, the rest last", 95, 1000, 1.0, { 95, 86, 77, 68, 59, 50, 41, 32, 23, 14, 5, 0 }, 905, true },
        { "below ten, one by one", 7, 100, 1.0, { 7, 6, 5, 4, 3, 2, 1, 0 }, 93, true },
        { "a short wallet pays what it holds", 100, 35, 1.0, { 100, 90, 80, 70, 65 }, 0, false },
        { "the remote price factor", 1001, 2000, 1.5,
            { 1501, 1351, 1201, 1051, 901, 751, 601, 451, 301, 151, 1, 0 }, 499, true },
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(Store::Fresh);
        remote->SetValue("F_TABLES_COST_MULTIPLIER", c.priceFactor);
        Begin(1);
        Block& table = AddBlock({ .name = "Step table", .cost = c.cost, .visibleFromScratch = true });
        End();
        GiveCoins(c.wallet);
        // Recording has to begin before the player steps on, or the full price would be missing
        // from the front of the list.
        std::vector<int>& seen = RecordCosts(PointOf(table));
        StepOn(table);
        RunFor(2.0);
        EXPECT_EQ(seen, c.costs);
        EXPECT_EQ(static_cast<int>(Hub().coinAmount), c.finalWallet);
        EXPECT_EQ(table.IsBuildingUnlocked(), c.isBought);
        EXPECT_EQ(prefs->GetInt("CoinAmount", -1), c.finalWallet) << "the wallet is saved as it is spent";
        // The remainder is saved for unfinished purchases too: the short wallet leaves 65 in the
        // store.
        EXPECT_EQ(prefs->GetInt("Step table_Builder_Cost", -1), c.costs.back());
        EXPECT_EQ(Shown(table), c.isBought ? "building" : "buy point");
    }
}

TEST_F(BuyPoints, ComingBackResumesFromTheSavedRemainderWithANewStep)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Resume table", .cost = 100, .visibleFromScratch = true });
    End();
    // The wallet runs dry at 35 of 100, which leaves a remainder of 65 without the player having
    // to leave in mid payment.
    GiveCoins(35);
    StepOn(table);
    RunFor(1.0);
    StepOff();
    RunFor(0.1);
    EXPECT_EQ(PointOf(table).CurrentCost(), 65);
    EXPECT_EQ(CostLabel(PointOf(table)), "65");
    EXPECT_FLOAT_EQ(Ring(PointOf(table)), 0.35f);

    GiveCoins(100);
    std::vector<int>& seen = RecordCosts(PointOf(table));
    StepOn(table);
    RunFor(1.0);
    // The step is worked out again from the remainder when the player returns; the 10 of the first
    // visit is not kept. Ten steps of 6 take 65 down to 5.
    const std::vector<int> expected { 65, 59, 53, 47, 41, 35, 29, 23, 17, 11, 5, 0 };
    EXPECT_EQ(seen, expected) << "steps of 6 (a tenth of 65), then the last 5";
    EXPECT_EQ(static_cast<int>(Hub().coinAmount), 35);
}

TEST_F(BuyPoints, AFingerOnTheJoystickHoldsThePayment)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Held table", .cost = 50, .visibleFromScratch = true });
    engine::Object& stick = W().CreateObject("Joystick");
    stick.AddComponent<engine::UIRect>();
    engine::Joystick& joystick = stick.AddComponent<engine::Joystick>();
    // Keeps the player in place, so only the finger being down can stop the payment.
    joystick.deadZone = 1000.0f; // The finger rests without steering the player off the buy point.
    End();
    Hub().Joystick = engine::Ref<engine::Joystick>(joystick);
    GiveCoins(100);
    joystick.OnPointerDown({});
    StepOn(table);
    RunFor(1.0);
    EXPECT_EQ(PointOf(table).CurrentCost(), 50) << "nothing moves while the finger is down";
    joystick.OnPointerUp({});
    // Long enough for one step, which is 5 for a price of 50.
    RunFor(0.05);
    EXPECT_EQ(PointOf(table).CurrentCost(), 45) << "lifting it starts the steps within 0.05 s";
}

// A kill in the middle of a purchase: whatever the wallet lost is in the buy point, after a restart as before it.
TEST_F(BuyPoints, AKillMidPurchaseKeepsEveryPaidCoin)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Kill table", .cost = 200, .visibleFromScratch = true });
    End();
    GiveCoins(150);
    // Puts the full 150 in the store before anything is paid, so the sum checked below has a known
    // start.
    Hub().SaveCoinAmount();
    StepOn(table);
    // Stops between steps, with both the price and the wallet only partly used.
    RunFor(0.22);
    const int walletNow = static_cast<int>(Hub().coinAmount);
    const int costNow = PointOf(table).CurrentCost();
    // Without this check the test would also pass if nothing had been paid at all.
    ASSERT_LT(walletNow, 150) << "some coins were paid in";
    // Saved wallet plus saved payment must stay at 150. After two steps of 20, for example, that
    // is 110 + (200 - 160). Saving one without the other would lose coins or create them.
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1) + (200 - prefs->GetInt("Kill table_Builder_Cost", -1)), 150);

    Restart();
    Begin(1);
    Block& again = AddBlock({ .name = "Kill table", .cost = 200, .visibleFromScratch = true });
    End();
    EXPECT_EQ(static_cast<int>(Hub().coinAmount), walletNow);
    EXPECT_EQ(PointOf(again).CurrentCost(), costNow);
    EXPECT_EQ(CostLabel(PointOf(again)), std::to_string(costNow));
}

TEST_F(BuyPoints, PauseAndQuitSaveTheRemainingCost)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Pause table", .cost = 80, .visibleFromScratch = true });
    End();
    GiveCoins(1000);
    StepOn(table);
    RunFor(0.12);
    prefs->SetInt("Pause table_Builder_Cost", 80); // As if the last step had not reached the store.
    // No frames are run between overwriting the key and the check, so it is the pause that has to
    // write the real remainder back.
    W().SetPaused(true);
    EXPECT_EQ(prefs->GetInt("Pause table_Builder_Cost", -1), PointOf(table).CurrentCost());
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), static_cast<int>(Hub().coinAmount));
}

TEST_F(BuyPoints, AGemBuyPointSavesTheGemWallet)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Gem table", .cost = 30, .visibleFromScratch = true });
    // The currency is set before End; the coins given below are there to show that they are left
    // alone.
    PointOf(table).currency = game::CurrencyType::Gem;
    End();
    Hub().SetGemAmount(40);
    GiveCoins(500);
    StepOn(table);
    RunFor(2.0);
    EXPECT_TRUE(table.IsBuildingUnlocked());
    EXPECT_EQ(Hub().gemAmount, 10);
    EXPECT_EQ(prefs->GetInt("GemAmount", -1), 10);
    EXPECT_EQ(static_cast<int>(Hub().coinAmount), 500) << "coins are not touched";

    // Reads the gems back from the store, not from the hub that spent them.
    Restart();
    Begin(1);
    AddBlock({ .name = "Gem table", .cost = 30 });
    End();
    EXPECT_EQ(Hub().gemAmount, 10);
}

TEST_F(BuyPoints, AFreeBuyPointShowsAFullRingAndOpensOnTheFirstStep)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Free table", .cost = 0, .visibleFromScratch = true });
    End();
    // With a price of 0 there is no paid share to work out, so a full ring is the rule for this
    // case.
    EXPECT_FLOAT_EQ(Ring(PointOf(table)), 1.0f);
    EXPECT_EQ(CostLabel(PointOf(table)), "0");
    StepOn(table);
    RunFor(0.1);
    EXPECT_TRUE(table.IsBuildingUnlocked());
}

class AdBuyPoints : public BuyPoints {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it provides the world that the ad manager is created
        // in.
        BuyPoints::SetUp();
        W().CreateObject("Ads").AddComponent<game::AdManager>();
    }
};

TEST_F(AdBuyPoints, ATicketOpensTheBlockAfterTheRingFills)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Ticket table", .visibleFromScratch = true });
    PointOf(table).openWithAd = true;
    End();
    Hub().SetSkipItAmount(2);
    StepOn(table);
    // The two runs stop at 0.9 s and 1.1 s, on either side of the one second the ring needs.
    RunFor(0.9);
    EXPECT_FALSE(table.IsBuildingUnlocked()) << "the ring takes a second";
    RunFor(0.2);
    EXPECT_TRUE(table.IsBuildingUnlocked());
    EXPECT_EQ(Hub().skipItAmount, 1);
    EXPECT_EQ(prefs->GetInt("SkipItAM", -1), 1);
    // A ticket takes the place of the video, so none may have been shown.
    EXPECT_EQ(sdk->GetAds().ShowCount(engine::AdKind::Rewarded), 0);
}

TEST_F(AdBuyPoints, WithoutTicketsARewardedVideoPaysForTheBlock)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Video table", .visibleFromScratch = true });
    PointOf(table).openWithAd = true;
    End();
    RunFor(1.0); // Let the stand-in SDK load its ads.
    StepOn(table);
    RunFor(1.2);
    // After 1.2 s the ring is full and the video has started, but the block opens only when the
    // video ends, hence the long wait below.
    EXPECT_EQ(sdk->GetAds().ShowCount(engine::AdKind::Rewarded), 1);
    RunUntil(40.0, [&] { return table.IsBuildingUnlocked(); });
    EXPECT_TRUE(table.IsBuildingUnlocked());
    // The wallet was empty throughout, so coins cannot have paid for the block.
    EXPECT_EQ(Hub().coinAmount, 0.0f);
}

TEST_F(AdBuyPoints, LeavingEmptiesTheRingAndBuysNothing)
{
    Begin(1);
    Block& table = AddBlock({ .name = "Left table", .visibleFromScratch = true });
    PointOf(table).openWithAd = true;
    End();
    Hub().SetSkipItAmount(1);
    StepOn(table);
    // Half the filling time: the ring has visibly moved, but nothing has been spent yet.
    RunFor(0.5);
    EXPECT_GT(Ring(PointOf(table)), 0.3f);
    StepOff();
    RunFor(1.5);
    EXPECT_FLOAT_EQ(Ring(PointOf(table)), 0.0f);
    EXPECT_FALSE(table.IsBuildingUnlocked());
    EXPECT_EQ(Hub().skipItAmount, 1);
}

TEST_F(BuyPoints, ALockedBuyPointCannotBeSteppedOn)
{
    remote->SetValue("B_LIMITED_UNLOCKS_ENABLED", true);
    Begin(1);
    Block& table = AddBlock({ .name = "Locked table", .cost = 10, .visibleFromScratch = true });
    // Saved before End so that the buy point finds its kind when it starts; 2 is the locked kind.
    prefs->SetInt("Locked table_Builder_Type", 2);
    End();
    EXPECT_TRUE(PointOf(table).IsLocked());
    // Ten times the price, so a lack of coins cannot be the reason why nothing is bought.
    GiveCoins(100);
    StepOn(table);
    RunFor(1.0);
    EXPECT_FALSE(table.IsBuildingUnlocked());
    EXPECT_EQ(static_cast<int>(Hub().coinAmount), 100);
}

TEST_F(BuyPoints, WithLimitedBuildersAnUntypedBuyPointStartsAsMoney)
{
    remote->SetValue("B_LIMITED_UNLOCKS_ENABLED", true);
    Begin(1);
    Block& table = AddBlock({ .name = "Untyped table", .visibleFromScratch = true });
    // The scene asks for an ad point, but with no saved kind the limited mode overrides that with
    // money and saves it as 0.
    PointOf(table).openWithAd = true;
    End();
    EXPECT_FALSE(PointOf(table).openWithAd);
    EXPECT_EQ(prefs->GetInt("Untyped table_Builder_Type", -1), 0);
}

} // namespace
