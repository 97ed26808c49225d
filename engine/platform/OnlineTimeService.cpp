/*
 * Answers time requests with scripted outcomes, or a plain timestamp when none is queued, through
 * delayed replies that Update drives. The outcome is fixed when the request is made, while the
 * clock is read only when the reply runs.
 */
#include "engine/platform/OnlineTimeService.h"

#include "engine/time/Clock.h"

#include <utility>

namespace engine {

OnlineTimeService::OnlineTimeService(UnixSecondsSource clockIn)
    : clock(clockIn ? std::move(clockIn) : UnixSecondsSource(&Clock::Now))
{
}

void OnlineTimeService::Update(double unscaledDeltaSeconds)
{
    replies.Update(unscaledDeltaSeconds);
}

void OnlineTimeService::RequestTime(std::function<void(Result<std::string>)> onDone, LivenessCheck owner)
{
    ++requests;
    // Without a callback the request is only counted. It uses up no scripted reply, which stays
    // for the next request.
    if (!onDone)
        return;
    Scripted next;
    if (!scripted.empty()) {
        next = scripted.front();
        scripted.pop_front();
    }
    const OnlineTimeReply reply = next.reply;
    const std::optional<int64_t> stamp = next.stamp;
    replies.Add(replyDelay, [this, reply, stamp, onDone = std::move(onDone)] {
        // The test is for presence, not value, so a scripted stamp of 0 still replaces the clock.
        const std::string now = std::to_string(stamp ? *stamp : clock());
        switch (reply) {
        case OnlineTimeReply::Timestamp:
            onDone(Result<std::string>::Ok("{\"UTCTimestamp\":" + now + "}"));
            return;
        case OnlineTimeReply::TimestampText:
            onDone(Result<std::string>::Ok("{\"UTCTimestamp\":\"" + now + "\"}"));
            return;
        case OnlineTimeReply::NoConnection:
            onDone(Result<std::string>::Error("time service: cannot connect"));
            return;
        case OnlineTimeReply::EmptyReply:
            onDone(Result<std::string>::Ok(std::string()));
            return;
        case OnlineTimeReply::MalformedReply:
            onDone(Result<std::string>::Ok("<html>Service Unavailable</html>"));
            return;
        }
    }, owner);
}

} // namespace engine
