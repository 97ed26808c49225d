#pragma once

#include "engine/net/HttpTypes.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// HttpClient's thread: runs every transfer on one curl multi handle, so many requests share one thread and one
// connection cache. The owner hands requests in and collects finished ones; the thread sleeps in curl until there is
// socket work, a time-out, or a wake-up from the owner.
class HttpWorker final {
public:
    using Finished = std::pair<HttpRequestId, HttpResponse>;

    explicit HttpWorker(std::string caFile);
    // Stops at once: transfers still running are dropped, never finished.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // The failure to report when `url` must not be sent (not parseable, no host, not https); empty when it may.
    static std::optional<HttpResponse> RefuseUrl(const std::string& url);

    // `request` must have passed RefuseUrl and carry positive time-outs.
    void Submit(HttpRequestId id, HttpRequest request);
    // Drops the request whether or not its transfer has started. A request that has already finished stays among
    // the finished ones; the owner ignores it.
    void Cancel(HttpRequestId id);
    // Moves the requests finished since the last call to the end of `out`.
    void TakeFinished(std::vector<Finished>& out);

private:
    struct Transfer;
    struct Submission {
        HttpRequestId id;
        HttpRequest request;
    };

    void Run();
    void Start(Submission submission);
    void Stop(uint64_t id);
    void Finish(Transfer& transfer, CURLcode code);
    void Fail(HttpRequestId id, HttpError error, const char* text);
    static size_t OnBody(char* data, size_t size, size_t count, void* user);

    const std::string caFile;
    CURLM* multi = nullptr; // Null when libcurl could not start; every request then fails with Transfer.
    // Touched only by the worker thread.
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> running;

    std::mutex mutex; // Guards the three lists and the flag below.
    std::vector<Submission> incoming;
    std::vector<uint64_t> cancelled;
    std::vector<Finished> finished;
    bool isStopping = false;

    std::thread thread; // Last, so it starts after everything above exists.
};

} // namespace engine
