/*
 * Checks the daily reward calendar from its clock arithmetic up to the popup a player taps. The
 * first tests call the manager's pure time functions with tables of edge values; the rest open a
 * restaurant scene on a prepared save. Two save keys carry the state: LDRCD holds the last day
 * taken and LDRCT the claim's time stamp. From them the manager works out the next day and whether
 * today's reward is gone, the popup shows the result, and a claim writes both keys back. Save keys
 * and clock are therefore set before the scene opens, unless a test reruns the manager's
 * calculations itself.
 */
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIHelper.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "live/rewards/DailyRewardItem.h"
#include "live/rewards/DailyRewardManager.h"
#include "live/rewards/DailyRewardPopup.h"
#include "live/tutorial/TutorialManager.h"
#include "tests/support/RestaurantWorld.h"

namespace {

using game::DailyRewardManager;

constexpr int64_t kDay = 86400;
constexpr const char* kPopup = "HUD/Panels/DailyRewardPopup";
constexpr const char* kClaim = "HUD/Panels/DailyRewardPopup/ClaimButton";
constexpr const char* kReceived = "HUD/Panels/DailyRewardPopup/ReceivedButton";
constexpr const char* kHudButton = "HUD/LeftButtons/DailyRewardButton";
constexpr const char* kTimer = "HUD/LeftButtons/DailyRewardButton/DailyRewardTimer";

// With a child the path goes one level deeper: DayPath(3, "DisableLayer") gives
// "HUD/Panels/DailyRewardPopup/Days/Day3/DisableLayer". Without one it names the cell itself and
// must not end in a slash.
std::string DayPath(int day, const std::string& child = "")
{
    return std::string(kPopup) + "/Days/Day" + std::to_string(day) + (child.empty() ? "" : "/" + child);
}

// The result must round down to the start of the day and then add 86399 seconds. The moment -1
// pins the rounding: plain C++ division gives -1 / 86400 = 0, which would put it in the first day
// of 1970 and return 86399 instead of -1.
TEST(DailyRewardClock, TheEndOfTheUtcDayIsItsLastSecond)
{
    // An exact multiple of kDay (20454 * 86400), so adding kDay - 1 stays within the same day and
    // adding kDay enters the next.
    constexpr int64_t midnight = 1767225600; // 2026-01-01 00:00:00 UTC.
    const struct {
        int64_t moment;
        int64_t expected;
    } cases[] = {
        { midnight, midnight + kDay - 1 },
        { midnight + kDay - 1, midnight + kDay - 1 },
        { midnight + kDay, midnight + 2 * kDay - 1 },
        { 0, kDay - 1 },
        { -1, -1 }, // The last second of 1969-12-31.
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyRewardManager::EndOfUtcDay(c.moment), c.expected) << c.moment;
}

// The stamp may come as a number or as a string of digits, but the whole value must be a positive
// integer: a fraction, a trailing letter, zero or a negative gives nothing. Being late enough to
// be a real time is not judged here: 12 passes this step and is refused by IsPlausibleOnlineTime.
TEST(DailyRewardClock, TheTimeServiceReplyGivesItsStampOrNothing)
{
    const struct {
        const char* body;
        std::optional<int64_t> expected;
    } cases[] = {
        { R"({"UTCTimestamp": 1767225600})", 1767225600 },
        { R"({"UTCTimestamp": "1767225600"})", 1767225600 },
        { R"({"other": 1, "UTCTimestamp": 12})", 12 },
        { R"({"UTCTimestamp": "soon"})", std::nullopt },
        { R"({"UTCTimestamp": null})", std::nullopt },
        { R"({"UTCTimestamp": -5})", std::nullopt },
        { R"({"UTCTimestamp": 0})", std::nullopt },
        { R"({"UTCTimestamp": "0"})", std::nullopt },
        { R"({"UTCTimestamp": 1767225600.5})", std::nullopt },
        { R"({"UTCTimestamp": "1767225600s"})", std::nullopt },
        { R"({"UTCTimestamp": ""})", std::nullopt },
        { R"({"utc": 1767225600})", std::nullopt },
        { R"([1767225600])", std::nullopt },
        { "<html>502</html>", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyRewardManager::ParseTimeServiceReply(c.body), c.expected) << c.body;
}

TEST(DailyRewardClock, AnOnlineTimeIsTrustedOnlyAfterTheLastClaimAndNearTheDeviceClock)
{
    constexpr int64_t device = 1767225600;
    // Three limits are pinned, each with a row on both sides. The stamp may lie at most one day
    // before the last claim, because a local claim is saved as the end of its day and an honest
    // time from that same day can be hours earlier. It may run at most three days ahead of the
    // device. It may not be earlier than the start of 2020, which is what refuses 12 when nothing
    // was ever claimed. A device clock six years ahead of the stamp does not matter, as the 2020
    // row shows.
    const struct {
        const char* name;
        int64_t stamp;
        int64_t lastClaim;
        bool trusted;
    } cases[] = {
        { "the device's own time", device, device - kDay, true },
        { "never claimed", device, 0, true },
        { "a few hours before the end of the claim day", device - 5 * 3600, device, true },
        { "exactly a day before the claim stamp", device - kDay, device, true },
        { "more than a day before the claim stamp", device - kDay - 1, device, false },
        { "three days ahead of the device", device + 3 * kDay, device - kDay, true },
        { "further ahead", device + 3 * kDay + 1, device - kDay, false },
        { "12, never claimed", 12, 0, false },
        { "12 after a claim", 12, device - kDay, false },
        { "the last second of 2019", 1577836799, 0, false },
        { "the first second of 2020", 1577836800, 0, true },
        { "0", 0, 0, false },
        { "negative", -1, 0, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyRewardManager::IsPlausibleOnlineTime(c.stamp, c.lastClaim, device), c.trusted) << c.name;
}

// The shipped restaurant 1 on a save whose daily-reward keys a test sets.
class DailyReward : public testing_support::RestaurantTest {
protected:
    // The flag comes from the base fixture, so it is cleared after the base set-up and before a
    // test opens the restaurant.
    void SetUp() override
    {
        RestaurantTest::SetUp();
        dailyRewardTakenToday = false;
    }
    // Follows the engine clock, which tests move. A claim made on local time saves this same
    // value, so Today() as a saved stamp means taken today and Today() - kDay means taken
    // yesterday.
    int64_t Today() const { return DailyRewardManager::EndOfUtcDay(engine::Clock::Now()); }
    // Call it before OpenRestaurant so that the manager finds the keys when the scene starts. With
    // the scene already open, its day and claimed flag have to be recalculated, as the cycle test
    // does.
    void SaveLastClaim(int day, int64_t stamp)
    {
        prefs->SetInt("LDRCD", day);
        prefs->SetString("LDRCT", std::to_string(stamp));
    }
    // The default of -1 keeps a missing key apart from a saved day 0.
    int LastDay() const { return prefs->GetInt("LDRCD", -1); }
    // Valid only once a scene is open, since the manager belongs to it; the same goes for the coin
    // and gem readers below.
    DailyRewardManager& Manager() const { return *DailyRewardManager::instance.Get(); }
    float Coins() const { return game::GameManager::Instance->CoinAmount(); }
    int Gems() const { return game::GameManager::Instance->GemAmount(); }
    bool Greyed(int day) { return Person().IsShown(DayPath(day, "DisableLayer")); }
    // The cell that can be taken now is enlarged to 1.1; the others stay at 1.0.
    float CellScale(int day) { return W().FindByName(DayPath(day))->LocalScale().x; }
    // Works only after a claim on local time, whose saved stamp is the end of the day and so still
    // lies ahead. A stamp at or before the present leaves nothing to count and stops the helper at
    // the assertion.
    void ExpectTimerCounts()
    {
        const int64_t left = std::stoll(prefs->GetString("LDRCT", "0")) - engine::Clock::Now();
        ASSERT_GT(left, 0);
        EXPECT_EQ(Person().TextOf(kTimer),
            game::UIHelper::GetTimeString(static_cast<float>(left), game::UIHelper::TimeFormat::HourMinSec));
    }
};

TEST_F(DailyReward, FirstStartOpensDayOneFifteenSecondsInAndTheClaimPaysAndStartsTheTimer)
{
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_NE(DailyRewardManager::instance.Get(), nullptr);
    EXPECT_EQ(Manager().nextAvailableRewardDay, 1);
    EXPECT_FALSE(Manager().todayRewardClaimed);
    // The two waits bracket the delay: the popup is still shut after 12.5 seconds and must be open
    // by 15.5.
    RunFor(12.5);
    EXPECT_FALSE(Person().IsShown(kPopup)) << "not before 15 s";
    ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown(kPopup); }));
    EXPECT_TRUE(Person().IsShown(kClaim));
    EXPECT_FALSE(Person().IsShown(kReceived));
    EXPECT_EQ(Person().TextOf(DayPath(1, "Title/DayText")), "Day 1");
    EXPECT_EQ(Person().TextOf(DayPath(7, "Title/DayText")), "Day 7");
    EXPECT_FLOAT_EQ(CellScale(1), 1.1f);
    EXPECT_FLOAT_EQ(CellScale(2), 1.0f);
    EXPECT_FALSE(Person().IsShown(kTimer));

    const float coins = Coins();
    ASSERT_TRUE(Person().Tap(kClaim));
    EXPECT_FLOAT_EQ(Coins(), coins + 100.0f) << "day 1 pays 100 coins";
    EXPECT_EQ(LastDay(), 1);
    // The saved stamp is the day's last second, not the moment of the tap, which is why the next
    // reward is due at midnight and not 24 hours later.
    EXPECT_EQ(prefs->GetString("LDRCT", ""), std::to_string(Today()));
    EXPECT_TRUE(Greyed(1));
    EXPECT_FALSE(Person().IsShown(kClaim));
    EXPECT_TRUE(Person().IsShown(kReceived));
    RunFor(1.1);
    EXPECT_FALSE(Person().IsShown(kPopup)) << "the calendar goes a second after the claim";
    ASSERT_TRUE(Person().IsShown(kTimer));
    ExpectTimerCounts();
    // The second reading catches a label that was written once at the claim and then left
    // standing.
    RunFor(3.0);
    ExpectTimerCounts();
}

// A person on their fourth day comes in, taps the Daily button at once, takes day 4 and closes nothing else.
TEST_F(DailyReward, APlayerTapsTheDailyButtonAndTakesTheDayThatIsDue)
{
    SaveLastClaim(3, Today() - kDay);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Person().Tap(kHudButton));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(kPopup); }));
    // The last day saved is 3, so cells 1 to 3 are greyed and cell 4, the one due, is enlarged.
    for (int day = 1; day <= 3; ++day)
        EXPECT_TRUE(Greyed(day)) << day;
    EXPECT_FALSE(Greyed(4));
    EXPECT_FLOAT_EQ(CellScale(4), 1.1f);

    // Draws the open calendar into a picture in the build directory. Only the writing of the file
    // is checked, not what the picture shows.
    engine::OffscreenTarget target;
    ASSERT_TRUE(target.IsReady());
    target.Draw(W());
    const engine::Status saved = target.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/daily-reward-open.png");
    EXPECT_TRUE(saved) << saved.ErrorText();

    const int gems = Gems();
    ASSERT_TRUE(Person().Tap(kClaim));
    EXPECT_EQ(Gems(), gems + 10) << "day 4 pays 10 gems";
    EXPECT_EQ(LastDay(), 4);
    EXPECT_TRUE(Greyed(4));
    RunFor(1.1);
    EXPECT_FALSE(Person().IsShown(kPopup));
    EXPECT_TRUE(Person().IsShown(kTimer));
    // Long enough to pass the automatic opening at 15 seconds, which must look again at whether
    // the reward is still due.
    RunFor(20.0);
    EXPECT_FALSE(Person().IsShown(kPopup)) << "the delayed opening finds today's reward taken";
    EXPECT_EQ(prefs->GetInt("GemAmount", gems + 10), gems + 10);
}

TEST_F(DailyReward, AClaimJustBeforeMidnightLetsTheNextDayInAtMidnight)
{
    engine::Clock::Set(kStartMoment + kDay - 22); // 23:59:38.
    ASSERT_TRUE(OpenRestaurant());
    // Starting at 23:59:38, the popup opens at about 23:59:53, and even the full 17 seconds end at
    // 23:59:55. The claim thus falls on the old day, which the next assertion confirms before the
    // tap.
    ASSERT_TRUE(RunUntil(17.0, [&] { return Person().IsShown(kPopup); }));
    ASSERT_LT(engine::Clock::Now(), kStartMoment + kDay - 1);
    ASSERT_TRUE(Person().Tap(kClaim));
    EXPECT_EQ(LastDay(), 1);

    StartAgainOnTheSameSave();
    // The save holds 23:59:59 as its stamp, so at 23:59:00 there are 59 seconds left to count
    // down.
    engine::Clock::Set(kStartMoment + kDay - 60); // Still the same day: nothing due.
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_TRUE(Manager().todayRewardClaimed);
    EXPECT_TRUE(Person().IsShown(kTimer)) << "a later scene keeps counting down";

    StartAgainOnTheSameSave();
    // One second past the saved stamp is already enough for day 2, although the claim was made
    // only moments earlier.
    engine::Clock::Set(kStartMoment + kDay); // 00:00:00 of the next day.
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_FALSE(Manager().todayRewardClaimed);
    EXPECT_EQ(Manager().nextAvailableRewardDay, 2);
    EXPECT_FALSE(Person().IsShown(kTimer));
}

TEST_F(DailyReward, ASecondSceneOnTheClaimDayOpensNothingByItselfAndTheButtonShowsItTaken)
{
    SaveLastClaim(2, Today());
    ASSERT_TRUE(OpenRestaurant());
    RunFor(20.0);
    EXPECT_FALSE(Person().IsShown(kPopup));
    ASSERT_TRUE(Person().Tap(kHudButton));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(kPopup); }));
    EXPECT_FALSE(Person().IsShown(kClaim));
    EXPECT_TRUE(Person().IsShown(kReceived));
    EXPECT_TRUE(Greyed(1));
    EXPECT_TRUE(Greyed(2)) << "received today";
    EXPECT_FALSE(Greyed(3));
    // Day 3 is next in the cycle but cannot be taken before tomorrow, so its cell is neither
    // greyed nor enlarged.
    EXPECT_FLOAT_EQ(CellScale(3), 1.0f);
    ASSERT_TRUE(Person().Tap(kReceived));
    EXPECT_FALSE(Person().IsShown(kPopup));
}

// Where the cycle stands after the saved day, however long ago it was taken; damaged days still land in 1..7.
TEST_F(DailyReward, TheCycleMovesOnOneDayPerClaimWhateverTheGap)
{
    // The expected day is the saved day modulo 7, plus 1: 6 gives 7, 7 gives 1, and 100 leaves 2
    // and gives 3. The remainder must not be negative: -5 counts as 2 and gives 3, where plain C++
    // % would give -5 and land on -4. The gap in days affects only the claimed flag.
    const struct {
        int lastDay;
        int64_t daysAgo;
        int expected;
    } cases[] = { { 0, 1, 1 }, { 2, 0, 3 }, { 6, 1, 7 }, { 7, 1, 1 }, { 3, 7, 4 }, { 100, 2, 3 }, { -5, 1, 3 } };
    ASSERT_TRUE(OpenRestaurant());
    for (const auto& c : cases) {
        SaveLastClaim(c.lastDay, Today() - c.daysAgo * kDay);
        // Both calls are needed after rewriting the keys: one derives the day number, the other
        // the claimed flag.
        Manager().CalculateNextAvailableRewardDayNumber();
        Manager().CheckLocalTime();
        EXPECT_EQ(Manager().nextAvailableRewardDay, c.expected) << c.lastDay;
        EXPECT_EQ(Manager().todayRewardClaimed, c.daysAgo == 0) << c.lastDay;
    }
}

TEST_F(DailyReward, DaySevenPaysOnceAndTheCycleStartsAgainAtDayOne)
{
    SaveLastClaim(6, Today() - kDay);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Person().Tap(kHudButton));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(kPopup); }));
    const float coins = Coins();
    const int gems = Gems();
    ASSERT_TRUE(Person().Tap(kClaim));
    EXPECT_FLOAT_EQ(Coins(), coins + 1500.0f);
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(LastDay(), 7);
    // The next day wraps to 1 as soon as day 7 is saved, so day 7 no longer lies before the next
    // day. This is why its cell stays ungreyed, unlike day 4 after its claim.
    EXPECT_EQ(Manager().nextAvailableRewardDay, 1);
    EXPECT_FALSE(Greyed(7)) << "the refresh greys no cell that was not grey";

    // A second press before the calendar goes (from a script or a queued event) hands out nothing more.
    W().FindByName(kPopup)->GetComponent<game::DailyRewardPopup>()->ClaimReward();
    // The call goes straight to the popup, past the hidden claim button, so the refusal has to
    // come from the claim code and not from the button being out of reach.
    EXPECT_FLOAT_EQ(Coins(), coins + 1500.0f);
    EXPECT_EQ(Gems(), gems + 30);
    EXPECT_EQ(LastDay(), 7);
}

TEST_F(DailyReward, AChestOnlyDayPaysNothingButMovesTheCycle)
{
    SaveLastClaim(4, Today() - kDay);
    ASSERT_TRUE(OpenRestaurant());
    // The item is built by hand and given straight to the manager, so its reward list holds a
    // chest and nothing else. The amount of 400 must not turn up as coins or gems.
    game::DailyRewardItem& chest = W().CreateObject("ChestDay").AddComponent<game::DailyRewardItem>();
    chest.day = 5;
    chest.rewards = { { game::DailyRewardRewards::RewardsType::Chest, 400 } };
    const float coins = Coins();
    const int gems = Gems();
    Manager().ClaimReward(&chest);
    EXPECT_FLOAT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(LastDay(), 5);
    EXPECT_EQ(Manager().nextAvailableRewardDay, 6);
}

TEST_F(DailyReward, AnEarlyTutorialKeepsTheCalendarShutButTheButtonStillOpensIt)
{
    const struct {
        int step;
        bool opensByItself;
    } cases[] = { { 10, false }, { 11, true } };
    // Steps 10 and 11 sit on either side of the limit for opening by itself. The first round opens
    // the calendar but claims nothing, so the reward is still due when the second round starts on
    // the same save.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        StartAgainOnTheSameSave();
        prefs->SetInt("TutStep", c.step);
        // The scene that carries the guide: restaurant 1's other scenes take its steps as done.
        ASSERT_TRUE(OpenRestaurant("Restaurant1Tutorial", true));
        ASSERT_NE(game::TutorialManager::Instance.Get(), nullptr);
        ASSERT_EQ(game::TutorialManager::Instance->Step(), c.step);
        RunFor(16.0);
        EXPECT_EQ(Person().IsShown(kPopup), c.opensByItself);
        if (!c.opensByItself) {
            ASSERT_TRUE(Person().Tap(kHudButton));
            EXPECT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(kPopup); }));
        }
    }
}

TEST_F(DailyReward, AnUnreachableTimeServiceLeavesTheClaimClosed)
{
    SaveLastClaim(1, Today() - kDay);
    ASSERT_TRUE(OpenRestaurant());
    // A host nobody listens at: without one the desktop's stand-in would answer.
    Manager().timeServiceHost = "127.0.0.1:1";
    Manager().CheckOnlineTime();
    auto noticed = [&] {
        for (const engine::Text* text : W().FindAll<engine::Text>(false)) {
            if (text->GetText() == "No Internet Connection")
                return true;
        }
        return false;
    };
    // The request fails on the HTTP client's own thread: frames run until its answer has come, however busy the
    // machine (real time, at most ten seconds).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!noticed() && std::chrono::steady_clock::now() < deadline)
        RunFor(0.1);
    // Day 1 was taken yesterday, so by local time a reward would be due. After a failed check the
    // flag means that the claim is closed, not that today's reward was received.
    EXPECT_TRUE(Manager().todayRewardClaimed);
    EXPECT_FALSE(Person().IsShown(kPopup));
    EXPECT_TRUE(noticed());
    RunFor(20.0);
    EXPECT_FALSE(Person().IsShown(kPopup)) << "the delayed opening of the scene start sees the claim closed too";
}

// Without a host the desktop's stand-in answers. A reply that is no plausible clock ({"UTCTimestamp": 12} after
// a claim two days ago, or 0) is no connection: the claim stays closed and the save keeps the old stamp. A good
// reply opens the calendar at once (the online clock lets a reward in a full day after the last claim), and the
// claim saves the service's time.
TEST_F(DailyReward, TheOnlineCheckTrustsOnlyAPlausibleTimeAndSavesOnlyThat)
{
    const int64_t twoDaysAgo = Today() - 2 * kDay;
    SaveLastClaim(2, twoDaysAgo);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Manager().timeServiceHost.empty()) << "the shipped HUD sets no host";
    // Counts only notices active in the scene, so that a hidden text object with the same words
    // does not pass for a message on screen.
    auto notices = [&] {
        int count = 0;
        for (const engine::Text* text : W().FindAll<engine::Text>(false)) {
            if (text->GetText() == "No Internet Connection" && text->GetObject().ActiveInHierarchy())
                ++count;
        }
        return count;
    };
    // The two stamps fail at different steps: 12 is read as a valid number and then refused as
    // implausible, while 0 already counts as no stamp when the reply is parsed. The outcome must
    // be the same.
    for (const int64_t stamp : { int64_t { 12 }, int64_t { 0 } }) {
        SCOPED_TRACE(stamp);
        Manager().TimeService().ScriptNextTimestamp(stamp);
        Manager().CheckOnlineTime();
        EXPECT_TRUE(RunUntil(2.0, [&] { return notices() > 0; })) << "the notice tells the player";
        EXPECT_TRUE(Manager().todayRewardClaimed);
        EXPECT_FALSE(Person().IsShown(kPopup));
        EXPECT_EQ(prefs->GetString("LDRCT", ""), std::to_string(twoDaysAgo));
        // Gives the notice time to leave the screen; one still active would satisfy the next
        // round's wait at once.
        RunFor(3.0);
    }
    RunFor(15.0);
    EXPECT_FALSE(Person().IsShown(kPopup)) << "the delayed opening of the scene start sees the claim closed too";

    // No stamp is scripted for this check, so the service answers with a good time. The count
    // shows that the check and the opening together cost exactly one request.
    const int before = Manager().TimeService().RequestCount();
    Manager().CheckOnlineTime();
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(kPopup); })) << "opens at once";
    EXPECT_EQ(Manager().TimeService().RequestCount(), before + 1);
    // After an online check this field holds the service's answer. Frames have run since it
    // arrived, so it may trail the clock by up to two seconds but must not be ahead of it.
    const int64_t answered = Manager().tonight;
    EXPECT_GE(answered, engine::Clock::Now() - 2);
    EXPECT_LE(answered, engine::Clock::Now());
    ASSERT_TRUE(Person().Tap(kClaim));
    // Day 3 follows day 2 even though a day was skipped in between.
    EXPECT_EQ(LastDay(), 3);
    EXPECT_EQ(prefs->GetString("LDRCT", ""), std::to_string(answered)) << "the service's time, not the day's end";
}

} // namespace
