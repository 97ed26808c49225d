#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/platform/DelayedReplies.h"
#include "engine/platform/PlatformTypes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the next request to the time service gets back.
enum class OnlineTimeReply {
    Timestamp,     // {"UTCTimestamp":1700000000}: the wall clock, as a JSON number
    TimestampText, // {"UTCTimestamp":"1700000000"}: the same as decimal text, which the service also sends
    NoConnection,  // the request fails: no reply at all
    EmptyReply,    // the request completes with zero bytes
    MalformedReply // the request completes with bytes that are not the expected JSON
};

// Stand-in of the online time service that the game asks for the current time with an HTTP GET of kPath. It
// answers with the reply body a real service sends, read from the injected wall clock when the reply goes out, so
// callers parse it exactly as they would a real reply. Replies arrive at a later Update, never inside the call.
class OnlineTimeService final {
public:
    static constexpr std::string_view kPath = "/datetime/time.php";

    // An empty clock reads engine::Clock.
    explicit OnlineTimeService(UnixSecondsSource clock = {});

    void Update(double unscaledDeltaSeconds);

    // onDone gets the reply body, or an error when no connection could be made.
    void RequestTime(std::function<void(Result<std::string>)> onDone, LivenessCheck owner = {});
    int RequestCount() const { return requests; }

    // Scripting for tests: replies are taken in order; when none is scripted the service answers Timestamp.
    void ScriptNextReply(OnlineTimeReply reply) { scripted.push_back({ reply, std::nullopt }); }
    // The next reply is {"UTCTimestamp":stamp} whatever the clock reads: a service whose own clock is wrong.
    void ScriptNextTimestamp(int64_t stamp) { scripted.push_back({ OnlineTimeReply::Timestamp, stamp }); }
    void SetReplyDelaySeconds(double seconds) { replyDelay = seconds; } // default 0: the next Update

private:
    UnixSecondsSource clock;
    DelayedReplies replies;
    struct Scripted {
        OnlineTimeReply reply = OnlineTimeReply::Timestamp;
        std::optional<int64_t> stamp; // In place of the clock.
    };
    std::deque<Scripted> scripted;
    double replyDelay = 0.0;
    int requests = 0;
};

} // namespace engine
