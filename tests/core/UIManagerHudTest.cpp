/*
 * Checks how the HUD opens its panels and keeps its badges, level bar and small widgets up to
 * date. An opener can activate a panel, append a record to popupQ, or do both; the record says
 * whether the panel is already shown and whether the player is held. Other tests cover work that
 * depends on time: delayed openers, and a tick once per second that refreshes badges and counts
 * towards the rate-us prompts. Panels and images are wired into the HUD by hand, before its first
 * step where the start has to see them. Remote values and saved progress decide which branch runs.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cleaning/CleanZoneInstantlyPanel.h"
#include "cleaning/DirtyZone.h"
#include "core/RemoteConfigManager.h"
#include "core/RewardedISPanel.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "live/rewards/BattlePassPanel.h"
#include "live/rewards/LevelUpPanel.h"
#include "live/services/RateUsManager.h"
#include "live/shop/ShopPopup.h"
#include "live/shop/SkinOfferPanel.h"
#include "tests/core/HudTestSupport.h"
#include "upgrades/CleanersUpgradeManager.h"
#include "upgrades/FreeRewardPanel.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradePanel.h"

namespace {

using game::RestaurantName;
using game::UIManager;

// A lookup key, so it must stay letter for letter what the tuning asks for; with any other
// spelling the tests that need level system V2 would run with it off.
constexpr const char* kLevelSystemV2 = "B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION";

// Adds what the panel tests share: switching on level system V2 and reading back the design events
// that were sent.
class HudPanels : public hud_tests::HudTest {
protected:
    // Tuning with level system V2 and a level table for restaurant 1, before the HUD starts.
    void UseLevelSystemV2(int playerLevel)
    {
        // The remote values go in before the tuning object exists, so they are there whenever its
        // start reads them. The step below runs that start.
        remote->SetValue(kLevelSystemV2, true);
        remote->SetValue("S_LEVEL_SYSTEM_JSON", R"({"rest1": {"required_xp": [0, 10, 20, 30]}})");
        W().CreateObject("RemoteConfigManager").AddComponent<game::RemoteConfigManager>();
        W().Step();
        Saves().SetPlayerLevel(playerLevel);
    }
    std::vector<std::string> DesignEvents()
    {
        // The names are copied in the order they were sent, so the list can be compared as a whole
        // and does not change when the records are cleared later.
        std::vector<std::string> names;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::Design)
                names.emplace_back(r.name);
        }
        return names;
    }
    static bool Shown(const engine::Ref<engine::Image>& image)
    {
        return image.Get() != nullptr && image.Get()->GetObject().ActiveSelf();
    }
};

// Every opener either shows its panel and queues it as shown, queues it for the queue to open, or only shows or
// hides it; the record says whether the player is held.
TEST_F(HudPanels, EachOpenerQueuesItsPanelAsTheTableSays)
{
    struct Case {
        const char* name;
        // Puts the fresh panel into the HUD field that the opener under test reads, and adds the
        // component where that field is typed.
        void (*set)(UIManager& hud, engine::Object& panel);
        void (*open)(UIManager& hud);
        bool activeAfter;
        // When this is false the two flags below are not checked, because there is no new record
        // to compare them with.
        bool queued;
        bool isShown;
        bool stops;
    };
    // The four flags of a row are activeAfter, queued, isShown and stops. "true, true, true, true"
    // is a panel opened on the spot that holds the player. "false, true, false, true" is one that
    // stays hidden and waits in the queue, and "true, false, false, false" one that is shown
    // without any record.
    const Case cases[] = {
        { "ShowShop",
            [](UIManager& h, engine::Object& p) {
                h.shopPopup = engine::Ref<game::ShopPopup>(p.AddComponent<game::ShopPopup>());
            },
            [](UIManager& h) { h.ShowShop(); }, true, true, true, true },
        { "ShowUpgradePopup", [](UIManager& h, engine::Object& p) { h.upgradePanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowUpgradePopup(); }, true, true, true, true },
        { "HideUpgradePopup",
            [](UIManager& h, engine::Object& p) {
                h.upgradePanel = engine::Ref<engine::Object>(p);
                // Shown first, so the expected inactive state proves that the call hid it; a panel
                // that started hidden would pass even if nothing happened.
                p.SetActive(true);
            },
            [](UIManager& h) { h.HideUpgradePopup(); }, false, false, false, false },
        { "ShowQuestPanel", [](UIManager& h, engine::Object& p) { h.questPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowQuestPanel(); }, true, true, true, true },
        { "OpenMap true opens the 3D map by default",
            [](UIManager& h, engine::Object& p) { h.map3DPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.OpenMap(true); }, true, true, true, true },
        { "OpenMap false still queues a shown record",
            [](UIManager& h, engine::Object& p) {
                h.map3DPanel = engine::Ref<engine::Object>(p);
                // Starts open. The call hides the map and still adds a record marked as shown, so
                // here the record and the panel's real state differ.
                p.SetActive(true);
            },
            [](UIManager& h) { h.OpenMap(false); }, false, true, true, true },
        { "OnSettingsButtonClicked",
            [](UIManager& h, engine::Object& p) { h.settingsPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.OnSettingsButtonClicked(); }, true, true, true, true },
        { "OpenAreaCompleteRewardPanel",
            [](UIManager& h, engine::Object& p) {
                // The panel stays inactive although the opener gives it an amount; it gets a
                // record with isShown false and is left for the queue to open.
                h.freeRewardPanel = engine::Ref<game::FreeRewardPanel>(p.AddComponent<game::FreeRewardPanel>());
            },
            [](UIManager& h) { h.OpenAreaCompleteRewardPanel(500); }, false, true, false, true },
        { "ShowNightClubPanel",
            [](UIManager& h, engine::Object& p) { h.nightClubPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowNightClubPanel(); }, true, false, false, false },
        { "OnAllSceneButtonClicked",
            [](UIManager& h, engine::Object& p) { h.allScenesPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.OnAllSceneButtonClicked(); }, true, false, false, false },
        { "ShowDebugPanel", [](UIManager& h, engine::Object& p) { h.denugPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowDebugPanel(); }, true, false, false, false },
        { "ShowDayFinishPanel",
            [](UIManager& h, engine::Object& p) { h.dayFinishPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowDayFinishPanel(); }, false, true, false, true },
        { "ShowNightInstantCleanPanel",
            [](UIManager& h, engine::Object& p) { h.nightInstantCleanPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowNightInstantCleanPanel(); }, false, true, false, true },
        { "ShowDayStartPanel",
            [](UIManager& h, engine::Object& p) { h.dayStartPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowDayStartPanel(); }, false, true, false, true },
        { "ShowOfflineEarningPanel",
            [](UIManager& h, engine::Object& p) { h.offlineEarningPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowOfflineEarningPanel(); }, false, true, false, true },
        { "ShowCleanBotPanel",
            [](UIManager& h, engine::Object& p) { h.cleanBotPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowCleanBotPanel(); }, false, true, false, true },
        { "ShowDeliveryCustomerPanel true does not hold the player",
            [](UIManager& h, engine::Object& p) { h.deliveryCustomerPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowDeliveryCustomerPanel(true); }, true, true, true, false },
        { "ShowDeliveryCustomerPanel false only hides",
            [](UIManager& h, engine::Object& p) {
                h.deliveryCustomerPanel = engine::Ref<engine::Object>(p);
                // Open beforehand for the same reason as the upgrade panel; unlike OpenMap(false),
                // this hiding call leaves the queue alone.
                p.SetActive(true);
            },
            [](UIManager& h) { h.ShowDeliveryCustomerPanel(false); }, false, false, false, false },
        { "ShowDeliveryTimeSkipPanel",
            [](UIManager& h, engine::Object& p) { h.skipDeliveryTimePanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowDeliveryTimeSkipPanel(); }, true, true, true, true },
        { "ShowEndlessPanel",
            [](UIManager& h, engine::Object& p) { h.endlessRewardPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowEndlessPanel(); }, true, true, true, true },
        { "ShowRewardedIsPanel",
            [](UIManager& h, engine::Object& p) {
                h.rewardedISPanel = engine::Ref<game::RewardedISPanel>(p.AddComponent<game::RewardedISPanel>());
            },
            [](UIManager& h) { h.ShowRewardedIsPanel(); }, true, true, true, true },
        { "ShowHalloweenIntroPanel",
            [](UIManager& h, engine::Object& p) { h.halloweenIntroPanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowHalloweenIntroPanel(); }, false, true, false, true },
        { "ShowHalloweenScorePanel",
            [](UIManager& h, engine::Object& p) { h.halloweenScorePanel = engine::Ref<engine::Object>(p); },
            [](UIManager& h) { h.ShowHalloweenScorePanel(); }, true, true, true, true },
    };
    StartedHud();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each row, hidden unless the row shows it, so one opener's result cannot
        // pass for another's.
        engine::Object& panel = MakePanel(c.name);
        c.set(Hud(), panel);
        // Records of earlier rows stay in the queue because no frame runs between the rows. The
        // test therefore looks at growth, not at a total.
        const size_t before = Hud().popupQ.size();
        c.open(Hud());
        EXPECT_EQ(panel.ActiveSelf(), c.activeAfter);
        // Has to stop the test when it fails: the code below reads back(), which is undefined on
        // an empty queue and would otherwise be an older row's record.
        ASSERT_EQ(Hud().popupQ.size(), before + (c.queued ? 1 : 0));
        // Without a new record, back() would still be the one of an earlier row.
        if (!c.queued)
            continue;
        const game::Popup& record = Hud().popupQ.back();
        EXPECT_EQ(record.gameObject.Get(), &panel);
        EXPECT_EQ(record.isShown, c.isShown);
        EXPECT_EQ(record.stopPlayerMovement, c.stops);
    }
}

TEST_F(HudPanels, OpenersHandTheirPanelWhatItShows)
{
    StartedHud();
    engine::Object& reward = MakePanel("FreeRewardPanel");
    Hud().freeRewardPanel = engine::Ref<game::FreeRewardPanel>(reward.AddComponent<game::FreeRewardPanel>());
    // The amount must reach the panel during the call, because the panel itself is only queued at
    // this point and opens later.
    Hud().OpenAreaCompleteRewardPanel(750);
    EXPECT_EQ(Hud().freeRewardPanel.Get()->RewardAmount, 750);

    engine::Object& clean = MakePanel("DirtyZoneInstantCleanPanel");
    Hud().dirtyZoneInstantCleanPanel
        = engine::Ref<game::CleanZoneInstantlyPanel>(clean.AddComponent<game::CleanZoneInstantlyPanel>());
    game::DirtyZone& zone = W().CreateObject("DirtyZone1").AddComponent<game::DirtyZone>();
    // The zone is passed by pointer and the panel must end up referring to that same object, which
    // the address comparison checks.
    Hud().ShowDirtyZoneInstantCleanPanel(&zone);
    EXPECT_EQ(Hud().dirtyZoneInstantCleanPanel.Get()->dirtyZone.Get(), &zone);
    EXPECT_EQ(Hud().popupQ.back().gameObject.Get(), &clean);

    engine::Object& gift = MakePanel("RewardedISPanel");
    Hud().rewardedISPanel = engine::Ref<game::RewardedISPanel>(gift.AddComponent<game::RewardedISPanel>());
    Hud().ShowRewardedIsPanel();
    // Compared with the tuning's own getter instead of a fixed number, so the check still holds
    // after the amount is retuned.
    EXPECT_EQ(Hud().rewardedISPanel.Get()->rewardAmount, game::RemoteConfigManager::RewardedIS());
}

TEST_F(HudPanels, OpenersWithoutTheirPanelQueueNothing)
{
    StartedHud();
    // None of these panel fields has been set. The calls must return without a record: one that
    // refers to no panel would take a place in the queue with nothing to show.
    Hud().ShowOfflineEarningPanel();
    Hud().ShowShop();
    Hud().OpenMap(true);
    Hud().ShowRewardedIsPanel();
    EXPECT_TRUE(Hud().popupQ.empty());
}

TEST_F(HudPanels, TheDeliveryPanelShownTwiceHoldsTwoPlaces)
{
    StartedHud();
    engine::Object& panel = MakePanel("DeliveryCustomerPanel");
    Hud().deliveryCustomerPanel = engine::Ref<engine::Object>(panel);
    Hud().ShowDeliveryCustomerPanel(true);
    // The second call does not look for an existing record of the same panel. Code that removes
    // records has to expect the same panel twice.
    Hud().ShowDeliveryCustomerPanel(true);
    EXPECT_EQ(Hud().popupQ.size(), 2u);
}

TEST_F(HudPanels, DelayedOpenersQueueTheirPanelLater)
{
    StartedHud();
    engine::Object& skin = MakePanel("SkinOfferPanel");
    Hud().skinOfferPanel = engine::Ref<game::SkinOfferPanel>(skin.AddComponent<game::SkinOfferPanel>());
    engine::Object& levelUp = MakePanel("LevelUpPanel");
    Hud().levelUpPanel = engine::Ref<game::LevelUpPanel>(levelUp.AddComponent<game::LevelUpPanel>());
    engine::Object& hint = MakePanel("BattlePassHint");
    Hud().battlePassHint = engine::Ref<engine::Image>(hint.AddComponent<engine::Image>());

    // Both delayed openers start in the same frame, so the times below count for both: the skin
    // offer is due after 1 s, the level-up panel after 2 s.
    Hud().ShowRestaurant3SkinOffer();
    // This flag is checked right after the call, before the delay has passed.
    EXPECT_TRUE(Hud().skinOfferPanel.Get()->isTutorialOffer == false);
    Hud().ShowLevelUpPanel();
    RunFor(0.99);
    EXPECT_TRUE(Hud().popupQ.empty());
    // Brings the time to 1.01 s. With the check at 0.99 s this pins the skin offer to within 0.01
    // s of its 1 s delay.
    RunFor(0.02);
    ASSERT_EQ(Hud().popupQ.size(), 1u) << "the skin offer after 1 s";
    EXPECT_EQ(Hud().popupQ.back().gameObject.Get(), &skin);
    EXPECT_FALSE(Hud().popupQ.back().isShown);
    // Now at 1.98 s, just before the second delay ends: still one record, and the badge is still
    // off.
    RunFor(0.97);
    EXPECT_EQ(Hud().popupQ.size(), 1u);
    EXPECT_FALSE(hint.ActiveSelf());
    // Reaches 2.00 s, where the panel is queued and the badge is switched on together.
    RunFor(0.02);
    ASSERT_EQ(Hud().popupQ.size(), 2u) << "the level-up panel after 2 s";
    EXPECT_EQ(Hud().popupQ.back().gameObject.Get(), &levelUp);
    EXPECT_TRUE(hint.ActiveSelf()) << "the reward-track badge comes on with it";
}

TEST_F(HudPanels, TheRewardTrackOpensOnlyPastLevelOneWhereLevelSystemV2Applies)
{
    StartedHud();
    engine::Object& track = MakePanel("BattlePassPopup");
    Hud().battlePassPopup = engine::Ref<game::BattlePassPanel>(track.AddComponent<game::BattlePassPanel>());
    // Level 3 would be high enough, so the empty queue below can only come from level system V2
    // being off.
    Saves().SetPlayerLevel(3);
    Hud().ShowBattlePassPanel();
    EXPECT_TRUE(Hud().popupQ.empty()) << "level system V2 is off";

    // Turns V2 on but sets level 1, which leaves the level as the one condition that fails.
    UseLevelSystemV2(1);
    Hud().ShowBattlePassPanel();
    EXPECT_TRUE(Hud().popupQ.empty()) << "level 1";
    // Only the level changes here, from 1 to 2, and the same call now opens the panel.
    Saves().SetPlayerLevel(2);
    Hud().ShowBattlePassPanel();
    EXPECT_EQ(Hud().popupQ.size(), 1u);
    EXPECT_TRUE(track.ActiveSelf());
}

TEST_F(HudPanels, TheRewardTrackBadgeShowsWhileAReachedLevelHasARewardLeft)
{
    UseLevelSystemV2(3);
    // MakeHud creates the HUD without starting it, which leaves room to wire the badge before the
    // step below runs the start.
    MakeHud();
    engine::Object& hint = W().CreateObject("BattlePassHint");
    Hud().battlePassHint = engine::Ref<engine::Image>(hint.AddComponent<engine::Image>());
    // Hidden first, so that finding it active after the step proves the start switched it on.
    hint.SetActive(false);
    W().Step();
    EXPECT_TRUE(hint.ActiveSelf()) << "the HUD's start checks it";
    // Three levels with three rewards each make nine. The loop claims eight and leaves out the CEO
    // reward of level 2, a level below the current one, so looking only at the newest level would
    // miss it.
    for (int level = 1; level <= 3; ++level) {
        Saves().SetBattlePassFreeRewardGot(level);
        Saves().SetBattlePassManagerRewardGot(level);
        if (level != 2)
            Saves().SetBattlePassCeoRewardGot(level);
    }
    Hud().CheckBattlePassHint();
    EXPECT_TRUE(hint.ActiveSelf()) << "level 2's CEO reward is left";
    // Claims the ninth and last reward. The badge changes at the next check, not through the save
    // itself.
    Saves().SetBattlePassCeoRewardGot(2);
    Hud().CheckBattlePassHint();
    EXPECT_FALSE(hint.ActiveSelf());
}

TEST_F(HudPanels, ButtonGroupsReportThemselvesAvailableOncePerInstall)
{
    StartedHud();
    engine::Object& left = MakePanel("LeftButtons", true);
    engine::Object& map = MakePanel("MapButton", true);
    Hud().leftButtons = engine::Ref<engine::Object>(left);
    Hud().mapButton = engine::Ref<engine::Object>(map);
    // Drops whatever the HUD's start has reported, so the list below holds only events of the two
    // calls that follow.
    sdk->GetAnalytics().ClearRecords();
    Hud().ShowFirstUIButtons(false);
    Hud().ShowSecondUIButtons(false);
    EXPECT_FALSE(left.ActiveSelf());
    EXPECT_FALSE(map.ActiveSelf());
    // The two calls send three events between them, and the comparison also fixes their order.
    EXPECT_EQ(DesignEvents(), (std::vector<std::string> { "upgrades", "map", "skins" }))
        << "sent at the first call, even one that hides the buttons";
    Hud().ShowFirstUIButtons(true);
    Hud().ShowSecondUIButtons(true);
    EXPECT_TRUE(left.ActiveSelf());
    EXPECT_EQ(DesignEvents().size(), 3u) << "not sent again";
    // The saved flags are what keeps the events from being sent again, so they must be set by the
    // time the groups have been shown.
    EXPECT_TRUE(Saves().IsUpgradesAvailableLogged());
    EXPECT_TRUE(Saves().IsMapAvailableLogged());
    EXPECT_TRUE(Saves().IsSkinsAvailableLogged());
}

// The bar fills towards the star share 1 s after the call, over 0.5 s.
struct LevelBarCase {
    const char* name;
    bool levelSystemV2;
    int stars;
    // Counts only with level system V2. Without it the bar divides by the restaurant's maximum,
    // 200 in the first row, and the 0 given there has no effect.
    int nextRequiredStars;
    float fill;
    const char* text;
};

// Prints the case name in failure messages, as a struct without a printer would appear as bytes.
void PrintTo(const LevelBarCase& c, std::ostream* os)
{
    *os << c.name;
}

class LevelBar : public HudPanels, public ::testing::WithParamInterface<LevelBarCase> { };

TEST_P(LevelBar, FillsTowardsTheStarShareAndNeverDividesByZero)
{
    const LevelBarCase& c = GetParam();
    // Has to come before StartedHud, so that the HUD already finds V2 in force when it starts.
    if (c.levelSystemV2)
        UseLevelSystemV2(2);
    StartedHud();
    // Both halves of the fraction are in place before the update: the saved stars are the
    // numerator, and the hub's required stars the denominator under V2.
    Saves().SetRestaurantCurrentProgress(RestaurantName::Restaurant1, c.stars);
    Hub().nextRequiredStars = c.nextRequiredStars;
    Hud().UpdateLevelProgress();
    // The text is written during the call; only the fill of the bar waits and then moves.
    EXPECT_EQ(UIManager::GetLabel(Hud().levelProgressText), c.text);
    RunFor(0.99);
    EXPECT_FLOAT_EQ(Hud().levelProgressImage.Get()->FillAmount(), 0.0f) << "the fill waits 1 s";
    // 0.99 + 0.52 = 1.51 s, just past the 1 s wait and the 0.5 s fill, so the bar must have
    // reached its final value.
    RunFor(0.52);
    EXPECT_FLOAT_EQ(Hud().levelProgressImage.Get()->FillAmount(), c.fill);
    if (c.levelSystemV2) {
        EXPECT_EQ(UIManager::GetLabel(Hud().PlayerLevelText), "2");
    }
}

// 50 / 200 fills 0.25 and 5 / 10 fills 0.5. 15 / 10 would be 1.5 and is held at 1, while the text
// keeps the real numbers. A requirement of 0 is not divided by and counts as full.
INSTANTIATE_TEST_SUITE_P(Progress, LevelBar,
    ::testing::Values(LevelBarCase { "ShareOfTheRestaurantMaximum", false, 50, 0, 0.25f, "50/200" },
        LevelBarCase { "ShareOfTheNextLevel", true, 5, 10, 0.5f, "5/10" },
        LevelBarCase { "MoreStarsThanNeededReadFull", true, 15, 10, 1.0f, "15/10" },
        LevelBarCase { "ALevelThatNeedsNoStarsReadsFull", true, 5, 0, 1.0f, "5/0" }),
    [](const ::testing::TestParamInfo<LevelBarCase>& param) { return std::string(param.param.name); });

TEST_F(HudPanels, TheTickShowsTheUpgradeBadgeWhenCoinsReachAPrice)
{
    // Prices are lists split at the semicolon, one per upgrade step. The cheapest first step costs
    // 100, which is the amount the wallets below are set around.
    remote->SetValue("S_REST1_PLAYER_CAPACITY_COST", "100;200");
    remote->SetValue("S_REST1_PLAYER_SPEED_COST", "5000");
    remote->SetValue("S_REST1_PLAYER_PROFIT_COST", "5000");
    MakeHud();
    engine::Object& panel = MakePanel("UpgradePanel");
    game::UpgradePanel& rows = panel.AddComponent<game::UpgradePanel>();
    game::UpgradeManager& player = W().CreateObject("Player").AddComponent<game::UpgradeManager>();
    rows.playerUpgradeManager = engine::Ref<game::UpgradeManager>(player);
    engine::Object& badge = MakePanel("UpgradeHint");
    Hud().upgradeHintImage = engine::Ref<engine::Object>(badge);
    // Wired before the first step, because the start is what makes the panel's rows, even though
    // the panel itself is hidden.
    Hud().upgradePanel = engine::Ref<engine::Object>(panel);
    W().Step();
    EXPECT_EQ(rows.rowsMade, 1) << "the start makes the rows once";

    // 99 and 100 lie on either side of the cheapest price: having exactly the price is enough to
    // show the badge.
    const float wallets[] = { 99.0f, 100.0f };
    const bool shown[] = { false, true };
    for (int i = 0; i < 2; ++i) {
        Hub().SetCoinAmount(wallets[i]);
        // The badge is refreshed by the tick once per second, so a changed wallet shows only after
        // a full second has run.
        RunFor(1.0);
        EXPECT_EQ(badge.ActiveSelf(), shown[i]) << wallets[i] << " coins";
    }
    // Past the last price of each list: the highest levels.
    player.stackTrack.level = 3;
    // The capacity list has two prices, so level 3 is past its end; speed and profit have one
    // price each, so level 2 is.
    player.speedTrack.level = 2;
    player.profitTrack.level = 2;
    // Any wallet is larger than -10, so a plain comparison of coins with cost would show the badge
    // for tracks that have nothing left to buy.
    Hub().SetCoinAmount(1e6f);
    RunFor(1.0);
    EXPECT_FALSE(badge.ActiveSelf()) << "a track at its highest level costs -10 and never counts";
}

TEST_F(HudPanels, TheTickShowsTheMapBadgeFromUnlockingToTheFirstVisit)
{
    StartedHud();
    // Starts visible, so the first check proves that the tick hides it while no other restaurant
    // is unlocked.
    engine::Object& badge = MakePanel("MapHint", true);
    Hud().mapHint = engine::Ref<engine::Image>(badge.AddComponent<engine::Image>());
    Saves().SetRestaurantStarted(RestaurantName::Restaurant1);
    RunFor(1.0);
    EXPECT_FALSE(badge.ActiveSelf());
    // Unlocked but not started is the one state that shows the badge; starting the restaurant
    // below ends it.
    Saves().SetRestaurantUnlocked(RestaurantName::Restaurant2);
    RunFor(1.0);
    EXPECT_TRUE(badge.ActiveSelf());
    Saves().SetRestaurantStarted(RestaurantName::Restaurant2);
    RunFor(1.0);
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(HudPanels, TheTickQueuesTheTwoRateUsPromptsAndThenStopsCounting)
{
    // The triggers are set before the manager and the HUD exist, so both find them in place from
    // their first frame.
    remote->SetValue("I_RATE_US_FIRST_TRIGGER", 3);
    remote->SetValue("I_RATE_US_SECOND_TRIGGER", 5);
    game::RateUsManager& rateUs = W().CreateObject("RateUsManager").AddComponent<game::RateUsManager>();
    MakeHud();
    Hud().rateUsPanel = engine::TemplateRef("HudPanel");
    W().Step();
    // Set after the HUD's start has run, so RunTo counts its seconds from there and second n
    // matches tick n.
    startFrame = W().FrameCount();
    RunTo(3.0);
    EXPECT_TRUE(Hud().popupQ.empty()) << "three ticks are not more than three";
    // The counter has to exceed the trigger: 4 > 3 queues the first prompt here, and 6 > 5 the
    // second one at the sixth tick.
    RunTo(4.0);
    ASSERT_EQ(Hud().popupQ.size(), 1u) << "the first prompt at the fourth tick";
    EXPECT_TRUE(rateUs.FirstRateUsShowDone);
    RunTo(5.0);
    // The fifth tick equals the second trigger and so adds nothing.
    EXPECT_EQ(Hud().popupQ.size(), 1u);
    RunTo(6.0);
    EXPECT_TRUE(rateUs.SecondRateUsShowDone);
    EXPECT_TRUE(rateUs.RateSubmited()) << "the second prompt ends the counting for good";
    EXPECT_EQ(Hud().RateUsPanelCounter(), 6);
    RunTo(9.0);
    // Three more seconds pass and the counter stays at 6, because the submitted state has stopped
    // the counting.
    EXPECT_EQ(Hud().RateUsPanelCounter(), 6);
}

TEST_F(HudPanels, TheStartShowsTheLevelDisplayOfTheLevelSystemAndTheFirstStartSelectionOnce)
{
    MakeHud();
    engine::Object& panels = W().CreateObject("Panels");
    Hud().panels = engine::Ref<engine::Object>(panels);
    Hud().characterSelectionPanel = engine::TemplateRef("HudPanel");
    engine::Object& nextImage = W().CreateObject("NextRestaurantImage");
    Hud().nextRestaurantImage = engine::Ref<engine::Image>(nextImage.AddComponent<engine::Image>());
    engine::Object& shop = W().CreateObject("ShopPopup");
    // Closed before the HUD starts, so the checks further down can tell whether the start opened
    // it or ran part of its opening.
    shop.SetActive(false);
    Hud().shopPopup = engine::Ref<game::ShopPopup>(shop.AddComponent<game::ShopPopup>());
    W().Step();
    // The selection is created from its template as a child of this object, so the child count
    // shows how often that has happened.
    EXPECT_EQ(panels.ChildCount(), 1u) << "the character selection of the first start";
    EXPECT_FALSE(Saves().IsFirstGameOpen());
    EXPECT_TRUE(nextImage.ActiveSelf());
    EXPECT_FALSE(Hud().PlayerLevelText.Get()->GetObject().ActiveSelf()) << "level system V2 is off";
    // The shop stays closed, and nothing of its opening ran: no menu report, no first-opening flag.
    EXPECT_FALSE(shop.ActiveSelf());
    // Opening the shop would leave a menu record, so their absence shows that no part of the
    // opening ran, even one that was undone at once.
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
        EXPECT_NE(r.kind, engine::AnalyticsKind::MenuOpened) << r.name;
    EXPECT_FALSE(Saves().IsSkinsOpenedLogged());

    // Only the HUD is replaced; the save data and the panels object with its one child live on. A
    // second selection would raise the child count to 2.
    W().Destroy(Hud().GetObject());
    MakeHud();
    Hud().panels = engine::Ref<engine::Object>(panels);
    Hud().characterSelectionPanel = engine::TemplateRef("HudPanel");
    W().Step();
    EXPECT_EQ(panels.ChildCount(), 1u) << "later starts show none";
}

TEST_F(HudPanels, SmallHudOperations)
{
    StartedHud();
    engine::Object& speedBox = MakePanel("SpeedBoosterTimerBox");
    Hud().speedBoosterTimerBox = engine::Ref<engine::Object>(speedBox);
    Hud().ShowBoosterTimer(game::BoosterType::Skateboard, true);
    // Switching off the money booster's timer must not touch the speed box, which the call before
    // has just shown.
    Hud().ShowBoosterTimer(game::BoosterType::Money2X, false);
    EXPECT_TRUE(speedBox.ActiveSelf());

    engine::Object& zoom = MakePanel("ZoomImage", true);
    Hud().zoomImage = engine::Ref<engine::Image>(zoom.AddComponent<engine::Image>());
    // The sprite names are free labels here; the check only needs the two to differ.
    Hud().zoomIn = "zoom-in";
    Hud().zoomOut = "zoom-out";
    Hud().ChangeZoomIcon(true);
    EXPECT_EQ(Hud().zoomImage.Get()->Sprite(), "zoom-in");

    engine::Object& box = MakePanel("ISNotifyBox", true);
    Hud().ISNotifyBox = engine::Ref<engine::Image>(box.AddComponent<engine::Image>());
    // Starts 200 units left of its resting place. The slide changes x to 0 and must leave y at
    // 120, which is why y is not 0 here.
    engine::UIRect::Of(box).SetAnchoredPosition({ -200, 120 });
    Hud().ShowISAdNotifyBox(true);
    RunFor(0.5);
    EXPECT_NEAR(engine::UIRect::Of(box).AnchoredPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(engine::UIRect::Of(box).AnchoredPosition().y, 120.0f, 0.01f);

    engine::Object& lost = MakePanel("LostObjectText2", true);
    Hud().lostObjectText2 = engine::Ref<engine::Text>(lost.AddComponent<engine::Text>());
    // The new count is readable right after the call, while the scale and fade around it still
    // run.
    Hud().UpdateOpponentCount("7");
    EXPECT_EQ(UIManager::GetLabel(Hud().lostObjectText2), "7");
    RunFor(0.5);
    EXPECT_FLOAT_EQ(lost.LocalScale().x, 1.0f) << "back to scale 1 when the fade ends";
    // 0.61 s after the call in all, by which time the text must be fully opaque again, not left
    // partly faded.
    RunFor(0.11);
    EXPECT_FLOAT_EQ(Hud().lostObjectText2.Get()->Alpha(), 1.0f);
}

} // namespace
