/*
 * Drives the endless reward chain at three levels: the tables that turn a step into cards, the
 * text for the time left, and a running restaurant scene with the chain's manager in it. A scene
 * test first writes the saved keys and remote values, then opens the scene and adds the manager.
 * After that it lets game time pass or presses cards, and reads the outcome from the HUD, the
 * saved keys and the recorded analytics events. The saved state has to be in place before the
 * manager is added, since it starts from that state.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PlayerPrefsManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "live/rewards/EndlessRewardManager.h"
#include "live/rewards/EndlessRewardPanel.h"
#include "live/rewards/EndlessRewardPurchaseHandler.h"
#include "live/missions/PhaseClock.h"
#include "tests/upgrades/UpgradeTestWorld.h"

// The endless reward chain in a restaurant scene with the shipped HUD: its rewards button is the HUD box and its
// endless panel the row of cards.
namespace {

using Panel = game::EndlessRewardPanel;
using Kind = game::EndlessRewardPanel::CardKind;

constexpr const char* kBox = "LeftButtons/EndlessRewardButton";
constexpr const char* kPanel = "Panels/EndlessRewardPanel";
constexpr int kDay = 86400;

Panel::Card Coins(int value)
{
    return { Kind::Coins, value };
}

Panel::Card Skipits(int value)
{
    return { Kind::Skipits, value };
}

// The expected values fit a tier of step div 5 and a position of step mod 6, with no row at
// positions 2 and 5. Step 6 is tier 1, position 0, so the opening pair of 500 coins and 1 skip-it
// becomes 1000 and 2.
TEST(EndlessRewardCards, EachStepBuildsItsTwoCardsAndEachNewStepRevealsOne)
{
    struct RowCase {
        int step;
        std::optional<Panel::Row> row;
    };
    // Step 10 is position 4 of tier 2: 3 skip-its times 3 make 9, while the coins beside them are
    // one factor ahead, 500 times 4. The last row is a position 0 again, as 2147483646 mod 6 is 0;
    // 500 times 429496730 does not fit an int, but the skip-its still do.
    const RowCase rows[] = {
        { 0, Panel::Row { Coins(500), Skipits(1) } },
        { 1, Panel::Row { Skipits(1), Coins(2000) } },
        { 3, Panel::Row { Coins(2000), Skipits(3) } },
        { 4, Panel::Row { Skipits(3), Coins(1000) } },
        { 6, Panel::Row { Coins(1000), Skipits(2) } }, // Tier 1.
        { 10, Panel::Row { Skipits(9), Coins(2000) } }, // Tier 2, position 4.
        { 2, std::nullopt },
        { 5, std::nullopt },
        { -6, std::nullopt },
        // Tier 429496729: the coins saturate at the int range instead of wrapping to a negative amount.
        { 2147483646, Panel::Row { Coins(2147483647), Skipits(429496730) } },
    };
    for (const RowCase& c : rows) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // Comparing optionals checks the presence of a row as well as its cards: an empty one
        // equals only another empty one.
        EXPECT_EQ(Panel::CardsOf(c.step), c.row);
    }
    struct RevealCase {
        int step;
        std::optional<Panel::Card> card;
    };
    // A revealed card is the second card of the row the chain lands on. Step 2 has no row, yet it
    // reveals 3 skip-its, the second card of step 3, because the chain passes over 2 on its way
    // there. Steps 0, 3 and 6 reveal nothing.
    const RevealCase reveals[] = {
        { 1, Coins(2000) },
        { 2, Skipits(3) },
        { 4, Coins(1000) },
        { 5, Skipits(2) }, // Tier 1 already: 5 div 5.
        { 7, Coins(4000) },
        { 0, std::nullopt },
        { 3, std::nullopt },
        { 6, std::nullopt },
    };
    for (const RevealCase& c : reveals) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        EXPECT_EQ(Panel::RevealedBy(c.step), c.card);
    }
}

// The format switches at exactly 86400 s, and the smaller unit is cut off rather than rounded: 47
// h 10 min is one day and 23 hours, with the 10 minutes dropped. Negative time is shown as zero.
TEST(PhaseClockText, AWholeDayLeftReadsAsADayAndLessAsHoursAndMinutes)
{
    struct Case {
        int left;
        const char* shown;
    };
    const Case cases[] = {
        { 86400, "01d 00h" },
        { 86399, "23h 59m" },
        { 47 * 3600 + 10 * 60, "01d 23h" },
        { 30 * 3600, "01d 06h" },
        { 5 * 3600 + 20 * 60, "05h 20m" },
        { 172800, "02d 00h" },
        { 0, "00h 00m" },
        { -5, "00h 00m" }, // Past the end, before the next tick ends the phase.
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::PhaseClock::RemainingText(c.left), c.shown) << c.left << " s left";
}

// Fixture for the scene tests. Its helpers read the chain through what the player sees (the box,
// the row of cards) and through the saved keys, so the tests need little of the manager's inner
// state.
class EndlessReward : public upgrade_test::UpgradeWorldTest {
protected:
    // Opens the restaurant and adds the chain's manager, started at the next frame.
    void OpenWithChain(game::RestaurantName restaurant = game::RestaurantName::Restaurant1)
    {
        Open(restaurant);
        AddChain();
    }
    void AddChain()
    {
        engine::Object& o = W().CreateObject("EndlessRewardManager");
        game::EndlessRewardManager& m = o.AddComponent<game::EndlessRewardManager>();
        // The box is assigned before the frame that starts the manager, so the manager already has
        // its button when it decides whether to show it.
        m.endlessRewardBox = engine::Ref<engine::Object>(HudObject(kBox));
        W().Step();
    }
    // The save of a player whose chain runs: in that phase since `ago` seconds, at that step.
    void SavedChain(bool active, int64_t ago, int step = 0, int occurrence = 1)
    {
        prefs->SetInt("ISELRUNLK", 1);
        prefs->SetInt("ISELRACT", active ? 1 : 0);
        // The phase start is saved as text holding a clock value in seconds; a larger `ago` moves
        // it further into the past and so makes the phase older.
        prefs->SetString("ELRTS", std::to_string(engine::Clock::Now() - ago));
        prefs->SetInt("ELRSTP", step);
        prefs->SetInt("ELRO", occurrence);
    }
    // Valid only after AddChain, because the instance is dereferenced without a check.
    game::EndlessRewardManager& Chain() { return *game::EndlessRewardManager::Instance.Get(); }
    bool Shown(const std::string& path) { return HudObject(path).ActiveInHierarchy(); }
    std::vector<std::string> ChainEvents()
    {
        std::vector<std::string> found;
        for (const std::string& line : Params(engine::AnalyticsKind::Design)) {
            // A match at position 0 is a starts-with test, so design events of other features are
            // left out while the chain's own keep their recorded order.
            if (line.rfind("ChainReward", 0) == 0)
                found.push_back(line);
        }
        return found;
    }
    // The cards of the row as shown: kind, value and whether it can be taken, in row order.
    std::vector<std::string> Row()
    {
        std::vector<std::string> cards;
        for (engine::Object* card : HudObject(std::string(kPanel) + "/Content").Children()) {
            const auto* handler = card->GetComponent<game::EndlessRewardPurchaseHandler>();
            if (handler == nullptr || !card->ActiveSelf())
                continue;
            const engine::Text* value = card->Find("InnerFrame/Value")->GetComponent<engine::Text>();
            const engine::Text* caption = card->Find("InnerFrame/Caption")->GetComponent<engine::Text>();
            const engine::Button* button = card->Find("BuyButton")->GetComponent<engine::Button>();
            // Both conditions count: a button can be interactable while it or a parent is hidden,
            // and a visible one can be disabled.
            const bool pressable = card->Find("BuyButton")->ActiveInHierarchy() && button->IsInteractable();
            cards.push_back(caption->GetText() + " " + value->GetText() + (pressable ? " (active)" : ""));
        }
        return cards;
    }
    // Presses the take button of the card at that place of the row (counting shown cards from 0).
    void Take(size_t place)
    {
        size_t i = 0;
        for (engine::Object* card : HudObject(std::string(kPanel) + "/Content").Children()) {
            if (!card->ActiveSelf())
                continue;
            // The index advances only for shown cards, so place 0 is the first card the player
            // sees even when hidden children come before it. A place beyond the row fails the test
            // instead of passing silently.
            if (i++ == place) {
                card->Find("BuyButton")->GetComponent<engine::Button>()->Click();
                return;
            }
        }
        ADD_FAILURE() << "no card at place " << place;
    }
    void OpenPanel()
    {
        Hud().ShowEndlessPanel();
        W().Step();
    }
};

// The chain unlocks at scene start only if the switch is on, the configured zone is zone 1 and its
// restaurant is the one that is open. A later zone such as 1;2 leaves the chain locked here.
TEST_F(EndlessReward, AFreshInstallUnlocksOnlyWhereTheSwitchIsOnAndTheStartZoneIsARestaurantsFirst)
{
    struct Case {
        const char* name;
        bool enabled;
        const char* start;
        game::RestaurantName restaurant;
        bool unlocks;
    };
    const Case cases[] = {
        { "switch off", false, "1;1", game::RestaurantName::Restaurant1, false },
        { "restaurant 1, zone 1", true, "1;1", game::RestaurantName::Restaurant1, true },
        { "restaurant 2's first zone, in restaurant 2", true, "2;1", game::RestaurantName::Restaurant2, true },
        { "restaurant 2's first zone, in restaurant 1", true, "2;1", game::RestaurantName::Restaurant1, false },
        { "a later zone waits for its block", true, "1;2", game::RestaurantName::Restaurant1, false },
        { "no restaurant 0", true, "0;1", game::RestaurantName::Restaurant1, false },
        { "no zone 0", true, "1;0", game::RestaurantName::Restaurant1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one save, so an unlock from an earlier case has to be undone or the
        // following ones would start with a running chain.
        prefs->SetInt("ISELRUNLK", 0);
        prefs->SetInt("ISELRACT", 0);
        prefs->SetInt("ELRO", 0);
        remote->SetValue("B_CHAIN_REWARD_ENABLE", c.enabled);
        remote->SetValue("S_CHAIN_REWARD_START_FROM_RESTAURANT_X_AREA_Y", c.start);
        // Records are cleared before the scene is reopened, so the events compared below come from
        // this case alone.
        sdk->GetAnalytics().ClearRecords();
        Reopen(c.restaurant);
        AddChain();
        EXPECT_EQ(SavedInt("ISELRUNLK"), c.unlocks ? 1 : 0);
        EXPECT_EQ(Shown(kBox), c.unlocks);
        const std::vector<std::string> events = c.unlocks
            ? std::vector<std::string> { "ChainReward Available_1:Occurrence_1" }
            : std::vector<std::string> {};
        EXPECT_EQ(ChainEvents(), events);
    }
}

// Equality with the configured pair is not enough: 6;1 and -1;-1 match their own setting and are
// still refused, while 5;10 is accepted.
TEST_F(EndlessReward, OnlyARealRestaurantAndZoneCanBeTheStart)
{
    struct Case {
        const char* start;
        int restaurant, zone;
        bool isStart;
    };
    const Case cases[] = {
        { "2;3", 2, 3, true },
        { "2;3", 1, 3, false },
        { "2;3", 2, 2, false },
        { "2;11", 2, 11, false }, // The number a General block's zone would give.
        { "5;10", 5, 10, true },
        { "6;1", 6, 1, false },
        { "-1;-1", -1, -1, false },
    };
    for (const Case& c : cases) {
        remote->SetValue("S_CHAIN_REWARD_START_FROM_RESTAURANT_X_AREA_Y", c.start);
        EXPECT_EQ(game::EndlessRewardManager::IsStartZone(c.restaurant, c.zone), c.isStart)
            << c.start << " at " << c.restaurant << ";" << c.zone;
    }
}

// An active phase lasts two days, so this save is 10 s past its end. The chain still shows as
// active at first, and the switch to rest comes with a timer pass about one second later.
TEST_F(EndlessReward, AnActivePhaseRunOutWhileAwayEndsOneSecondAfterTheSceneStarts)
{
    SavedChain(true, 2 * kDay + 10, 4, 2);
    // Read before the scene opens, to give a lower bound for the moment the rest begins.
    const int64_t opened = engine::Clock::Now();
    OpenWithChain();
    EXPECT_TRUE(Shown(kBox)) << "still active when the scene starts";
    RunFor(0.9);
    EXPECT_EQ(SavedInt("ISELRACT"), 1) << "the first pass decides nothing";
    RunFor(0.2);
    EXPECT_EQ(SavedInt("ISELRACT"), 0);
    EXPECT_FALSE(Shown(kBox));
    // The rest is dated from the pass that ended the phase, not from the moment the two days ran
    // out; otherwise it would lie about 10 s before the opening.
    const int64_t restStart = std::stoll(prefs->GetString("ELRTS", "0"));
    EXPECT_GE(restStart, opened + 1);
    EXPECT_LE(restStart, opened + 2);
    EXPECT_EQ(SavedInt("ELRSTP"), 4) << "the rest keeps the step";
    EXPECT_TRUE(ChainEvents().empty());
}

TEST_F(EndlessReward, OneSecondPastADayOfRestANewOccurrenceStartsAtTheFirstCard)
{
    SavedChain(false, kDay - 2, 7, 3);
    OpenWithChain();
    EXPECT_FALSE(Shown(kBox));
    // The timer counts from the scene start and decides a second later: 86398 s, then one more each second, and
    // the pass that finds more than 86400 starts the new occurrence.
    RunFor(3.5);
    EXPECT_EQ(SavedInt("ISELRACT"), 0) << "86400 s of rest are not yet past";
    // Both checks fall half a second away from a whole-second pass, so a frame more or less does
    // not change which passes have run.
    RunFor(1.0);
    EXPECT_EQ(SavedInt("ISELRACT"), 1);
    EXPECT_EQ(SavedInt("ELRSTP"), 0);
    EXPECT_EQ(SavedInt("ELRO"), 4);
    EXPECT_TRUE(Shown(kBox));
    EXPECT_EQ(ChainEvents(), std::vector<std::string> { "ChainReward Available_1:Occurrence_4" });
}

// The timer advances with game time only: 10 s of pause add nothing, and the 2 s after it add
// exactly 2.
TEST_F(EndlessReward, ThePhaseClockStandsStillWhileTheGameIsPaused)
{
    SavedChain(true, 100);
    OpenWithChain();
    RunFor(3.0);
    const int before = Chain().Timer();
    W().SetPaused(true);
    RunFor(10.0);
    EXPECT_EQ(Chain().Timer(), before);
    W().SetPaused(false);
    RunFor(2.0);
    EXPECT_EQ(Chain().Timer(), before + 2);
}

// Follows the chain from step 0 to step 3. The step is saved and the reward paid on the press,
// while the row catches up during the animation. Events number a step from 1, so step 3 is
// reported as Available_4.
TEST_F(EndlessReward, TakingTheActiveCardPaysItMovesTheChainOnAndRevealsTheNext)
{
    SavedChain(true, 3600, 0, 1);
    OpenWithChain();
    SetCoins(0);
    SetTickets(0);
    OpenPanel();
    EXPECT_EQ(Row(), (std::vector<std::string> { "Coins 500 (active)", "Skip-its 1" }));
    // Two days less 3600 s are 169200 s, exactly 1 day and 23 hours; a single second less would
    // already read 01d 22h, so the panel is opened right after the start.
    EXPECT_EQ(HudObject(std::string(kPanel) + "/Timer").GetComponent<engine::Text>()->GetText(), "01d 23h");

    Take(1);
    EXPECT_EQ(SavedInt("ELRSTP"), 0) << "a card that is not active cannot be taken";
    Take(0);
    // This second press arrives while the taken card is still leaving the row, and it must neither
    // pay again nor move the step past 1.
    Take(0);
    EXPECT_EQ(SavedInt("CoinAmount"), 500) << "paid once";
    EXPECT_EQ(SavedInt("ELRSTP"), 1);
    RunFor(1.7); // The taken card shrinks out of the row, then the next one becomes active.
    EXPECT_EQ(Row(), (std::vector<std::string> { "Skip-its 1 (active)", "Coins 2K" }));

    Take(0);
    EXPECT_EQ(Hub().SkipItAmount(), 1);
    EXPECT_EQ(SavedInt("ELRSTP"), 3) << "position 2 carries no card: the chain steps over it";
    RunFor(1.7);
    EXPECT_EQ(Row(), (std::vector<std::string> { "Coins 2K (active)", "Skip-its 3" }));
    EXPECT_EQ(ChainEvents(),
        (std::vector<std::string> { "ChainReward Claimed_1:Occurrence_1", "ChainReward Available_2:Occurrence_1",
            "ChainReward Claimed_2:Occurrence_1", "ChainReward Available_4:Occurrence_1" }));

    // Shown again, the row is built from the saved step.
    HudObject(kPanel).SetActive(false);
    OpenPanel();
    EXPECT_EQ(Row(), (std::vector<std::string> { "Coins 2K (active)", "Skip-its 3" }));
}

// Steps without a row move forward to the next one that has cards: 2 becomes 3 and 5 becomes 6. A
// negative step starts from 0.
TEST_F(EndlessReward, ACorruptStepReadsAsTheNextStepWithCards)
{
    struct Case {
        int saved;
        std::vector<std::string> row;
    };
    const Case cases[] = {
        { -4, { "Coins 500 (active)", "Skip-its 1" } },
        { 2, { "Coins 2K (active)", "Skip-its 3" } },
        { 5, { "Coins 1K (active)", "Skip-its 2" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        SavedChain(true, 100, c.saved);
        Reopen();
        AddChain();
        OpenPanel();
        EXPECT_EQ(Row(), c.row);
    }
}

} // namespace
