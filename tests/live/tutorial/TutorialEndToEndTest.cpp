#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "cleaning/TrashBinManager.h"
#include "cleaning/TrashGenerator.h"
#include "floor/customers/Customer.h"
#include "tests/support/RestaurantWorld.h"

// A new player's first session in the shipped restaurant 1, walked by a scripted person: the loader opens the
// tutorial scene, and the guide takes the player from the cash desk to the first table, the trash bin, back to wash
// the table, to the cashier's buy point, through the free upgrade and the skin offer's free button.
namespace {

using testing_support::RestaurantTest;

constexpr engine::Vec3 kCashDeskBuyPoint { -6, 0, -4.7f };
constexpr engine::Vec3 kFirstTableBuyPoint { -2, 0, -4.7f };
constexpr engine::Vec3 kServeSpot { -6, 0, -4.6f };
constexpr engine::Vec3 kFirstTableTrashSide { -2, 0, -4.3f };
constexpr engine::Vec3 kTrashBin { -6, 0, 3.7f };
constexpr engine::Vec3 kCashierBuyPoint { -8.5f, 0, -4.7f };

class Restaurant1Tutorial : public RestaurantTest {
protected:
    // Watches, frame by frame, what the test checks at the end: each saved step, the HUD's buttons as each step
    // begins, the daily-reward calendar, and how long the first customers eat.
    void Watch()
    {
        watch = W().AddHook(engine::FramePhase::End, [this] {
            const int step = prefs->GetInt("TutStep", -1);
            if (steps.empty() || steps.back() != step) {
                steps.push_back(step);
                buttons.push_back(std::to_string(step) + ":" + Buttons());
            }
            if (Person().IsShown("HUD/Panels/DailyRewardPopup") && calendarAtStep < 0)
                calendarAtStep = step;
            const double now = static_cast<double>(W().GameMicros()) / 1e6;
            for (game::Customer* c : W().FindAll<game::Customer>(false)) {
                const bool eating = c->CurrentStatus() == game::Customer::Status::isEating;
                Meal& meal = meals[c->GetObject().Name()];
                if (eating && meal.started < 0) {
                    meal.started = now;
                    meal.step = step;
                }
                if (!eating && meal.started >= 0 && meal.seconds < 0)
                    meal.seconds = now - meal.started;
            }
        });
    }
    // The HUD's buttons as a person sees them: upgrade, missions column, map, shop.
    std::string Buttons()
    {
        return std::string(Person().IsShown("HUD/UpgradeButton") ? "U" : "-")
            + (Person().IsShown("HUD/LeftButtons") ? "L" : "-")
            + (Person().IsShown("HUD/RightButtons/MapButton") ? "M" : "-")
            + (Person().IsShown("HUD/RightButtons/SkinButton") ? "S" : "-");
    }
    int Step() const { return prefs->GetInt("TutStep", -1); }
    // Stands where it is until the saved step reaches the value; false after that many seconds.
    bool StandUntilStep(int step, double seconds)
    {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (Step() >= step)
                return true;
            Person().StandStill(0.1);
        }
        return Step() >= step;
    }
    bool WalkTo(engine::Vec3 to) { return Person().WalkTo(to, 20.0); }
    const game::TrashGenerator& FirstTableWashing()
    {
        const engine::Object* table = W().FindByName("Zones/Zone1/R1_Z1_Table1/Building");
        EXPECT_NE(table, nullptr);
        return *table->GetComponent<game::TrashGenerator>();
    }
    // The tutorial analytics, as "started n" and "completed".
    std::vector<std::string> TutorialAnalytics()
    {
        std::vector<std::string> seen;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::TutorialStepStarted)
                seen.push_back("started " + std::string(r.parameters.at(0).value));
            if (r.kind == engine::AnalyticsKind::TutorialStepCompleted)
                seen.push_back("completed");
        }
        return seen;
    }
    void Picture(const std::string& name)
    {
        engine::OffscreenTarget screen;
        if (!screen.IsReady())
            return;
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/" + name + ".png");
    }

    // From a fresh install to the cashier bought: the first half of the walk.
    void WalkToTheCashier()
    {
        dailyRewardTakenToday = false;
        ASSERT_TRUE(OpenRestaurant("Restaurant1Tutorial", true)) << "a fresh install opens the tutorial scene";
        Watch();
        ASSERT_TRUE(Person().Tap("HUD/CharacterSelectionHolder/CharacterSelectionPanel(Clone)/BoyButton"))
            << "the first start asks for a character";
        EXPECT_TRUE(Person().IsShown("Zones/Zone1/R1_CashDesk/BuyPoint/StartRing")) << "a ring marks where to begin";
        ASSERT_TRUE(WalkTo(kCashDeskBuyPoint));
        Person().StandStill(1.0);
        ASSERT_TRUE(Person().IsShown("Zones/Zone1/R1_CashDesk/Building"));
        EXPECT_EQ(W().FindByName("Zones")->Find("Zone1/R1_CashDesk/BuyPoint/StartRing"), nullptr)
            << "gone once stepped on";
        ASSERT_TRUE(WalkTo(kFirstTableBuyPoint));
        ASSERT_TRUE(StandUntilStep(1, 2.0)) << "buying the first table starts the guide";
        ASSERT_TRUE(Person().IsShown("Tutorial/TutorialV2/ServeVolume")) << "the guide points at the cash desk";
        EXPECT_FALSE(FirstTableWashing().immediateWashing) << "no washing asked before the first guest has left";
        ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown("HUD/Panels/ServeTutPanel"); }))
            << "the cash desk's volume brings its popup";
        Picture("tutorial-step1-cash-desk");
        ASSERT_TRUE(Person().Tap("HUD/Panels/ServeTutPanel/Window/CloseButton"));
        Person().StandStill(1.0);

        ASSERT_TRUE(WalkTo(kServeSpot));
        ASSERT_TRUE(StandUntilStep(3, 30.0)) << "standing at the desk seats a customer; at step " << Step();
        Person().StandStill(2.5); // The first customer eats for a moment.
        EXPECT_EQ(Person().TextOf("HUD/TutorialText"), "Collect the garbage!");
        ASSERT_TRUE(WalkTo(kFirstTableTrashSide));
        ASSERT_TRUE(StandUntilStep(4, 1.0));
        EXPECT_EQ(Person().TextOf("HUD/TutorialText"), "");
        Person().StandStill(4.0); // Takes the trash as it drops.
        ASSERT_TRUE(WalkTo(kTrashBin));
        ASSERT_TRUE(StandUntilStep(5, 1.0));
        Person().StandStill(2.0); // Buys the (free) bin and throws the trash in.
        ASSERT_TRUE(Person().IsShown("Zones/Zone1/R1_Z1_Bin1/Building"));
        ASSERT_TRUE(WalkTo(kFirstTableTrashSide));
        ASSERT_TRUE(StandUntilStep(7, 2.0));
        EXPECT_TRUE(FirstTableWashing().immediateWashing) << "the first guest left: the table asks at once again";
        Person().StandStill(4.0); // Washes the table; the cashier's buy point comes up meanwhile.
        ASSERT_TRUE(Person().IsShown("Zones/Zone1/R1_Cashier/BuyPoint")) << "3 s after step 6";
        ASSERT_TRUE(WalkTo(kCashierBuyPoint));
        Person().StandStill(1.0);
        ASSERT_TRUE(Person().IsShown("Zones/Zone1/R1_Cashier/Building"));
    }

    struct Meal {
        double started = -1;
        double seconds = -1;
        int step = -1;
    };
    engine::HookId watch;
    std::vector<int> steps;
    std::vector<std::string> buttons;
    int calendarAtStep = -1;
    std::map<std::string, Meal> meals;
};

// The walk with the remote switches of the two panel steps as the case sets them.
struct WalkCase {
    const char* name;
    bool upgradesTutorial;
    bool skinsTutorial;
    std::vector<int> steps;
    std::vector<std::string> buttons;
    std::vector<std::string> analytics;
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class Restaurant1TutorialWalk : public Restaurant1Tutorial, public ::testing::WithParamInterface<WalkCase> { };

TEST_P(Restaurant1TutorialWalk, ANewPlayerWalksTheWholeTutorial)
{
    const WalkCase& c = GetParam();
    remote->SetValue("B_UPGRADES_TUTORIAL_ENABLED", c.upgradesTutorial);
    remote->SetValue("B_SKINS_TUTORIAL_ENABLED", c.skinsTutorial);
    WalkToTheCashier();
    if (HasFatalFailure())
        return;
    if (c.upgradesTutorial) {
        ASSERT_TRUE(StandUntilStep(8, 1.0));
        Person().StandStill(2.5);
        EXPECT_TRUE(Person().IsShown("HUD/UpgradeButton/UpgradeHand")) << "the hand points at the upgrade button";
        ASSERT_TRUE(Person().Tap("HUD/UpgradeButton"));
        Person().StandStill(1.0);
        ASSERT_TRUE(Person().Tap("HUD/Panels/UpgradePanel/Window/FreeBox/FreeButton")) << "the free stack upgrade";
    }
    ASSERT_TRUE(StandUntilStep(11, 3.0));
    EXPECT_FALSE(Person().IsShown("HUD/UpgradeButton/UpgradeHand"));
    if (c.skinsTutorial) {
        ASSERT_TRUE(RunUntil(5.0, [&] { return Person().IsShown("HUD/Panels/SkinOfferPanel"); }));
        // One picture per case: the two cases that reach the offer show different frames.
        Picture(c.upgradesTutorial ? "tutorial-skin-offer" : "tutorial-skin-offer-without-upgrades-tutorial");
        ASSERT_TRUE(Person().Tap("HUD/Panels/SkinOfferPanel/FreeTutorialButton"));
        ASSERT_TRUE(StandUntilStep(13, 2.0));
        EXPECT_TRUE(Person().IsShown("HUD/RightButtons/SkinButton/SkinHand"));
    } else {
        Person().StandStill(5.0);
        EXPECT_FALSE(Person().IsShown("HUD/Panels/SkinOfferPanel")) << "no offer: the skin is given";
    }

    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(buttons, c.buttons) << "the HUD's buttons as each step began";
    EXPECT_EQ(TutorialAnalytics(), c.analytics);
    EXPECT_EQ(calendarAtStep, -1) << "no daily-reward calendar during the tutorial";
    // The customers made while the step was 1 or less (the first table's) eat quickly: the first meal of all.
    const Meal* first = nullptr;
    for (const auto& [name, meal] : meals) {
        if (meal.seconds > 0 && (first == nullptr || meal.started < first->started))
            first = &meal;
    }
    ASSERT_NE(first, nullptr) << "somebody ate";
    EXPECT_NEAR(first->seconds, 3.0, 0.1);
}

const std::vector<std::string> kHiddenTillSeven { "0:----", "1:----", "2:----", "3:----", "4:----", "5:----",
    "6:----", "7:----" };
std::vector<std::string> Then(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
const std::vector<std::string> kGuideAnalytics { "started 3", "completed", "started 4", "completed", "started 5",
    "completed", "started 6" };

INSTANTIATE_TEST_SUITE_P(Switches, Restaurant1TutorialWalk,
    ::testing::Values(
        WalkCase { "both panel tutorials on", true, true, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 },
            Then(kHiddenTillSeven, { "8:ULMS", "9:ULMS", "10:ULMS", "11:ULMS", "12:ULMS", "13:ULMS" }),
            Then(kGuideAnalytics,
                { "started 10", "completed", "started 7", "completed", "started 11", "completed", "started 12",
                    "completed" }) },
        WalkCase { "upgrades tutorial off", false, true, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 },
            Then(kHiddenTillSeven, { "8:ULMS", "9:ULMS", "10:ULMS", "11:ULMS", "12:ULMS", "13:ULMS" }),
            Then(kGuideAnalytics, { "completed", "started 7" }) },
        WalkCase { "skins tutorial off", true, false, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 },
            Then(kHiddenTillSeven, { "8:ULMS", "9:ULMS", "10:ULMS", "11:ULMS" }),
            Then(kGuideAnalytics,
                { "started 10", "completed", "started 7", "completed", "started 11", "completed", "started 12",
                    "completed" }) }),
    [](const ::testing::TestParamInfo<WalkCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The game is left in the 3 s between the washed table and the cashier's buy point; started again on the same save
// the buy point is there, so restaurant 1 can go on.
TEST_F(Restaurant1Tutorial, ARestartJustBeforeTheCashierOpensFindsItsBuyPoint)
{
    dailyRewardTakenToday = false;
    for (const char* block : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Bin1" }) {
        prefs->SetInt(std::string("Builder_") + block + "_Unlocked", 1);
        prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
    }
    prefs->SetInt("IFGO", 0);
    prefs->SetInt("TutStep", 6);
    ASSERT_TRUE(OpenRestaurant("Restaurant1Tutorial", true));
    ASSERT_EQ(Step(), 7) << "step 6 goes on to 7 at once";
    EXPECT_FALSE(Person().IsShown("Zones/Zone1/R1_Cashier/BuyPoint")) << "it comes 3 s after step 6";

    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant("Restaurant1Tutorial", true));
    EXPECT_TRUE(Person().IsShown("Zones/Zone1/R1_Cashier/BuyPoint")) << "the restart put it up";
    ASSERT_TRUE(WalkTo(kCashierBuyPoint));
    Person().StandStill(1.0);
    EXPECT_TRUE(Person().IsShown("Zones/Zone1/R1_Cashier/Building"));
    Person().StandStill(1.0);
    EXPECT_EQ(Step(), 8) << "the guide goes on to the upgrade button";
    EXPECT_TRUE(Person().IsShown("HUD/UpgradeButton"));
}

// After the tutorial, in restaurant 2: the first bin that fills points the player at the upgrade button; opening
// the upgrade panel's trash-bin tab ends the hint for good, so the next filling shows no hand.
class LaterRestaurantHints : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        // Bins that fill with three pieces (less than the player's back stack) and empty again 3 s later.
        remote->SetValue("B_ACTIVE_LIMITED_TRASHBIN", true);
        remote->SetValue("I_TRASHBIN_INITIAL_CAPACITY", 2);
        remote->SetValue("I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE1", 0);
        remote->SetValue("F_TRASHBIN_INITIAL_DISPOSE_TIME", 3.0);
        prefs->SetInt("TutStep", 13);
        prefs->SetInt("IFGO", 0);
        prefs->SetInt("Loader_ISRMPD", 1);
        prefs->SetInt("CurrentLevelIndex", 1);
        prefs->SetInt("Restaurant2_ULCK", 1);
        prefs->SetInt("Restaurant2_Z1_Done", 1);
        for (const char* block : { "R2_CashDesk", "R2_Z1_Table1", "R2_Z1_Bin1" }) {
            prefs->SetInt(std::string("Builder_") + block + "_Unlocked", 1);
            prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
        }
    }
    // Takes a back stack of trash from the first table as customers eat there, and empties it into the bin.
    void CarryALoadToTheBin()
    {
        ASSERT_TRUE(Person().WalkTo(kFirstTableTrashSide, 20.0));
        Person().StandStill(25.0);
        ASSERT_TRUE(Person().WalkTo({ -6, 0, 4.5f }, 20.0));
        Person().StandStill(1.0);
    }
    bool HandShown() { return Person().IsShown("HUD/UpgradeButton/UpgradeHand"); }
};

TEST_F(LaterRestaurantHints, TheFirstFullBinPointsAtTheUpgradesOnce)
{
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    EXPECT_TRUE(Person().IsShown("HUD/UpgradeButton")) << "the tutorial is over: the whole HUD shows";
    EXPECT_FALSE(HandShown());
    CarryALoadToTheBin();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(RunUntil(6.0, [&] { return HandShown(); })) << "4 s after the bin filled";

    ASSERT_TRUE(Person().Tap("HUD/UpgradeButton"));
    Person().StandStill(1.0);
    ASSERT_TRUE(Person().Tap("HUD/Panels/UpgradePanel/Window/TabTrashBin"));
    EXPECT_FALSE(HandShown()) << "the trash-bin tab ends the hint";
    EXPECT_EQ(prefs->GetInt("TUT_TBUP", 0), 1);
    ASSERT_TRUE(Person().Tap("HUD/Panels/UpgradePanel/Window/CloseButton"));
    Person().StandStill(5.0); // The bin empties.

    CarryALoadToTheBin();
    if (HasFatalFailure())
        return;
    const engine::Object* bin = W().FindByName("Zones/Zone1/R2_Z1_Bin1/Building");
    ASSERT_NE(bin, nullptr);
    EXPECT_TRUE(bin->GetComponent<game::TrashBinManager>()->IsFull()) << "the bin filled a second time";
    Person().StandStill(6.0);
    EXPECT_FALSE(HandShown()) << "the hint came once";
}


// In restaurant 2, on a floor the player has cleaned by hand before: closing the clean bot's panel points the hand
// at the upgrades until the player has been to the clean bot's upgrades once; after that the panel leaves it hidden.
TEST_F(LaterRestaurantHints, TheCleanBotPanelPointsAtTheUpgradesUntilTheBotsUpgradesWereSeen)
{
    prefs->SetInt("FirstDustyFloor", 0);
    prefs->SetInt("Restaurant2_BotTut", 1);
    prefs->SetFloat("Restaurant2_DustAmount", 0.5f);
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    constexpr engine::Vec3 kBotStation { -9, 0, 2 };
    constexpr engine::Vec3 kBotUpgradeStand { -9, 0, -2 };
    auto closeTheBotPanel = [&] {
        Person().StandStill(1.0); // A panel closed just before lets the player go.
        (void)Person().WalkTo(kBotStation, 20.0); // The panel stops the player on the station's edge.
        ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown("HUD/Panels/CleanBotPanel/Window/NoThanksButton"); }))
            << "the dusty floor's station offers the bot";
        ASSERT_TRUE(Person().Tap("HUD/Panels/CleanBotPanel/Window/NoThanksButton"));
    };
    closeTheBotPanel();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(HandShown()) << "the hand points at the upgrades";
    EXPECT_EQ(prefs->GetInt("TUT_CBUP", 0), 0);

    Person().StandStill(1.0);
    (void)Person().WalkTo(kBotUpgradeStand, 20.0); // The bot's upgrades stop the player on the stand's edge.
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown("HUD/Panels/CleanBotUpgradePanel"); }));
    ASSERT_TRUE(Person().Tap("HUD/Panels/CleanBotUpgradePanel/Window/CloseButton"));
    EXPECT_FALSE(HandShown()) << "the clean bot's upgrades were seen";
    EXPECT_EQ(prefs->GetInt("TUT_CBUP", 0), 1);

    closeTheBotPanel();
    if (HasFatalFailure())
        return;
    Person().StandStill(1.0);
    EXPECT_FALSE(HandShown()) << "the hint came once";
}

// Past the guide in the tutorial scene: zone 2's purchase brings the map hint 5 s later and a hand on the map's close
// button a second after; the bar cleaner's purchase shows the spray supplies and sends its first order at once.
class Restaurant1TutorialLater : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        prefs->SetInt("TutStep", 13);
        prefs->SetInt("IFGO", 0);
        prefs->SetInt("CoinAmount", 100000);
        for (const char* block : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Bin1", "R1_Cashier", "R1_Z1_VIPTable" }) {
            prefs->SetInt(std::string("Builder_") + block + "_Unlocked", 1);
            prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
        }
        prefs->SetInt("Restaurant1_Z1_Done", 1);
    }
    engine::Vec3 At(const std::string& path)
    {
        const engine::Object* o = W().FindByName(path);
        EXPECT_NE(o, nullptr) << path;
        return o != nullptr ? o->Position() : engine::Vec3 {};
    }
    // Shown by itself, though what holds it may be hidden.
    bool Active(const std::string& path)
    {
        const engine::Object* hud = W().FindByName("HUD");
        const engine::Object* o = hud != nullptr ? hud->Find(path) : nullptr;
        return o != nullptr && o->ActiveSelf();
    }
};

TEST_F(Restaurant1TutorialLater, ZoneTwoBringsTheMapHintAndTheBarCleanerItsFirstOrder)
{
    prefs->SetInt("Builder_R1_Zone2_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant("Restaurant1Tutorial", true));
    const std::string closeHand = "Panels/Map3DPanel/CloseHand";
    ASSERT_TRUE(Person().WalkTo(At("Zones/Zone2/R1_Zone2/BuyPoint"), 20.0));
    ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown("Zones/Zone2/R1_Zone2/Building"); }));
    Person().StandStill(4.5);
    EXPECT_FALSE(Person().IsShown("HUD/RightButtons/MapButton/MapTutBox"));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown("HUD/RightButtons/MapButton/MapTutBox"); }))
        << "the map hint, 5 s after zone 2 opened";
    EXPECT_FALSE(Active(closeHand));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Active(closeHand); }));
    ASSERT_TRUE(Person().Tap("HUD/RightButtons/MapButton"));
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown("HUD/" + closeHand); }))
        << "the hand waits on the map's close button";
    EXPECT_FALSE(Person().IsShown("HUD/RightButtons/MapButton/MapTutBox")) << "opening the map ends its hint";
    ASSERT_TRUE(Person().Tap("HUD/Panels/Map3DPanel/Window/CloseButton"));
    EXPECT_FALSE(Active(closeHand));

    StartAgainOnTheSameSave();
    prefs->SetInt("Building_R1_Z2_CoffeeMachine_Unlocked", 1);
    prefs->SetInt("Builder_R1_Z2_CoffeeMachine_Unlocked", 1);
    prefs->SetInt("Builder_R1_Z2_BarCleaner_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant("Restaurant1Tutorial", true));
    sdk->GetAnalytics().ClearRecords();
    const std::string cleaner = "Zones/Zone2/R1_Z2_BarCleaner/Building";
    EXPECT_FALSE(Person().IsShown(cleaner + "/SupplyArrow"));
    ASSERT_TRUE(Person().WalkTo(At("Zones/Zone2/R1_Z2_BarCleaner/BuyPoint"), 20.0));
    ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown(cleaner); }));
    EXPECT_TRUE(Person().IsShown(cleaner + "/SupplyArrow")) << "the arrow over the spray supplies";
    std::vector<std::string> steps;
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
        if (r.kind == engine::AnalyticsKind::TutorialStepStarted)
            steps.push_back("started " + std::string(r.parameters.at(0).value));
        if (r.kind == engine::AnalyticsKind::TutorialStepCompleted)
            steps.push_back("completed");
    }
    EXPECT_EQ(steps, (std::vector<std::string> { "completed", "started 19" }));
    EXPECT_TRUE(RunUntil(5.0, [&] { return Person().IsShown(cleaner + "/SprayOrder/Bubble"); }))
        << "the first spray order comes without the usual wait";
}

} // namespace
