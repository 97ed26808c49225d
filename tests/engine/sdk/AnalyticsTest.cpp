/*
 * These tests pin down what the analytics recorder writes to analytics.jsonl and what it keeps in
 * memory. Events go in through the typed senders and come out by two routes: as JSON lines,
 * compared as whole text after destruction or Flush, and as entries of Records(), readable at
 * once. With an empty directory path the tests look at memory alone. Because the file is compared
 * byte for byte, a change to key order, number formatting or escaping breaks the expected strings
 * here. The later tests cover the edges: failed writes, invalid UTF-8, repeated keys, very large
 * events and a full record list.
 */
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
        // The order of these calls is part of the expected results: the nth call gets sequence
        // number n, and two tests rely on there being 19 events in exactly this order. A call
        // added in the middle shifts the later numbers in the expected file and the indexes 16 and
        // 17 used on the records.
        analytics.Design("map", { "opened" });
        // The optional number becomes a parameter named "value" after the dimensions, written as
        // the text "1.5". The call above passes none, and its line has no such key.
        analytics.Design("Decorations", { "Rest_3", "OptionPicked_2" }, 1.5);
        analytics.Checkpoint("Tutorial:Step1-OpenCashDesk");
        analytics.TutorialStepStarted(1);
        analytics.TutorialStepCompleted();
        analytics.LevelCompleted();
        analytics.LevelStarted(2);
        analytics.LevelFailed();
        // The id handed back here has to go into the matching end call, since it is what ties the
        // two lines together: both carry "run1-1".
        const std::string gameplay = analytics.GameplayStarted();
        analytics.GameplayEnded(gameplay);
        analytics.MenuOpened("Settings");
        analytics.MenuClosed("Settings");
        analytics.RewardedAdSuggested("PlayerUpgradeStack", AdPlacementType::HighValue);
        analytics.ItemObtained("Skateboard", 1, FlowReason::Other);
        analytics.ItemConsumed("NightBooster", 1, FlowReason::Other);
        analytics.ItemUpgraded(ItemUpgradeType::Item, "Restaurant1:PlayerStack", 3, FlowReason::Progression);
        // The item id is left empty on purpose: the parameter must still appear, as "item_id":"",
        // and not be dropped.
        analytics.ResourceFlow(
            ResourceFlowType::Sink, "Money", 1200, 345.5, "OpenNewPosition", "", FlowReason::Progression);
        analytics.Custom("ad_not_ready", { { "ad_unit_id", "CleanBot" }, { "ad_type", "rv" } });
        analytics.Attribution("RV_watched_40");
    }

    // Checks the complete file for one run, so field order, parameter order and the newline after
    // the last line are all covered by a single comparison.
    TEST(Analytics, AppendsOneJsonLinePerEventToTheDataDirectory)
    {
        TestDataDir dir;
        {
            // The inner scope ends the recorder's life before the file is read. Without it the
            // lines might still be waiting in memory when the comparison runs.
            Analytics analytics(dir.Path(), "run1");
            SendOneOfEach(analytics);
        } // Destruction flushes.

        // One raw string per event, each followed by an ordinary "\n" literal because a raw string
        // would keep the backslash as text. Numbers among the parameters are quoted, such as
        // "step":"1", while "seq" is a bare number. Events without a name or parameters still
        // write "name":"" and "params":{}.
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

    // The empty path means no data directory is given, so this test rests on the in-memory list
    // alone and needs no flush before reading it.
    TEST(Analytics, KeepsRecordsInMemoryInSendingOrder)
    {
        Analytics analytics({}, "run7");
        SendOneOfEach(analytics);
        const Analytics::RecordList& records = analytics.Records();
        // ASSERT and not EXPECT, because the fixed indexes further down would read outside the
        // list if it were shorter.
        ASSERT_EQ(records.size(), 19u);
        // Sequence numbers start at 1 while indexes start at 0, so the record at index 0 must
        // carry 1 and the one at index 18 must carry 19.
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i].sequence, i + 1);

        // Index 16 holds the event with sequence 17, the resource flow.
        const AnalyticsRecord& flow = records[16];
        EXPECT_EQ(flow.kind, AnalyticsKind::ResourceFlow);
        // The vectors are compared in order, so the parameters must be stored in the order in
        // which they are written to the file. The amounts are already text here: 1200 became
        // "1200" and 345.5 became "345.5".
        EXPECT_EQ(flow.parameters,
            (std::vector<AnalyticsParameter> { { "flow", "sink" }, { "currency", "Money" }, { "amount", "1200" },
                { "final_amount", "345.5" }, { "item_type", "OpenNewPosition" }, { "item_id", "" },
                { "reason", "progression" } }));
        const AnalyticsRecord& custom = records[17];
        EXPECT_EQ(custom.kind, AnalyticsKind::Custom);
        EXPECT_EQ(custom.name, "ad_not_ready");
        EXPECT_EQ(custom.Parameter("ad_type"), "rv");
    }

    // A gameplay id is the run id, a dash and a counter that goes up with each start. The second
    // start gives "abc-2" although the first gameplay was never ended, so the counter does not
    // depend on GameplayEnded.
    TEST(Analytics, GameplayIdsDifferWithinARun)
    {
        Analytics analytics({}, "abc");
        EXPECT_EQ(analytics.GameplayStarted(), "abc-1");
        EXPECT_EQ(analytics.GameplayStarted(), "abc-2");

        // Without arguments the recorder makes its own run id of eight characters. Two recorders
        // in one process must not share it, or their gameplay ids, which begin with it, would
        // coincide.
        Analytics randomRun;
        Analytics otherRandomRun;
        EXPECT_EQ(randomRun.RunId().size(), 8u);
        EXPECT_NE(randomRun.RunId(), otherRandomRun.RunId());
    }

    // Opening the file a second time must add to it and not truncate it. The sequence belongs to
    // one recorder and starts again at 1, so a line is identified by its run and seq together:
    // here both lines have seq 1, with runs "one" and "two".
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
            // The second recorder is still alive when the file is read, so its line has to be
            // pushed out explicitly. This also shows that Flush alone is enough, without
            // destruction.
            second.Flush();
            EXPECT_EQ(TestDataDir::Read(dir.Path() / "analytics.jsonl"),
                R"({"seq":1,"run":"one","kind":"attribution","name":"Retention_D1","params":{}})" "\n"
                R"({"seq":1,"run":"two","kind":"attribution","name":"Retention_D3","params":{}})" "\n");
        }
    }

    // A failing disk must neither flood stderr nor stop events from being recorded in memory.
    TEST(Analytics, AFailedWriteIsReportedOnceAndRecordingGoesOn)
    {
        TestDataDir dir;
        // A plain file where the data directory should be: nothing can be created below it.
        const auto blocked = dir.Path() / "not-a-directory";
        TestDataDir::Write(blocked, "x");

        // Capturing begins before the recorder is constructed and ends after it is destroyed, so a
        // message from any point of its life is counted.
        testing::internal::CaptureStderr();
        {
            Analytics analytics(blocked, "run");
            analytics.Checkpoint("a");
            analytics.Checkpoint("b");
            // The first forced write, with "a" and "b" recorded. "c" follows so that destruction
            // has something new to write and fails again; that second failure must stay silent.
            analytics.Flush();
            analytics.Checkpoint("c");
            // All three events are in memory, including the one sent after the failed write.
            EXPECT_EQ(analytics.Records().size(), 3u);
        }
        const std::string printed = testing::internal::GetCapturedStderr();
        // Each message ends in a newline, so counting newlines counts messages. The streamed text
        // shows what was printed if the count is wrong.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        EXPECT_NE(printed.find("analytics"), std::string::npos) << printed;
    }

    // The byte 0xFF cannot occur in UTF-8. It must be replaced by U+FFFD, whose bytes are EF BF
    // BD, with the text on both sides kept, so that the line remains valid JSON.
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

    // The line each name is written as, checked against the text the JSON library wrote before the writer was ours.
    TEST(Analytics, WritesNamesEscapedAsBefore)
    {
        // The written form includes the surrounding quotes, so it can be placed directly into the
        // expected line. The name is a std::string because one case contains a zero byte.
        struct Case {
            const char* label;
            std::string name;
            std::string written;
        };
        // The length argument and the separately built '\0' keep the zero byte in the string, as a
        // plain literal would be cut there. In broken UTF-8 the number of replacement characters
        // matters: C0 AF gives two and ED A0 80 gives three, since no byte there begins a valid
        // sequence, while the truncated E2 82 is a correct beginning and gives one for both bytes.
        const Case cases[] {
            { "plain", "Rest_3", R"("Rest_3")" },
            { "quote and backslash", "a\"b\\c", R"("a\"b\\c")" },
            { "two-letter escapes", "\b\f\n\r\t", R"("\b\f\n\r\t")" },
            { "other control characters", std::string("\x01\x1f", 2) + std::string(1, '\0'),
                R"("\u0001\u001f\u0000")" },
            { "delete stays as it is", "a\x7f", "\"a\x7f\"" },
            { "valid UTF-8 stays as it is", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x95",
                "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x95\"" },
            { "a lone continuation byte", "a\x80z", "\"a\xef\xbf\xbdz\"" },
            { "an overlong form", "\xc0\xafz", "\"\xef\xbf\xbd\xef\xbf\xbdz\"" },
            { "a surrogate", "\xed\xa0\x80z", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz\"" },
            { "cut short at the end", "ab\xe2\x82", "\"ab\xef\xbf\xbd\"" },
        };
        for (const Case& c : cases) {
            // Adds the label to each failure message, since all cases share the same lines of
            // code.
            SCOPED_TRACE(c.label);
            // A fresh directory per case, because the file is appended to and would otherwise hold
            // the lines of earlier cases too.
            TestDataDir dir;
            {
                Analytics analytics(dir.Path(), "run");
                // The same text serves as event name, parameter key and parameter value, so one
                // case checks the escaping in all three places.
                analytics.Custom(c.name, { { c.name, c.name } });
            }
            EXPECT_EQ(TestDataDir::Read(dir.Path() / "analytics.jsonl"),
                R"({"seq":1,"run":"run","kind":"custom","name":)" + c.written + R"(,"params":{)" + c.written + ":"
                    + c.written + "}}\n");
        }
    }

    // In the file a repeated key keeps the place of its first occurrence and takes the value of
    // its last: a=1, b=2, a=3 becomes {"a":"3","b":"2"}. Writing it twice would leave the choice
    // to whoever parses the JSON.
    TEST(Analytics, ARepeatedParameterKeyIsWrittenOnceWithItsLastValue)
    {
        TestDataDir dir;
        {
            Analytics analytics(dir.Path(), "run");
            analytics.Custom("e", { { "a", "1" }, { "b", "2" }, { "a", "3" } });
            // Memory keeps what was sent.
            EXPECT_EQ(analytics.Records()[0].parameters,
                (std::vector<AnalyticsParameter> { { "a", "1" }, { "b", "2" }, { "a", "3" } }));
            // A lookup in memory stops at the first match, so it gives "1" where the file has "3".
            EXPECT_EQ(analytics.Records()[0].Parameter("a"), "1");
        }
        EXPECT_EQ(TestDataDir::Read(dir.Path() / "analytics.jsonl"),
            R"({"seq":1,"run":"run","kind":"custom","name":"e","params":{"a":"3","b":"2"}})" "\n");
    }

    // Uses a name of 700 characters, twelve parameters and a value of 300 characters to show that
    // nothing is cut off, neither in memory, nor in a copy, nor in the file.
    TEST(Analytics, AnEventTooBigForItsRecordIsKeptWhole)
    {
        TestDataDir dir;
        const std::string longName(700, 'n');
        const std::string longValue(300, 'v');
        // The list of keys is complete before the parameters are built from it. If both were
        // filled in one loop, growth of this vector could move strings that earlier parameters had
        // been made from.
        std::vector<std::string> keys;
        for (int i = 0; i < 12; ++i)
            keys.push_back("key" + std::to_string(i));
        // Both branches of the conditional below are made string_view so that they share a type
        // without first building a temporary std::string from "x".
        std::vector<AnalyticsParameter> sent;
        for (const std::string& k : keys)
            sent.push_back({ k, k == "key11" ? std::string_view(longValue) : std::string_view("x") });
        {
            Analytics analytics(dir.Path(), "run");
            analytics.Custom(longName, sent);
            // A small event after the big one checks that the oversized texts do not spill into
            // the next record.
            analytics.Checkpoint("after");

            // Copying a record must carry over the long texts too, so the loop makes the same
            // checks on the original and on the copy.
            const AnalyticsRecord copy = analytics.Records()[0];
            for (const AnalyticsRecord* r : { &analytics.Records()[0], &copy }) {
                EXPECT_EQ(r->name, longName);
                ASSERT_EQ(r->parameters.size(), 12u);
                EXPECT_EQ(r->parameters[0], (AnalyticsParameter { "key0", "x" }));
                EXPECT_EQ(r->Parameter("key11"), longValue);
            }
            EXPECT_EQ(analytics.Records()[1].name, "after");
        }
        // Builds the expected parameters by hand: key0 to key10 each with a trailing comma, then
        // key11 with the long value and no comma.
        std::string params;
        for (int i = 0; i < 11; ++i)
            params += "\"key" + std::to_string(i) + "\":\"x\",";
        params += "\"key11\":\"" + longValue + "\"";
        EXPECT_EQ(TestDataDir::Read(dir.Path() / "analytics.jsonl"),
            R"({"seq":1,"run":"run","kind":"custom","name":")" + longName + R"(","params":{)" + params + "}}\n"
                + R"({"seq":2,"run":"run","kind":"checkpoint","name":"after","params":{}})" "\n");
    }

    // Sends three events more than fit, so the first three are pushed out and the list begins with
    // sequence 4. The capacity is taken from the class, so the test holds when that number
    // changes.
    TEST(Analytics, MemoryKeepsTheNewestEventsOnceFull)
    {
        Analytics analytics({}, "run");
        const size_t sent = Analytics::kRecordCapacity + 3;
        for (size_t i = 1; i <= sent; ++i)
            analytics.Checkpoint("c" + std::to_string(i));

        const Analytics::RecordList& records = analytics.Records();
        ASSERT_EQ(records.size(), Analytics::kRecordCapacity);
        EXPECT_EQ(records[0].sequence, 4u) << "the three oldest gave their places";
        EXPECT_EQ(records[0].name, "c4");
        EXPECT_EQ(records.back().sequence, sent);
        EXPECT_EQ(records.back().name, "c" + std::to_string(sent));
        // Range-for must go from oldest to newest without a gap, just as indexing does, even after
        // places have been reused.
        uint64_t expected = 4;
        for (const AnalyticsRecord& r : records)
            EXPECT_EQ(r.sequence, expected++);

        // Clearing empties the list but does not restart the numbering: the next event gets sent +
        // 1, so sequence numbers stay unique within the run.
        analytics.ClearRecords();
        EXPECT_TRUE(analytics.Records().empty());
        analytics.Attribution("next");
        ASSERT_EQ(analytics.Records().size(), 1u);
        EXPECT_EQ(analytics.Records()[0].sequence, sent + 1);
        EXPECT_EQ(analytics.Records()[0].name, "next");
    }

    // When the list is full, a new event takes the oldest one's place. If the arguments are texts
    // of that very record, they must be taken over before the place is overwritten.
    TEST(Analytics, AnEventMadeOfTheOldestRecordsTextsKeepsThem)
    {
        Analytics analytics({}, "run");
        analytics.Custom("first", { { "key", "value" } });
        // Counting starts at 1 because "first" already fills one place. The list is then exactly
        // full and "first" is still its oldest record.
        for (size_t i = 1; i < Analytics::kRecordCapacity; ++i)
            analytics.Checkpoint("filler");

        // The oldest record's place is taken by the event that is read from it.
        const AnalyticsRecord& oldest = analytics.Records()[0];
        // Key and value are swapped, so the new record differs from the old one and a place that
        // was simply left untouched would not pass.
        analytics.Custom(oldest.name, { { oldest.parameters[0].value, oldest.parameters[0].key } });
        // The new record is fetched afresh from the end of the list; the reference to the oldest
        // is not used again, as its place may now hold something else.
        const AnalyticsRecord& newest = analytics.Records().back();
        EXPECT_EQ(newest.name, "first");
        EXPECT_EQ(newest.parameters, (std::vector<AnalyticsParameter> { { "value", "key" } }));
    }

} // namespace
} // namespace engine
