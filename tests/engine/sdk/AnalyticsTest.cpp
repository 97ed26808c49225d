#include "engine/sdk/Analytics.h"

#include "tests/engine/platform/TestDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

    using test::TestDataDir;

    // Sends one event of each kind, as the game's senders do.
    void SendOneOfEach(Analytics& analytics)
    {
        analytics.Design("map", { "opened" });
        analytics.Design("Decorations", { "Rest_3", "OptionPicked_2" }, 1.5);
        analytics.Checkpoint("Tutorial:Step1-OpenCashDesk");
        analytics.TutorialStepStarted(1);
        analytics.TutorialStepCompleted();
        analytics.LevelCompleted();
        analytics.LevelStarted(2);
        analytics.LevelFailed();
        const std::string gameplay = analytics.GameplayStarted();
        analytics.GameplayEnded(gameplay);
        analytics.MenuOpened("Settings");
        analytics.MenuClosed("Settings");
        analytics.RewardedAdSuggested("PlayerUpgradeStack", AdPlacementType::HighValue);
        analytics.ItemObtained("Skateboard", 1, FlowReason::Other);
        analytics.ItemConsumed("NightBooster", 1, FlowReason::Other);
        analytics.ItemUpgraded(ItemUpgradeType::Item, "Restaurant1:PlayerStack", 3, FlowReason::Progression);
        analytics.ResourceFlow(
            ResourceFlowType::Sink, "Money", 1200, 345.5, "OpenNewPosition", "", FlowReason::Progression);
        analytics.Custom("ad_not_ready", { { "ad_unit_id", "CleanBot" }, { "ad_type", "rv" } });
        analytics.Attribution("RV_watched_40");
    }

    TEST(Analytics, AppendsOneJsonLinePerEventToTheDataDirectory)
    {
        TestDataDir dir;
        {
            Analytics analytics(dir.Path(), "run1");
            SendOneOfEach(analytics);
        } // Destruction flushes.

        const std::string expected
            = R"({"seq":1,"run":"run1","kind":"design","name":"map","params":{"dimension1":"opened"}})" "\n"
              R"({"seq":2,"run":"run1","kind":"design","name":"Decorations","params":{"dimension1":"Rest_3","dimension2":"OptionPicked_2","value":"1.5"}})" "\n"
              R"({"seq":3,"run":"run1","kind":"checkpoint","name":"Tutorial:Step1-OpenCashDesk","params":{}})" "\n"
              R"({"seq":4,"run":"run1","kind":"tutorial_step_started","name":"","params":{"step":"1"}})" "\n"
              R"({"seq":5,"run":"run1","kind":"tutorial_step_completed","name":"","params":{}})" "\n"
              R"({"seq":6,"run":"run1","kind":"level_completed","name":"","params":{}})" "\n"
              R"({"seq":7,"run":"run1","kind":"level_started","name":"","params":{"level":"2"}})" "\n"
              R"({"seq":8,"run":"run1","kind":"level_failed","name":"","params":{}})" "\n"
              R"({"seq":9,"run":"run1","kind":"gameplay_started","name":"","params":{"gameplay_id":"run1-1"}})" "\n"
              R"({"seq":10,"run":"run1","kind":"gameplay_ended","name":"","params":{"gameplay_id":"run1-1"}})" "\n"
              R"({"seq":11,"run":"run1","kind":"menu_opened","name":"Settings","params":{}})" "\n"
              R"({"seq":12,"run":"run1","kind":"menu_closed","name":"Settings","params":{}})" "\n"
              R"({"seq":13,"run":"run1","kind":"rewarded_ad_suggested","name":"","params":{"placement":"PlayerUpgradeStack","placement_type":"high_value"}})" "\n"
              R"({"seq":14,"run":"run1","kind":"item_obtained","name":"","params":{"item_id":"Skateboard","item_level":"1","reason":"other"}})" "\n"
              R"({"seq":15,"run":"run1","kind":"item_consumed","name":"","params":{"item_id":"NightBooster","item_level":"1","reason":"other"}})" "\n"
              R"({"seq":16,"run":"run1","kind":"item_upgraded","name":"","params":{"upgrade_type":"item","item_id":"Restaurant1:PlayerStack","item_level":"3","reason":"progression"}})" "\n"
              R"({"seq":17,"run":"run1","kind":"resource_flow","name":"","params":{"flow":"sink","currency":"Money","amount":"1200","final_amount":"345.5","item_type":"OpenNewPosition","item_id":"","reason":"progression"}})" "\n"
              R"({"seq":18,"run":"run1","kind":"custom","name":"ad_not_ready","params":{"ad_unit_id":"CleanBot","ad_type":"rv"}})" "\n"
              R"({"seq":19,"run":"run1","kind":"attribution","name":"RV_watched_40","params":{}})" "\n";
        EXPECT_EQ(TestDataDir::Read(dir.Path() / "analytics.jsonl"), expected);
    }

    TEST(Analytics, KeepsRecordsInMemoryInSendingOrder)
    {
        Analytics analytics({}, "run7");
        SendOneOfEach(analytics);
        const Analytics::RecordList records = analytics.Records();
        ASSERT_EQ(records.size(), 19u);
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i].sequence, i + 1);

        const AnalyticsRecord& flow = records[16];
        EXPECT_EQ(flow.kind, AnalyticsKind::ResourceFlow);
        EXPECT_EQ(flow.parameters,
            (std::vector<AnalyticsParameter> { { "flow", "sink" }, { "currency", "Money" }, { "amount", "1200" },
                { "final_amount", "345.5" }, { "item_type", "OpenNewPosition" }, { "item_id", "" },
                { "reason", "progression" } }));
        const AnalyticsRecord& custom = records[17];
        EXPECT_EQ(custom.kind, AnalyticsKind::Custom);
        EXPECT_EQ(custom.name, "ad_not_ready");
        EXPECT_EQ(custom.Parameter("ad_type"), "rv");
    }

    TEST(Analytics, GameplayIdsDifferWithinARun)
    {
        Analytics analytics({}, "abc");
        EXPECT_EQ(analytics.GameplayStarted(), "abc-1");
        EXPECT_EQ(analytics.GameplayStarted(), "abc-2");

        Analytics randomRun;
        Analytics otherRandomRun;
        EXPECT_EQ(randomRun.RunId().size(), 8u);
        EXPECT_NE(randomRun.RunId(), otherRandomRun.RunId());
    }

    TEST(Analytics, AppendsToTheLinesOfEarlierRuns)
    {
        TestDataDir dir;
        {
            Analytics first(dir.Path(), "one");
            first.Attribution("Retention_D1");
        }
        {
            Analytics second(dir.Path(), "two");
            second.Attribution("Retention_D3");
            second.Flush();
            EXPECT_EQ(TestDataDir::Read(dir.Path() / "analytics.jsonl"),
                R"({"seq":1,"run":"one","kind":"attribution","name":"Retention_D1","params":{}})" "\n"
                R"({"seq":1,"run":"two","kind":"attribution","name":"Retention_D3","params":{}})" "\n");
        }
    }

    TEST(Analytics, AFailedWriteIsReportedOnceAndRecordingGoesOn)
    {
        TestDataDir dir;
        // A plain file where the data directory should be: nothing can be created below it.
        const auto blocked = dir.Path() / "not-a-directory";
        TestDataDir::Write(blocked, "x");

        testing::internal::CaptureStderr();
        {
            Analytics analytics(blocked, "run");
            analytics.Checkpoint("a");
            analytics.Checkpoint("b");
            analytics.Flush();
            analytics.Checkpoint("c");
            EXPECT_EQ(analytics.Records().size(), 3u);
        }
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        EXPECT_NE(printed.find("analytics"), std::string::npos) << printed;
    }

    TEST(Analytics, BrokenUtf8InANameStillWritesTheLine)
    {
        TestDataDir dir;
        {
            Analytics analytics(dir.Path(), "run");
            analytics.Checkpoint(std::string("bad\xff") + "name");
        }
        EXPECT_EQ(TestDataDir::Read(dir.Path() / "analytics.jsonl"),
            "{\"seq\":1,\"run\":\"run\",\"kind\":\"checkpoint\",\"name\":\"bad\xef\xbf\xbdname\",\"params\":{}}\n");
    }

} // namespace
} // namespace engine
