#pragma once

#include "engine/net/HttpTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class HttpWorker;

// Sends HTTPS GET requests without blocking the frame: transfers run on a worker thread and their results come back
// on the owner's thread, in the owner's call to Poll() once per frame. Only https URLs are sent; certificates and
// host names are always verified and redirects are never followed. Nothing is logged.
//
// Every method must be called from the thread that owns the client (the main thread). A result is delivered either
// to the callback given with the request (and then forgotten) or, without a callback, kept until TakeResponse().
class HttpClient final {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpClientOptions options = {});
    // Abandons every transfer still running and joins the worker; takes milliseconds, not the time-outs. Pending
    // callbacks are never called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. Never calls `onDone` itself: the result, failures of the URL included, arrives at a later
    // Poll(). A URL that is not https fails with NotHttps (or BadUrl) and contacts no one.
    HttpRequestId Get(HttpRequest request, Callback onDone = {});

    // Delivers the results the worker has finished since the last call: calls their callbacks, in the order the
    // transfers ended, or stores them for TakeResponse(). A callback may start or cancel requests; a Poll() from
    // inside a callback does nothing.
    void Poll();

    // True once a Poll() has delivered the result, and for ids this client no longer tracks (cancelled, taken,
    // delivered to a callback, or never issued), so a routine waiting on it never waits forever.
    bool IsDone(HttpRequestId id) const;

    // The stored result of a request sent without a callback, handed over once; empty until it is done, and after.
    std::optional<HttpResponse> TakeResponse(HttpRequestId id);

    // Forgets the request: its callback will not be called and its result not stored. A transfer in progress is
    // stopped. Unknown ids are ignored.
    void Cancel(HttpRequestId id);

private:
    struct Entry {
        Callback onDone;
        std::optional<HttpResponse> response;
    };

    std::unordered_map<uint64_t, Entry> entries;
    // Requests refused before reaching the worker, waiting for the next Poll().
    std::vector<std::pair<HttpRequestId, HttpResponse>> refused;
    // Poll()'s working list, kept to reuse its storage from frame to frame.
    std::vector<std::pair<HttpRequestId, HttpResponse>> delivering;
    uint64_t lastId = 0;
    bool isPolling = false;
    std::unique_ptr<HttpWorker> worker;
};

} // namespace engine
