/*
 * Runs the reminder services against a simulated notification platform and inspects what they
 * leave scheduled there. A test creates the service in an empty world, lets its start-up run, and
 * then toggles the world's pause state to imitate a trip to the background. Fire times are
 * compared with the engine clock read next to the focus loss, with no frames run in between, so
 * they can be checked to the second. The last test covers the unified variant, which schedules at
 * its start instead of at a focus loss.
 */
#include "live/services/NotificationManager.h"

#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "live/services/NotificationTexts.h"
#include "live/services/UnifiedNotificationManager.h"
#include "tests/support/TestWorld.h"

// The reminder that brings a player back: scheduled anew, exactly once, at every trip to the background.
namespace {

using game::NotificationManager;

// Fire times and repeat intervals are in seconds, like the engine clock: 21600 here and 43200 for
// the repeat.
constexpr int64_t kSixHours = 6 * 3600;
constexpr int64_t kTwelveHours = 12 * 3600;

class Reminders : public testing_support::WorldTest {
protected:
    engine::Notifications& Platform() { return engine::Services::GetNotifications(); }
    // Adds the service and runs a few frames so that its start-up work, including the permission
    // request, is done on return. The world owns the component; the reference is valid as long as
    // its object lives.
    NotificationManager& Start()
    {
        NotificationManager& manager = W().CreateObject("NotificationManager").AddComponent<NotificationManager>();
        RunFor(0.1);
        return manager;
    }
    // Pausing stands for losing focus and unpausing for gaining it. Both happen without a frame
    // between them, so the clock does not move and the world is left running.
    void LoseFocus()
    {
        W().SetPaused(true);
        W().SetPaused(false);
    }
};

TEST_F(Reminders, StartingAsksForThePermissionOnce)
{
    Start();
    EXPECT_EQ(Platform().PermissionRequestCount(), 1);
    EXPECT_EQ(Platform().Permission(), engine::NotificationPermission::Granted);
    // Start-up has already asked and been granted, so this call must leave the request count at 1.
    NotificationManager::Instance->RequestAuthorizationForIOS();
    EXPECT_EQ(Platform().PermissionRequestCount(), 1) << "an answered permission is not asked again";
    EXPECT_TRUE(Platform().Scheduled().empty()) << "nothing is scheduled while the game is in front";
}

TEST_F(Reminders, EveryFocusLossLeavesExactlyOneReminderSixHoursAfterIt)
{
    Start();
    LoseFocus();
    RunFor(10.0);
    // The second loss comes 10 s after the first. A reminder kept from the first would be due 10 s
    // too early, and one merely added would make the count 2.
    const int64_t secondLoss = engine::Clock::Now();
    LoseFocus();
    ASSERT_EQ(Platform().Scheduled().size(), 1u);
    const engine::LocalNotification& reminder = Platform().Scheduled().front();
    EXPECT_EQ(reminder.id, 1500);
    EXPECT_EQ(reminder.channelId, "channel_id");
    EXPECT_EQ(reminder.fireTime, secondLoss + kSixHours);
    EXPECT_EQ(reminder.repeatInterval, kTwelveHours);
    EXPECT_TRUE(reminder.autoCancel);
    ASSERT_EQ(Platform().Channels().size(), 1u);
    EXPECT_EQ(Platform().Channels().front().name, "Default Channel");
    EXPECT_EQ(Platform().Channels().front().description, "Generic Notifications");
    EXPECT_EQ(Platform().Channels().front().importance, engine::NotificationImportance::Default);
}

TEST_F(Reminders, TheTitleAndTheTextAlwaysComeFromOnePair)
{
    // Holds title and text together, so a title joined with the text of another pair is not found,
    // even though both strings exist in the table.
    std::set<std::pair<std::string, std::string>> pairs;
    for (const game::NotificationText& t : game::kNotificationTexts)
        pairs.emplace(std::string(t.title), std::string(t.text));
    Start();
    std::set<std::string> titlesSeen;
    // Forty rounds give every pair ample chance to come up. If the picks were even and
    // independent, a given pair would be missed with a chance of (2/3)^40, about one in eleven
    // million.
    for (int i = 0; i < 40; ++i) {
        LoseFocus();
        ASSERT_EQ(Platform().Scheduled().size(), 1u);
        const engine::LocalNotification& reminder = Platform().Scheduled().front();
        EXPECT_TRUE(pairs.contains({ reminder.title, reminder.text })) << reminder.title << " / " << reminder.text;
        titlesSeen.insert(reminder.title);
    }
    EXPECT_EQ(titlesSeen.size(), 3u) << "each of the three pairs comes up";
    EXPECT_EQ(game::kNotificationTexts[0].title, "\xF0\x9F\x8D\x94 Customers are waiting for you");
}

TEST_F(Reminders, AShownReminderIsCancelledAndANewOneScheduledWhateverThePlatformReports)
{
    Start();
    LoseFocus();
    // Six hours later the reminder has fired and sits in the tray; the player comes back and leaves again.
    engine::Clock::Advance(static_cast<double>(kSixHours) + 1.0);
    // The clock now stands 21601 s after the loss, one second past the fire time; these frames let
    // the platform move the reminder from scheduled to delivered.
    RunFor(0.1);
    ASSERT_EQ(Platform().StatusOf(1500), engine::NotificationStatus::Delivered);
    LoseFocus();
    EXPECT_TRUE(Platform().Delivered().empty()) << "the shown one is cancelled with everything else";
    ASSERT_EQ(Platform().Scheduled().size(), 1u) << "and the player is still reminded";
    // No frames have run since the focus loss, so the clock still reads the moment of scheduling.
    EXPECT_EQ(Platform().Scheduled().front().fireTime, engine::Clock::Now() + kSixHours);

    // From here on the platform cannot say what became of reminder 1500, so the service must
    // schedule without relying on that answer.
    Platform().SetStatusQueriesUnavailable(true);
    RunFor(1.0);
    LoseFocus();
    ASSERT_EQ(Platform().Scheduled().size(), 1u) << "a platform that cannot tell still gets the reminder";
    EXPECT_EQ(Platform().Scheduled().front().fireTime, engine::Clock::Now() + kSixHours);
}

TEST_F(Reminders, GainingFocusSchedulesAndCancelsNothing)
{
    Start();
    LoseFocus();
    // A copy rather than a reference, because a new scheduling could replace the entry and the old
    // values would be lost.
    const engine::LocalNotification before = Platform().Scheduled().front();
    RunFor(5.0);
    // The world is already running, so this is a gain of focus with no loss before it. Were it to
    // schedule anew, the fire time would move by the 5 s that have passed.
    W().SetPaused(false);
    RunFor(1.0);
    ASSERT_EQ(Platform().Scheduled().size(), 1u);
    EXPECT_EQ(Platform().Scheduled().front().fireTime, before.fireTime);
    EXPECT_EQ(Platform().Scheduled().front().title, before.title);
}

TEST_F(Reminders, ASecondServiceDestroysItselfAndTheFirstLivesOnAcrossScenes)
{
    NotificationManager& first = Start();
    engine::Object& copy = W().CreateObject("NotificationManager");
    // The returned reference is not kept, because this second component removes itself during the
    // next frames.
    copy.AddComponent<NotificationManager>();
    RunFor(0.1);
    EXPECT_TRUE(NotificationManager::Instance.Is(&first));
    EXPECT_EQ(W().FindAll<NotificationManager>().size(), 1u);
    // A surviving duplicate could react to the same loss, so the count of one reminder backs up
    // the count of one service.
    LoseFocus();
    EXPECT_EQ(Platform().Scheduled().size(), 1u);
}

TEST_F(Reminders, TheUnifiedServiceStopsWhenRefusedAndOtherwiseSchedulesTheSameReminder)
{
    for (const bool refused : { true, false }) {
        SCOPED_TRACE(refused ? "refused" : "granted");
        // Each round gets a fresh world and platform, so nothing from the refused round is counted
        // in the granted one. The framework's own SetUp and TearDown enclose the loop, which keeps
        // the calls paired.
        TearDown();
        SetUp();
        // The answer must be chosen before the service is created, since it asks during its start.
        Platform().SetPermissionAnswer(refused ? engine::NotificationPermission::Denied
                                               : engine::NotificationPermission::Granted);
        W().CreateObject("UnifiedNotificationManager").AddComponent<game::UnifiedNotificationManager>();
        RunFor(0.5);
        if (refused) {
            EXPECT_TRUE(Platform().Channels().empty());
            EXPECT_TRUE(Platform().Scheduled().empty());
            continue;
        }
        ASSERT_EQ(Platform().Channels().size(), 1u);
        EXPECT_EQ(Platform().Channels().front().id, "default");
        ASSERT_EQ(Platform().Scheduled().size(), 1u);
        EXPECT_EQ(Platform().Scheduled().front().id, 1500);
        EXPECT_EQ(Platform().Scheduled().front().repeatInterval, kTwelveHours);
        // Scheduling happened up to half a second before this check, and the clock counts whole
        // seconds. If it was scheduled at 1000 and checked at 1001, the reminder is due at 22600,
        // which is exactly 1001 + 21600 - 1.
        EXPECT_GE(Platform().Scheduled().front().fireTime, engine::Clock::Now() + kSixHours - 1)
            << "no test schedule of a minute or two ships";
    }
}

} // namespace
