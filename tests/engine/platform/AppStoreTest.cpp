/*
 * Drives the simulated app store through its review and update flows and compares what the
 * callbacks report with scripted outcomes. Calls only queue work; the answers arrive from later
 * calls to Update, so a test must keep updating to see them. Most tests collect the answers as
 * strings in a trace, which checks their text, number and order at once. The FailNext calls set up
 * an error before the flow starts, and the store's counters and states show what the flow left
 * behind.
 */
#include "engine/platform/AppStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

    // Runs the review as the rate-us prompt does: request, then launch with what the request gave.
    std::vector<std::string> RunReview(AppStore& store)
    {
        // The callbacks hold this and the store by reference. That works because the loop below
        // delivers the replies before the function returns.
        std::vector<std::string> trace;
        store.RequestReviewFlow([&](Result<ReviewInfo> info) {
            if (!info) {
                trace.push_back("request failed: " + info.ErrorText());
                return;
            }
            trace.push_back("request granted");
            // Called from inside the request's reply, so the store has to accept new work while it
            // is delivering answers.
            store.LaunchReviewFlow(info.Value(), [&](Status launched) {
                trace.push_back(launched ? "launch done" : "launch failed: " + launched.ErrorText());
            });
        });
        // More frames than the two replies need at the default delay; a callback that ran twice
        // would show up as an extra entry.
        for (int frame = 0; frame < 10; ++frame)
            store.Update(0.01);
        return trace;
    }

    TEST(AppStore, ReviewFlowsFollowTheirScript)
    {
        // A null error text means that the step succeeds. The texts given here must come back
        // unchanged in the trace.
        struct Case {
            const char* name;
            const char* requestError;
            const char* launchError;
            std::vector<std::string> expected;
            int shown;
        };
        const std::vector<Case> cases = {
            { "granted and shown", nullptr, nullptr, { "request granted", "launch done" }, 1 },
            { "request fails", "no review quota", nullptr, { "request failed: no review quota" }, 0 },
            { "launch fails", nullptr, "activity gone", { "request granted", "launch failed: activity gone" }, 0 },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // A new store for each row, so that counters and scripted failures don't carry over.
            AppStore store;
            if (c.requestError != nullptr)
                store.FailNextReviewRequest(c.requestError);
            if (c.launchError != nullptr)
                store.FailNextReviewLaunch(c.launchError);
            EXPECT_EQ(RunReview(store), c.expected);
            // A review counts as shown only if its launch succeeds, while the request is counted
            // even when it fails.
            EXPECT_EQ(store.ReviewsShownCount(), c.shown);
            EXPECT_EQ(store.ReviewRequestCount(), 1);
        }
    }

    TEST(AppStore, AReviewInfoServesOneLaunch)
    {
        AppStore store;
        std::optional<ReviewInfo> granted;
        // Reads the value without checking for an error, as no failure has been scripted in this
        // test.
        store.RequestReviewFlow([&](Result<ReviewInfo> info) { granted = info.Value(); });
        EXPECT_FALSE(granted) << "answers come at the next Update, not inside the call";
        store.Update(0.01);
        ASSERT_TRUE(granted);

        std::vector<std::string> trace;
        auto record = [&](Status s) { trace.push_back(s ? "done" : s.ErrorText()); };
        // Both launches are queued with the same info before either is answered. The first uses it
        // up, so the second gets the error and the shown count stays at 1. The replies come in the
        // order of the calls.
        store.LaunchReviewFlow(*granted, record);
        store.LaunchReviewFlow(*granted, record);
        store.Update(0.01);
        EXPECT_EQ(trace, (std::vector<std::string> { "done", "the review info was not granted or has been used" }));
        EXPECT_EQ(store.ReviewsShownCount(), 1);
    }

    TEST(AppStore, RepliesWaitForTheDelayAndSkipDestroyedOwners)
    {
        AppStore store;
        store.SetReplyDelaySeconds(0.5);
        bool ownerAlive = true;
        // The owner here is a plain flag plus a function that reads it. The flag must live as long
        // as a reply may be waiting, since the store looks at it through the pointer.
        const LivenessCheck owner { &ownerAlive, [](const void* flag) { return *static_cast<const bool*>(flag); } };
        int answered = 0;
        int answeredAfterDeath = 0;
        store.RequestReviewFlow([&](Result<ReviewInfo>) { ++answered; });
        store.RequestReviewFlow([&](Result<ReviewInfo>) { ++answeredAfterDeath; }, owner);
        // 49 frames of 0.01 s make 0.49 s, just short of the delay of 0.5. The single update
        // further down reaches it.
        for (int frame = 0; frame < 49; ++frame)
            store.Update(0.01);
        EXPECT_EQ(answered, 0);
        // The owner dies after the request but before the reply is due, so the check has to happen
        // at delivery. The request without an owner is still answered.
        ownerAlive = false;
        store.Update(0.01);
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(answeredAfterDeath, 0);
    }

    TEST(AppStore, AFlexibleUpdateDownloadsReportsProgressAndInstalls)
    {
        AppStore store;
        store.SetAvailability(UpdateAvailability::Available, 319);
        // Together with the three updates of 1 s below, this makes each one a third of the
        // download.
        store.SetDownloadSeconds(3.0);
        std::vector<std::string> trace;
        store.onUpdateProgress.SubscribeForever(
            [&](double p) { trace.push_back("progress " + std::to_string(p).substr(0, 4)); });

        std::optional<AppUpdateInfo> info;
        store.RequestUpdateInfo([&](Result<AppUpdateInfo> r) { info = r.Value(); });
        store.Update(0.01);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->availability, UpdateAvailability::Available);
        EXPECT_EQ(info->availableVersionCode, 319);

        store.StartUpdate(
            *info, AppUpdateOptions {}, [&](Status s) { trace.push_back(s ? "downloaded" : s.ErrorText()); });
        // The state changes inside StartUpdate, before any Update, though the reply comes only
        // when the download ends.
        EXPECT_EQ(store.Availability(), UpdateAvailability::InProgress);
        for (int second = 0; second < 3; ++second)
            store.Update(1.0);
        EXPECT_EQ(store.Availability(), UpdateAvailability::Downloaded);

        // Allowed only once the download is finished. Installing is a separate step with its own
        // reply, which the next Update delivers.
        store.CompleteUpdate([&](Status s) { trace.push_back(s ? "installed" : s.ErrorText()); });
        store.Update(0.01);
        EXPECT_TRUE(store.IsUpdateInstalled());
        // Also fixes the order at the end: the last progress of 1.00 comes before the reply that
        // the download is done.
        EXPECT_EQ(trace,
            (std::vector<std::string> {
                "progress 0.33", "progress 0.66", "progress 1.00", "downloaded", "installed" }));
    }

    TEST(AppStore, UpdateFailuresFollowTheirScript)
    {
        // The three flags choose which step of the flow is scripted to fail; a row sets one at
        // most.
        struct Case {
            const char* name;
            UpdateAvailability availability;
            bool failInfo;
            bool failDownload;
            bool failCompletion;
            std::vector<std::string> expected;
        };
        // The number after "info" is the numeric value of the availability, so 1 and 2 change if
        // the enum is reordered. After a failed info request nothing else is tried, hence the
        // single entry.
        const std::vector<Case> cases = {
            { "no update", UpdateAvailability::NotAvailable, false, false, false,
                { "info 1", "start: the update info does not offer an update",
                    "complete: no downloaded update to install" } },
            { "info fails", UpdateAvailability::Available, true, false, false, { "info failed: store unreachable" } },
            { "download fails", UpdateAvailability::Available, false, true, false,
                { "info 2", "start: disk full", "complete: no downloaded update to install" } },
            { "completion fails", UpdateAvailability::Available, false, false, true,
                { "info 2", "start: ok", "complete: install refused" } },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            AppStore store;
            store.SetAvailability(c.availability);
            store.SetDownloadSeconds(0.5);
            if (c.failInfo)
                store.FailNextUpdateInfo("store unreachable");
            if (c.failDownload)
                store.FailNextUpdateDownload("disk full");
            if (c.failCompletion)
                store.FailNextUpdateCompletion("install refused");
            std::vector<std::string> trace;
            // Makes a callback that labels its result with the step. The step is copied because
            // the callback runs after this call has returned; the trace is held by reference and
            // lives until the end of the row.
            auto status = [&](const char* step) {
                return [&trace, step](
                           Status s) { trace.push_back(std::string(step) + ": " + (s ? "ok" : s.ErrorText())); };
            };

            // As the update check runs it: stop at a failed or empty answer, else start and complete.
            store.RequestUpdateInfo([&](Result<AppUpdateInfo> info) {
                if (!info) {
                    trace.push_back("info failed: " + info.ErrorText());
                    return;
                }
                trace.push_back("info " + std::to_string(static_cast<int>(info->availability)));
                store.StartUpdate(info.Value(), AppUpdateOptions {}, [&, status](Status s) {
                    status("start")(std::move(s));
                    // Called whether or not the start succeeded. A failed start therefore gives a
                    // second entry, saying that there is nothing to install.
                    store.CompleteUpdate(status("complete"));
                });
            });
            // One second in all, enough for the download of 0.5 s and the replies around it.
            for (int frame = 0; frame < 100; ++frame)
                store.Update(0.01);
            EXPECT_EQ(trace, c.expected);
            EXPECT_FALSE(store.IsUpdateInstalled());
            if (c.failDownload) {
                // The failure has to take the state back from in progress, or a second attempt
                // would find no update on offer.
                EXPECT_EQ(store.Availability(), UpdateAvailability::Available)
                    << "a failed download may be tried again";
            }
        }
    }

    TEST(AppStore, OpeningTheStorePageIsRecordedWithAnEncodedId)
    {
        AppStore store;
        store.OpenStorePage("com.tidy.tables");
        // An unescaped & would end the id parameter and start another. It becomes %26, = becomes
        // %3D and the space %20, while the dots of the first id stay as they are.
        store.OpenStorePage("a&b=c d");
        EXPECT_EQ(store.OpenedStorePages(),
            (std::vector<std::string> { "https://play.google.com/store/apps/details?id=com.tidy.tables",
                "https://play.google.com/store/apps/details?id=a%26b%3Dc%20d" }));
    }

} // namespace
} // namespace engine
