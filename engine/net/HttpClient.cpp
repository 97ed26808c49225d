#include "engine/net/HttpClient.h"

#include "engine/net/HttpWorker.h"

namespace engine {

namespace {

    // A time-out of zero means "wait forever" to curl; a request must never be able to hang a routine that way.
    constexpr std::chrono::milliseconds kDefaultConnectTimeout { 10000 };
    constexpr std::chrono::milliseconds kDefaultTotalTimeout { 30000 };

} // namespace

HttpClient::HttpClient(HttpClientOptions options)
    : worker(std::make_unique<HttpWorker>(std::move(options.caFile)))
{
}

HttpClient::~HttpClient()
{
    // Join first: nothing may finish into the lists below while they are torn down.
    worker.reset();
}

HttpRequestId HttpClient::Get(HttpRequest request, Callback onDone)
{
    const HttpRequestId id { ++lastId };
    entries.emplace(id.value, Entry { std::move(onDone), std::nullopt });
    if (std::optional<HttpResponse> refusal = HttpWorker::RefuseUrl(request.url)) {
        refused.emplace_back(id, std::move(*refusal));
        return id;
    }
    if (request.connectTimeout.count() <= 0)
        request.connectTimeout = kDefaultConnectTimeout;
    if (request.totalTimeout.count() <= 0)
        request.totalTimeout = kDefaultTotalTimeout;
    worker->Submit(id, std::move(request));
    return id;
}

void HttpClient::Poll()
{
    if (isPolling)
        return;
    isPolling = true;
    // Callbacks may call Get(), which appends to `refused`; they never touch `delivering`.
    delivering.swap(refused);
    worker->TakeFinished(delivering);
    for (auto& [id, response] : delivering) {
        const auto it = entries.find(id.value);
        if (it == entries.end())
            continue; // Cancelled while the worker was finishing it.
        if (it->second.onDone) {
            Callback onDone = std::move(it->second.onDone);
            entries.erase(it);
            onDone(response);
        } else {
            it->second.response = std::move(response);
        }
    }
    delivering.clear();
    isPolling = false;
}

bool HttpClient::IsDone(HttpRequestId id) const
{
    const auto it = entries.find(id.value);
    return it == entries.end() || it->second.response.has_value();
}

std::optional<HttpResponse> HttpClient::TakeResponse(HttpRequestId id)
{
    const auto it = entries.find(id.value);
    if (it == entries.end() || !it->second.response.has_value())
        return std::nullopt;
    std::optional<HttpResponse> response = std::move(it->second.response);
    entries.erase(it);
    return response;
}

void HttpClient::Cancel(HttpRequestId id)
{
    if (entries.erase(id.value) > 0)
        worker->Cancel(id);
}

} // namespace engine
