/*
 * Checks the replies OnlineTimeService gives to time requests. RequestTime only queues a callback;
 * a later Update delivers the reply once the delay has passed, and the time in the body is read at
 * that moment. Scripted replies are used up in the order they were added, after which the service
 * answers with its clock.
 */
#include "engine/platform/OnlineTimeService.h"

#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

    TEST(OnlineTimeService, AnswersTheWallClockOrTheScriptedFailures)
    {
        int64_t now = 1700000000;
        OnlineTimeService service([&] { return now; });
        service.ScriptNextReply(OnlineTimeReply::Timestamp);
        service.ScriptNextReply(OnlineTimeReply::TimestampText);
        service.ScriptNextReply(OnlineTimeReply::NoConnection);
        service.ScriptNextReply(OnlineTimeReply::EmptyReply);
        service.ScriptNextReply(OnlineTimeReply::MalformedReply);
        // A scripted timestamp joins the same queue as the scripted replies, so it answers the
        // sixth request. The seventh finds the queue empty and gets the clock: 1700000000 + 5.
        service.ScriptNextTimestamp(12);
        std::vector<std::string> trace;
        // Turns a reply into one line of text, so that bodies and errors can be compared in order.
        // The brackets make an empty body visible as "body []", distinct from an error.
        auto record = [&](Result<std::string> reply) {
            trace.push_back(reply ? "body [" + reply.Value() + "]" : "error [" + reply.ErrorText() + "]");
        };
        for (int i = 0; i < 7; ++i)
            service.RequestTime(record);
        EXPECT_TRUE(trace.empty()) << "replies come at the next Update";
        now += 5; // The time is read when the reply goes out.
        service.Update(0.01);

        EXPECT_EQ(trace,
            (std::vector<std::string> {
                R"(body [{"UTCTimestamp":1700000005}])",
                R"(body [{"UTCTimestamp":"1700000005"}])",
                "error [time service: cannot connect]",
                "body []",
                "body [<html>Service Unavailable</html>]",
                R"(body [{"UTCTimestamp":12}])",
                R"(body [{"UTCTimestamp":1700000005}])",
            }));
        EXPECT_EQ(service.RequestCount(), 7);
    }

    TEST(OnlineTimeService, RepliesAfterItsDelay)
    {
        OnlineTimeService service([] { return int64_t { 42 }; });
        service.SetReplyDelaySeconds(0.3);
        int replies = 0;
        service.RequestTime([&](Result<std::string>) { ++replies; });
        // 29 updates of 0.01 s add up to 0.29 s, just short of the 0.3 s delay; the thirtieth
        // reaches it.
        for (int frame = 0; frame < 29; ++frame)
            service.Update(0.01);
        EXPECT_EQ(replies, 0);
        service.Update(0.01);
        EXPECT_EQ(replies, 1);
    }

    TEST(OnlineTimeService, ReadsTheEngineClockWhenGivenNoClock)
    {
        // Clock is shared by the whole process, so the test puts the system clock back before it
        // ends. The 30 seconds added after the request appear in the body: 1767225600 + 30 =
        // 1767225630.
        Clock::Set(1767225600);
        OnlineTimeService service;
        std::string body;
        service.RequestTime([&](Result<std::string> reply) { body = reply.Value(); });
        Clock::Advance(30.0);
        service.Update(0.01);
        Clock::UseSystemClock();
        EXPECT_EQ(body, R"({"UTCTimestamp":1767225630})");
    }

} // namespace
} // namespace engine
