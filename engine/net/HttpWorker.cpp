/*
 * Runs curl transfers on a thread of its own and hands their results back through a list. Submit
 * and Cancel queue work and wake the thread; Run takes the queues, starts and stops transfers,
 * lets curl work and puts each outcome in `finished`, from which TakeFinished moves it to the
 * caller. `incoming`, `cancelled`, `finished` and `isStopping` are shared and need the mutex,
 * while `running` and its easy handles belong to the thread alone. Submit does not check the URL
 * itself, so RefuseUrl has to be asked first.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <strings.h>

namespace engine {

namespace {

    // How long the thread sleeps in curl with nothing to do; any request, cancel or stop wakes it sooner.
    constexpr int kIdleWaitMs = 1000;

    bool CurlReady()
    {
        // curl_global_init is not safe to run twice or from two threads at once.
        static std::once_flag once;
        // Written once inside call_once, which finishes before any caller gets past it, so reading
        // it needs no lock. A failed start is remembered, not tried again.
        static bool isReady = false;
        std::call_once(once, [] { isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
        return isReady;
    }

    HttpError ErrorFor(CURLcode code, bool isBodyTooLarge)
    {
        // Tested before the code: when OnBody refuses data, curl reports a write error, which the
        // switch would turn into Transfer.
        if (isBodyTooLarge)
            return HttpError::BodyTooLarge;
        switch (code) {
        // curl's own limit, set in Start, reports this without OnBody having raised the flag.
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::BodyTooLarge;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpError::CouldNotConnect;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpError::NotHttps;
        case CURLE_URL_MALFORMAT:
            return HttpError::BadUrl;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED:
            return HttpError::Tls;
        default:
            return HttpError::Transfer;
        }
    }

    // Our own words plus curl's fixed text for the code. curl's error buffer is not used: it names hosts and ports.
    std::string ErrorTextFor(HttpError error, CURLcode code)
    {
        const char* what = "request failed";
        switch (error) {
        // Returns without curl's text, since the code behind it may be a plain write error, whose
        // wording would mislead.
        case HttpError::BodyTooLarge:
            return "reply body is larger than the limit";
        case HttpError::Timeout:
            what = "request timed out";
            break;
        case HttpError::CouldNotConnect:
            what = "could not connect";
            break;
        case HttpError::Tls:
            what = "secure connection failed";
            break;
        default:
            break;
        }
        return std::string(what) + ": " + curl_easy_strerror(code);
    }

    HttpResponse Failure(HttpError error, std::string text)
    {
        HttpResponse response;
        response.error = error;
        response.errorText = std::move(text);
        return response;
    }

} // namespace

// One request in progress. curl keeps raw pointers to it from Start on, so it stays at one heap
// address and cannot be copied. Its handle must be out of `multi` before the destructor cleans it
// up.
struct HttpWorker::Transfer {
    HttpRequestId id;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBodyBytes = 0;
    bool isBodyTooLarge = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        if (easy != nullptr)
            curl_easy_cleanup(easy);
    }
};

// Without curl or a multi handle no thread starts; the other methods test `multi` for null, and
// Submit then reports a failure instead of queueing.
HttpWorker::HttpWorker(std::string caFilePath)
    : caFile(std::move(caFilePath))
{
    if (!CurlReady())
        return;
    multi = curl_multi_init();
    if (multi != nullptr)
        thread = std::thread([this] { Run(); });
}

// The flag is set before the wake-up, so the woken thread sees it. The join comes before the
// cleanup because Run uses `multi` until it returns.
HttpWorker::~HttpWorker()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        isStopping = true;
    }
    if (multi != nullptr) {
        curl_multi_wakeup(multi);
        if (thread.joinable())
            thread.join();
        curl_multi_cleanup(multi);
    }
}

std::optional<HttpResponse> HttpWorker::RefuseUrl(const std::string& url)
{
    // curl reads the URL as a C string; a NUL inside would make it send something other than what was checked.
    if (url.find('\0') != std::string::npos)
        return Failure(HttpError::BadUrl, "URL is not valid");
    if (!CurlReady())
        return Failure(HttpError::Transfer, "HTTP is not available");
    // curl's own parser does the reading, so the URL is judged by the rules the transfer will use.
    CURLU* parsed = curl_url();
    if (parsed == nullptr)
        return Failure(HttpError::Transfer, "out of memory");
    std::optional<HttpResponse> refusal;
    const CURLUcode set = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    char* scheme = nullptr;
    char* host = nullptr;
    // An ftp URL ends as NotHttps whether or not this curl supports ftp: either the parser refuses
    // the scheme here or the comparison below does.
    if (set == CURLUE_UNSUPPORTED_SCHEME) {
        refusal = Failure(HttpError::NotHttps, "only https URLs are allowed");
    } else if (set != CURLUE_OK) {
        refusal = Failure(HttpError::BadUrl, "URL is not valid");
    } else if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || strcasecmp(scheme, "https") != 0) {
        refusal = Failure(HttpError::NotHttps, "only https URLs are allowed");
    } else if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || host[0] == '\0') {
        refusal = Failure(HttpError::BadUrl, "URL names no host");
    }
    // Reached from every branch above; curl_free accepts the null left by a part that was not
    // fetched.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return refusal;
}

void HttpWorker::Submit(HttpRequestId id, HttpRequest request)
{
    // No thread would ever take it from the queue, so the failure goes straight to `finished`, for
    // the next TakeFinished.
    if (multi == nullptr) {
        Fail(id, HttpError::Transfer, "HTTP is not available");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        incoming.push_back(Submission { id, std::move(request) });
    }
    // May be called from another thread. If the worker is not in curl_multi_poll yet, its next
    // poll returns at once, so no submission is slept on.
    curl_multi_wakeup(multi);
}

void HttpWorker::Cancel(HttpRequestId id)
{
    if (multi == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto waiting = std::find_if(
            incoming.begin(), incoming.end(), [id](const Submission& s) { return s.id == id; });
        if (waiting != incoming.end()) {
            // The thread never saw this request, so there is nothing to stop.
            incoming.erase(waiting);
            return;
        }
        // The thread has already taken it. If it has ended meanwhile, Stop finds nothing, and a
        // result already in `finished` still comes out of TakeFinished for the caller to drop.
        cancelled.push_back(id.value);
    }
    curl_multi_wakeup(multi);
}

void HttpWorker::TakeFinished(std::vector<Finished>& out)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (finished.empty())
        return;
    // Appends in the order the results were added and leaves what `out` already holds.
    for (Finished& f : finished)
        out.push_back(std::move(f));
    finished.clear();
}

void HttpWorker::Run()
{
    std::vector<Submission> toStart;
    std::vector<uint64_t> toStop;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (isStopping)
                break;
            // Swapping with emptied lists keeps the lock short and lets both sides reuse their
            // storage.
            toStart.swap(incoming);
            toStop.swap(cancelled);
        }
        for (Submission& s : toStart)
            Start(std::move(s));
        toStart.clear();
        // Cancel removes requests still waiting, so an id found here was taken in an earlier round
        // and has already been through Start.
        for (const uint64_t id : toStop)
            Stop(id);
        toStop.clear();

        int active = 0;
        curl_multi_perform(multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // The message dies with its handle: read it before Stop().
            const CURLcode code = message->data.result;
            char* owner = nullptr;
            // The message names only the easy handle; the private pointer set in Start leads back
            // to its Transfer.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            Transfer& transfer = *reinterpret_cast<Transfer*>(owner);
            // Finish reads the handle and takes the body, so it must run before Stop destroys the
            // transfer. Stop gets the id by value, so erasing its owner does no harm.
            Finish(transfer, code);
            Stop(transfer.id.value);
        }
        // Sleeps until a socket is ready, a curl timer is due, a wake-up comes or the idle time
        // ends.
        curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Handles must leave `multi` before clear() cleans them up. Transfers cut off here add no
    // result.
    for (auto& [id, transfer] : running)
        curl_multi_remove_handle(multi, transfer->easy);
    running.clear();
}

void HttpWorker::Start(Submission submission)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->id = submission.id;
    // A limit of 0 is not passed to curl below, where 0 means no limit; OnBody then refuses the
    // first byte.
    transfer->maxBodyBytes = submission.request.maxBodyBytes;
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    if (easy == nullptr) {
        Fail(submission.id, HttpError::Transfer, "could not start the transfer");
        return;
    }
    const HttpRequest& request = submission.request;
    // Every option must take: a transfer that could not, say, turn on verification is not sent at all.
    bool isSetUp = true;
    // Once false it stays false, whatever later options return.
    const auto set = [&isSetUp](CURLcode result) { isSetUp = isSetUp && result == CURLE_OK; };
    set(curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()));
    set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https"));
    set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https"));
    set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L));
    set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
    set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!caFile.empty())
        set(curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str()));
    set(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count())));
    set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count())));
    // A size the server announces is refused before the body comes; the write callback catches the rest.
    if (request.maxBodyBytes > 0)
        set(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes)));
    set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpWorker::OnBody));
    set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()));
    set(curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()));
    // Signals are process-wide and this is not the main thread.
    set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
    // Stopping a transfer must not wait for a slow name lookup to end.
    set(curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L));
    set(curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L));
    // On failure the unique_ptr still owns the transfer and cleans up its handle on return.
    if (!isSetUp || curl_multi_add_handle(multi, easy) != CURLM_OK) {
        Fail(submission.id, HttpError::Transfer, "could not set up the transfer");
        return;
    }
    // Only the unique_ptr moves, so the pointers curl holds stay valid. curl has copied the URL,
    // so the submission may go.
    running.emplace(submission.id.value, std::move(transfer));
}

void HttpWorker::Stop(uint64_t id)
{
    const auto it = running.find(id);
    if (it == running.end())
        return;
    curl_multi_remove_handle(multi, it->second->easy);
    running.erase(it);
}

void HttpWorker::Finish(Transfer& transfer, CURLcode code)
{
    HttpResponse response;
    // An error status such as 404 also lands here, since curl counts a complete reply as success.
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.statusCode = static_cast<int>(status);
        response.body = std::move(transfer.body);
    } else {
        // The part of the body received so far is not copied and goes with the transfer.
        response.error = ErrorFor(code, transfer.isBodyTooLarge);
        response.errorText = ErrorTextFor(response.error, code);
    }
    std::lock_guard<std::mutex> lock(mutex);
    finished.emplace_back(transfer.id, std::move(response));
}

// Called from the owner's thread by Submit and from the worker by Start. It takes the mutex
// itself, so the caller must not hold it.
void HttpWorker::Fail(HttpRequestId id, HttpError error, const char* text)
{
    std::lock_guard<std::mutex> lock(mutex);
    finished.emplace_back(id, Failure(error, text));
}

size_t HttpWorker::OnBody(char* data, size_t size, size_t count, void* user)
{
    Transfer& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Each append passes this test, so the body never exceeds the limit and the subtraction cannot
    // wrap, while adding the sizes could. With a limit of 10 and 7 bytes held, 3 more fit and 4
    // are refused whole.
    if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
        transfer.isBodyTooLarge = true;
        // Makes curl end the transfer; Run then gets its message, and ErrorFor reads the flag.
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

} // namespace engine
