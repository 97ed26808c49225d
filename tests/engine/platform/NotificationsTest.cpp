/*
 * Drives Notifications through scheduling, delivery, permission requests and reloading, with time
 * under the test's control. Scheduling needs a registered channel. Due reminders and permission
 * answers take effect only inside Update, so the tests change the clock or make a request, check
 * that nothing has happened yet, then call Update and check again. With a data directory the state
 * is also kept in notifications.json, which is compared as text, reloaded by a second instance, or
 * broken on purpose.
 */
#include "engine/platform/Notifications.h"

#include "tests/engine/platform/TestDataDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

    using test::TestDataDir;

    constexpr int64_t kNow = 1700000000; // 2023-11-14 22:13:20 UTC
    constexpr int64_t kHour = 3600;

    NotificationChannel GameChannel()
    {
        return { "channel_id", "Default Channel", "Generic Notifications", NotificationImportance::Default };
    }

    // Builds the reminder shared by the tests. Its id is fixed at 1500, so scheduling two of them
    // replaces the first. It first fires at 1700000000 + 21600 = 1700021600 and repeats after
    // 43200 seconds.
    LocalNotification Reminder(const char* title, const char* text)
    {
        LocalNotification n;
        n.id = 1500;
        n.channelId = "channel_id";
        n.title = title;
        n.text = text;
        n.fireTime = kNow + 6 * kHour;
        n.repeatInterval = 12 * kHour;
        return n;
    }

    TEST(Notifications, SchedulesReplacesAndCancelsAndListsThemInTheFile)
    {
        TestDataDir dir;
        int64_t now = kNow;
        // The clock lambda holds now by reference, so assigning to now moves the time that
        // notifications sees; now must outlive it.
        Notifications notifications(dir.Path(), [&] { return now; });
        notifications.RegisterChannel(GameChannel());
        ASSERT_TRUE(notifications.Schedule(Reminder("Old title", "Old text")));
        // The escapes are the UTF-8 bytes of two emoji. The file is expected to hold them as plain
        // characters, not as JSON escapes.
        ASSERT_TRUE(notifications.Schedule(Reminder(
            "\xF0\x9F\x8D\x94 Customers are waiting for you", "Come and clean the restaurant \xF0\x9F\x8D\xBD")));

        ASSERT_EQ(notifications.Scheduled().size(), 1u) << "the same id replaces the scheduled one";
        EXPECT_EQ(notifications.StatusOf(1500), NotificationStatus::Scheduled);
        EXPECT_EQ(notifications.StatusOf(1501), NotificationStatus::Unknown);
        // The whole file is compared, so key order, indentation and the final newline are part of
        // what is fixed here. No Update or explicit save comes before this read: Schedule alone
        // must have brought the file up to date.
        EXPECT_EQ(TestDataDir::Read(dir.Path() / "notifications.json"),
            R"({
  "permission": "not_determined",
  "channels": [
    {
      "id": "channel_id",
      "name": "Default Channel",
      "description": "Generic Notifications",
      "importance": 3
    }
  ],
  "scheduled": [
    {
      "id": 1500,
      "channel": "channel_id",
      "title": "🍔 Customers are waiting for you",
      "text": "Come and clean the restaurant 🍽",
      "fire_time": 1700021600,
      "repeat_interval": 43200,
      "auto_cancel": true
    }
  ],
  "delivered": []
}
)");

        // Cancel must also rewrite the file, and a cancelled id reads as Unknown, just like one
        // that was never scheduled.
        notifications.Cancel(1500);
        EXPECT_EQ(notifications.StatusOf(1500), NotificationStatus::Unknown);
        const std::string afterCancel = TestDataDir::Read(dir.Path() / "notifications.json");
        EXPECT_NE(afterCancel.find("\"scheduled\": []"), std::string::npos) << afterCancel;
    }

    TEST(Notifications, ADueReminderMovesToTheTrayAndRepeats)
    {
        int64_t now = kNow;
        Notifications notifications({}, [&] { return now; });
        notifications.RegisterChannel(GameChannel());
        ASSERT_TRUE(notifications.Schedule(Reminder("t", "x")));

        // One second short of the fire time, so the Update below must leave the reminder
        // scheduled. The next added second makes now equal to the fire time, which already counts
        // as due.
        now += 6 * kHour - 1;
        notifications.Update(0.01);
        EXPECT_EQ(notifications.StatusOf(1500), NotificationStatus::Scheduled);

        now += 1;
        notifications.Update(0.01);
        EXPECT_EQ(notifications.StatusOf(1500), NotificationStatus::Delivered);
        ASSERT_EQ(notifications.Delivered().size(), 1u);
        ASSERT_EQ(notifications.Scheduled().size(), 1u);
        // A repeating reminder sits in both lists after firing: delivered once, and scheduled
        // again at 6 + 12 = 18 hours after kNow. StatusOf reports Delivered in that case.
        EXPECT_EQ(notifications.Scheduled()[0].fireTime, kNow + 18 * kHour);

        // Away for three days: one more firing, the next one still on the 12-hour grid.
        now += 3 * 24 * kHour;
        // Now is kNow + 78 hours. The grid runs 6, 18, 30 and so on, and 78 = 6 + 6 * 12 lies
        // exactly on it. That firing is due, so the next one is at 6 + 7 * 12 = 90 hours. The tray
        // still holds one entry because the id is the same.
        notifications.Update(0.01);
        EXPECT_EQ(notifications.Delivered().size(), 1u);
        EXPECT_EQ(notifications.Scheduled()[0].fireTime, kNow + 6 * kHour + 7 * 12 * kHour);

        notifications.CancelAll();
        EXPECT_TRUE(notifications.Scheduled().empty());
        EXPECT_TRUE(notifications.Delivered().empty());
        EXPECT_EQ(notifications.StatusOf(1500), NotificationStatus::Unknown);
    }

    TEST(Notifications, PermissionAnswersArriveAtTheNextUpdate)
    {
        struct Case {
            const char* name;
            NotificationPermission answer;
        };
        const Case cases[]
            = { { "granted", NotificationPermission::Granted }, { "denied", NotificationPermission::Denied } };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Notifications notifications;
            // The answer is set in advance but must stay invisible until a request has been made
            // and Update has run.
            notifications.SetPermissionAnswer(c.answer);
            std::vector<NotificationPermission> answers;
            notifications.onPermissionResult.SubscribeForever([&](NotificationPermission p) { answers.push_back(p); });

            notifications.RequestPermission();
            EXPECT_TRUE(notifications.IsPermissionRequestPending());
            EXPECT_EQ(notifications.Permission(), NotificationPermission::NotDetermined);
            notifications.Update(0.01);
            EXPECT_FALSE(notifications.IsPermissionRequestPending());
            EXPECT_EQ(notifications.Permission(), c.answer);

            // An answered player is not asked again: the same answer comes back.
            notifications.SetPermissionAnswer(NotificationPermission::Granted);
            // In the denied case the prepared answer is now Granted, yet Denied must come back,
            // which shows that the first answer sticks. The repeated request still notifies
            // subscribers and still counts, hence two answers and a count of 2.
            notifications.RequestPermission();
            notifications.Update(0.01);
            EXPECT_EQ(answers, (std::vector<NotificationPermission> { c.answer, c.answer }));
            EXPECT_EQ(notifications.PermissionRequestCount(), 2);
        }
    }

    TEST(Notifications, RefusesAnUnregisteredChannelAndCanReportStatusUnavailable)
    {
        Notifications notifications;
        // No channel is registered yet, so Schedule returns false and leaves nothing behind. The
        // same reminder is accepted once its channel exists.
        EXPECT_FALSE(notifications.Schedule(Reminder("t", "x")));
        EXPECT_TRUE(notifications.Scheduled().empty());

        notifications.RegisterChannel(GameChannel());
        ASSERT_TRUE(notifications.Schedule(Reminder("t", "x")));
        // The reminder is really scheduled at this point; the switch hides that from StatusOf.
        notifications.SetStatusQueriesUnavailable(true);
        EXPECT_EQ(notifications.StatusOf(1500), NotificationStatus::Unavailable);
    }

    TEST(Notifications, ANewRunFindsTheScheduleOfTheLastOne)
    {
        TestDataDir dir;
        {
            Notifications first(dir.Path());
            first.RegisterChannel(GameChannel());
            first.RequestPermission();
            // Update settles the permission request, and it runs before Schedule so that it cannot
            // deliver or move the reminder. The second instance must find the fire time unchanged.
            // No answer was prepared, so the Granted seen below is the default one.
            first.Update(0.01);
            ASSERT_TRUE(first.Schedule(Reminder("t", "x")));
        }
        Notifications second(dir.Path());
        EXPECT_EQ(second.Permission(), NotificationPermission::Granted);
        ASSERT_EQ(second.Channels().size(), 1u);
        EXPECT_EQ(second.Channels()[0].name, "Default Channel");
        ASSERT_EQ(second.Scheduled().size(), 1u);
        EXPECT_EQ(second.Scheduled()[0].fireTime, kNow + 6 * kHour);
    }

    TEST(Notifications, ABrokenFileStartsEmptyWithAMessage)
    {
        TestDataDir dir;
        // The JSON stops inside an array, so it cannot be parsed. The constructor must cope with
        // that, name the file on stderr and start with no reminders.
        TestDataDir::Write(dir.Path() / "notifications.json", "{\"scheduled\": [");
        testing::internal::CaptureStderr();
        Notifications notifications(dir.Path());
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(notifications.Scheduled().empty());
        EXPECT_NE(printed.find("notifications.json"), std::string::npos) << printed;
    }

} // namespace
} // namespace engine
