/*
 * Runs the HTTPS client against a local TLS server and checks both sides: what the client reports
 * and what the server saw. Get hands a request over and returns an id; results surface during
 * Poll, either through the callback or stored until TakeResponse fetches them. The helpers play
 * the part of the frame loop, polling the client and reading the server's reports in turn, because
 * Requests, HangUps and TlsFailures reflect what ReadReports has picked up. Server-side checks
 * therefore read the reports first.
 */
#include "engine/net/HttpClient.h"

#include "LoopbackHttpsServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpRequestId;
using engine::HttpResponse;
using testing_net::LoopbackHttpsServer;
using testing_net::Route;
using testing_net::Routes;
using namespace std::chrono_literals;

// A proxy from the environment would take loopback requests somewhere else.
void KeepLoopbackDirect()
{
    // Both spellings are set because either may be consulted, and the final 1 replaces a value
    // that is already there. The change affects the whole process, so it is made before a client
    // is created.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
}

engine::HttpClientOptions TrustingTestCertificates()
{
    // Done here so that each test using these options bypasses a proxy without having to ask for
    // it.
    KeepLoopbackDirect();
    return { .caFile = testing_net::Certificates().trustedBoth.string() };
}

// Runs frames (Poll, then a short wait for the worker or the server) until `done` holds or `limit` passes.
bool PollUntil(HttpClient& client, LoopbackHttpsServer* server, const std::function<bool()>& done,
    std::chrono::milliseconds limit = 5s)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Poll comes before the check because results appear during Poll, and the deadline comes
        // last, so even a limit of zero gives the condition one chance.
        client.Poll();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Reading reports doubles as the pause between frames, so conditions about the server can
        // become true inside this loop.
        if (server != nullptr)
            server->ReadReports(5ms);
        else
            std::this_thread::sleep_for(5ms);
    }
}

// Meant for requests made without a callback, since a reply handed to a callback is not stored.
// The helper's own failures carry status -1, which sets them apart from the client's, where the
// status is 0.
HttpResponse AwaitResponse(HttpClient& client, HttpRequestId id, LoopbackHttpsServer* server = nullptr)
{
    if (!PollUntil(client, server, [&] { return client.IsDone(id); }))
        return { .error = HttpError::Transfer, .errorText = "test gave up waiting", .statusCode = -1, .body = {} };
    return client.TakeResponse(id).value_or(
        HttpResponse { .error = HttpError::Transfer, .errorText = "no stored response", .statusCode = -1, .body = {} });
}

// Gives the body's size rather than its text, which keeps failure messages short for large
// replies.
std::string Describe(const HttpResponse& r)
{
    return std::string(engine::HttpErrorName(r.error)) + " \"" + r.errorText + "\" status " + std::to_string(r.statusCode)
        + ", " + std::to_string(r.body.size()) + " body bytes";
}

TEST(HttpClient, DeliversTheReplyToItsCallbackOnTheOwnersThreadDuringPoll)
{
    LoopbackHttpsServer server(Routes { { .path = "/config", .body = R"({"a":1})" } });
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(TrustingTestCertificates());
    std::vector<HttpResponse> replies;
    std::thread::id callbackThread;
    const HttpRequestId id = client.Get({ .url = server.Url("/config?cv=V4&ti=Qw7rZm2K&dbg=eyJy%3D") },
        [&](const HttpResponse& r) {
            replies.push_back(r);
            callbackThread = std::this_thread::get_id();
        });
    EXPECT_TRUE(id);
    // Holds however fast the server is: a request becomes done during Poll, and none has run yet.
    EXPECT_FALSE(client.IsDone(id));

    ASSERT_TRUE(PollUntil(client, &server, [&] { return !replies.empty(); }));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].error, HttpError::None) << Describe(replies[0]);
    EXPECT_EQ(replies[0].statusCode, 200);
    EXPECT_EQ(replies[0].body, R"({"a":1})");
    EXPECT_EQ(replies[0].errorText, "");
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    // Path and query arrive exactly as given.
    server.ReadReports(0ms);
    EXPECT_EQ(server.Requests(), std::vector<std::string> { "/config?cv=V4&ti=Qw7rZm2K&dbg=eyJy%3D" });
    // Delivered to the callback, so nothing is kept and nothing is delivered twice.
    EXPECT_TRUE(client.IsDone(id));
    EXPECT_FALSE(client.TakeResponse(id).has_value());
    client.Poll();
    EXPECT_EQ(replies.size(), 1u);
}

TEST(HttpClient, KeepsAResultWithoutCallbackUntilTakenOnce)
{
    LoopbackHttpsServer server(Routes { { .path = "/time", .body = "12345" } });
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(TrustingTestCertificates());
    const HttpRequestId id = client.Get({ .url = server.Url("/time") });
    // Asking too early returns nothing and must not use up the request: the same id still delivers
    // below.
    EXPECT_FALSE(client.TakeResponse(id).has_value()) << "taken before it was done";
    ASSERT_TRUE(PollUntil(client, &server, [&] { return client.IsDone(id); }));
    // One more frame after completion shows that a stored result outlasts later Polls.
    client.Poll();
    std::optional<HttpResponse> reply = client.TakeResponse(id);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->statusCode, 200) << Describe(*reply);
    EXPECT_EQ(reply->body, "12345");
    EXPECT_FALSE(client.TakeResponse(id).has_value());
}

TEST(HttpClient, ACallbackMayStartTheNextRequest)
{
    LoopbackHttpsServer server(Routes { { .path = "/first", .body = "1" }, { .path = "/second", .body = "2" } });
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(TrustingTestCertificates());
    std::vector<std::string> bodies;
    // The inner requests are made while Poll is still running this callback, so the client has to
    // accept new work in the middle of delivering results.
    client.Get({ .url = server.Url("/first") }, [&](const HttpResponse& first) {
        bodies.push_back(first.body);
        client.Get({ .url = server.Url("/second") }, [&](const HttpResponse& second) { bodies.push_back(second.body); });
        client.Get({ .url = "http://127.0.0.1/refused" }, [&](const HttpResponse& r) { bodies.push_back(HttpErrorName(r.error)); });
    });
    ASSERT_TRUE(PollUntil(client, &server, [&] { return bodies.size() == 3; }));
    EXPECT_EQ(bodies[0], "1");
    // The refusal is delivered at the next Poll, the second reply whenever it lands.
    std::sort(bodies.begin() + 1, bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string> { "1", "2", "NotHttps" }));
}

// `route` sets up the server and `maxBodyBytes` the request; the rest is the expected outcome. A
// 404 or 500 is a complete reply and has error None, whereas a failed transfer has status 0 and an
// empty body.
struct ReplyCase {
    const char* name;
    Route route;
    size_t maxBodyBytes;
    HttpError error;
    int status;
    std::string body;
};

TEST(HttpClient, DeliversEachReplyToItsOwnRequest)
{
    const std::string sixteen = "0123456789abcdef";
    const std::string large(200 * 1024, 'x');
    constexpr size_t kDefaultCap = 1024 * 1024;
    // The cap is inclusive: 16 bytes pass a cap of 16 and 17 do not. Each side of that limit is
    // tried with and without an announced length, because without one the client learns the size
    // only as the data comes in. The redirect points at a route that exists, so following it would
    // succeed and show up in the server's list.
    const ReplyCase cases[] = {
        { "200 with a body", { .path = "/ok", .body = "hello" }, kDefaultCap, HttpError::None, 200, "hello" },
        { "404 keeps its body", { .path = "/missing", .status = 404, .body = "not here" }, kDefaultCap,
            HttpError::None, 404, "not here" },
        { "500", { .path = "/broken", .status = 500, .body = "oops" }, kDefaultCap, HttpError::None, 500, "oops" },
        { "200 with an empty body", { .path = "/empty" }, kDefaultCap, HttpError::None, 200, "" },
        { "a redirect is not followed",
            { .path = "/moved", .status = 302, .body = "moved", .headers = { { "Location", "/ok?followed" } } },
            kDefaultCap, HttpError::None, 302, "moved" },
        { "200 KiB under the default cap", { .path = "/large", .body = large }, kDefaultCap, HttpError::None, 200,
            large },
        { "body exactly at the cap", { .path = "/at-cap", .body = sixteen }, 16, HttpError::None, 200, sixteen },
        { "announced body over the cap", { .path = "/over-cap", .body = sixteen + "!" }, 16, HttpError::BodyTooLarge,
            0, "" },
        { "unannounced body at the cap", { .path = "/at-cap-streamed", .body = sixteen, .sendLength = false }, 16,
            HttpError::None, 200, sixteen },
        { "unannounced body over the cap", { .path = "/over-cap-streamed", .body = sixteen + "!", .sendLength = false },
            16, HttpError::BodyTooLarge, 0, "" },
        { "a zero cap refuses any body", { .path = "/any-body", .body = "x" }, 0, HttpError::BodyTooLarge, 0, "" },
        { "dropped connection", { .path = "/dropped", .drop = true }, kDefaultCap, HttpError::Transfer, 0, "" },
    };
    std::vector<Route> routes;
    for (const ReplyCase& c : cases)
        routes.push_back(c.route);
    LoopbackHttpsServer server(routes);
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(TrustingTestCertificates());

    // All at once, so replies finish in any order and must still reach the right request.
    std::vector<HttpRequestId> ids;
    // Ids are stored in the order of the cases, which lets ids[i] be matched with cases[i] below.
    for (const ReplyCase& c : cases)
        ids.push_back(client.Get({ .url = server.Url(c.route.path), .maxBodyBytes = c.maxBodyBytes }));
    ASSERT_TRUE(PollUntil(client, &server, [&] {
        return std::all_of(ids.begin(), ids.end(), [&](HttpRequestId id) { return client.IsDone(id); });
    }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ReplyCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::optional<HttpResponse> reply = client.TakeResponse(ids[i]);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->error, c.error) << Describe(*reply);
        EXPECT_EQ(reply->statusCode, c.status);
        EXPECT_EQ(reply->body.size(), c.body.size());
        // Compared inside EXPECT_TRUE so that a mismatch does not print 200 KiB of text; the size
        // check above gives the readable hint.
        EXPECT_TRUE(reply->body == c.body);
        // Error text is present exactly when there is an error.
        EXPECT_EQ(reply->errorText.empty(), c.error == HttpError::None) << reply->errorText;
    }
    server.ReadReports(0ms);
    EXPECT_EQ(std::count(server.Requests().begin(), server.Requests().end(), "/ok?followed"), 0);
}

// NotHttps stands for a URL that names another scheme, BadUrl for one that cannot be used as a URL
// at all.
struct RefusedCase {
    const char* name;
    std::string url;
    HttpError error;
};

TEST(HttpClient, RefusesUrlsThatAreNotHttpsWithoutContactingAnyone)
{
    LoopbackHttpsServer server(Routes { { .path = "/ok", .body = "fine" } });
    ASSERT_TRUE(server.IsRunning());
    // The addresses point at the live server, so a request sent by mistake would arrive there and
    // be noticed.
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.Port());
    const RefusedCase cases[] = {
        { "plain http to a live server", "http://" + hostPort + "/ok", HttpError::NotHttps },
        { "upper-case HTTP", "HTTP://" + hostPort + "/ok", HttpError::NotHttps },
        { "ftp", "ftp://" + hostPort + "/ok", HttpError::NotHttps },
        { "file", "file:///etc/hosts", HttpError::NotHttps },
        { "unknown scheme", "gopher2://" + hostPort + "/ok", HttpError::NotHttps },
        { "empty", "", HttpError::BadUrl },
        { "no scheme", "example.com/ok", HttpError::BadUrl },
        { "no host", "https://", HttpError::BadUrl },
        { "only a port", "https://:" + std::to_string(server.Port()) + "/ok", HttpError::BadUrl },
        { "space in the host", "https://exa mple.com/", HttpError::BadUrl },
        { "NUL inside", "https://" + hostPort + "/ok" + std::string(1, '\0') + "evil", HttpError::BadUrl },
    };
    HttpClient client(TrustingTestCertificates());
    std::map<uint64_t, HttpResponse> replies;
    std::vector<HttpRequestId> ids;
    // The index is captured before push_back adds the id, so it equals the position of the case.
    // Each reply is filed under its own case even if they come in another order.
    for (const RefusedCase& c : cases)
        ids.push_back(client.Get({ .url = c.url }, [&replies, i = ids.size()](const HttpResponse& r) { replies[i] = r; }));
    EXPECT_TRUE(replies.empty()) << "a callback ran inside Get()";
    EXPECT_FALSE(client.IsDone(ids[0]));
    // A single Poll has to deliver all the refusals, as no network work is involved.
    client.Poll();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const RefusedCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // The count is checked first because replies[i] would insert an empty response for a
        // missing entry and hide the gap.
        ASSERT_EQ(replies.count(i), 1u) << "not delivered at the first Poll";
        EXPECT_EQ(replies[i].error, c.error) << Describe(replies[i]);
        EXPECT_EQ(replies[i].statusCode, 0);
        EXPECT_NE(replies[i].errorText, "");
        // The text must describe the problem without repeating the URL's host.
        EXPECT_EQ(replies[i].errorText.find("127.0.0.1"), std::string::npos) << replies[i].errorText;
    }

    // One good request afterwards: when it has arrived, anything sent before it would have arrived too.
    const HttpResponse good = AwaitResponse(client, client.Get({ .url = server.Url("/ok") }), &server);
    EXPECT_EQ(good.body, "fine") << Describe(good);
    server.ReadReports(0ms);
    EXPECT_EQ(server.Requests(), std::vector<std::string> { "/ok" });
    // Plain HTTP sent to a TLS port fails the handshake, so it would be counted here even though
    // it never became a request.
    EXPECT_EQ(server.TlsFailures(), 0) << "something spoke plain text to the server";
}

TEST(HttpClient, ReportsARefusedConnection)
{
    KeepLoopbackDirect();
    const uint16_t port = testing_net::ClosedPort();
    // Port 0 would mean that there is no closed port to test with.
    ASSERT_NE(port, 0);
    // Default options are enough, since the connection fails before a certificate is exchanged.
    HttpClient client;
    const HttpResponse reply
        = AwaitResponse(client, client.Get({ .url = "https://127.0.0.1:" + std::to_string(port) + "/x" }));
    EXPECT_EQ(reply.error, HttpError::CouldNotConnect) << Describe(reply);
    EXPECT_EQ(reply.statusCode, 0);
}

TEST(HttpClient, GivesUpWhenTheServerAnswersAfterTheTotalTimeout)
{
    LoopbackHttpsServer server(Routes { { .path = "/slow", .body = "late", .delaySeconds = 5 } });
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(TrustingTestCertificates());
    const auto start = std::chrono::steady_clock::now();
    // The wait in AwaitResponse ends after 5 s with a Transfer error, so the Timeout checked below
    // can only come from the client's own 300 ms limit.
    const HttpResponse reply
        = AwaitResponse(client, client.Get({ .url = server.Url("/slow"), .totalTimeout = 300ms }), &server);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(reply.error, HttpError::Timeout) << Describe(reply);
    EXPECT_EQ(reply.body, "");
    EXPECT_LT(elapsed, 3s) << "the 5 s answer was awaited";
}

TEST(HttpClient, RefusesAServerWhoseCertificateIsNotTrusted)
{
    LoopbackHttpsServer server(Routes { { .path = "/ok", .body = "secret" } });
    ASSERT_TRUE(server.IsRunning());
    KeepLoopbackDirect();
    HttpClient client; // The system's CAs only: the throwaway certificate is unknown to them.
    const HttpResponse reply = AwaitResponse(client, client.Get({ .url = server.Url("/ok") }), &server);
    EXPECT_EQ(reply.error, HttpError::Tls) << Describe(reply);
    EXPECT_EQ(reply.body, "");
    // The server's report of the failed handshake may come in after the client's error, so it is
    // awaited. Once it is there, the empty request list means something.
    ASSERT_TRUE(PollUntil(client, &server, [&] { return server.TlsFailures() > 0; }));
    EXPECT_TRUE(server.Requests().empty()) << "the request was sent over an unverified connection";
}

TEST(HttpClient, RefusesATrustedCertificateIssuedForAnotherHost)
{
    LoopbackHttpsServer server(Routes { { .path = "/ok", .body = "secret" } }, testing_net::ServerCertificate::OtherHost);
    ASSERT_TRUE(server.IsRunning());
    // The certificate's issuer is accepted with these options, which leaves the host name as the
    // reason to refuse.
    HttpClient client(TrustingTestCertificates());
    const HttpResponse reply = AwaitResponse(client, client.Get({ .url = server.Url("/ok") }), &server);
    EXPECT_EQ(reply.error, HttpError::Tls) << Describe(reply);
    server.ReadReports(0ms);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClient, ACancelledRequestStopsAndNeverReportsBack)
{
    LoopbackHttpsServer server(
        Routes { { .path = "/slow", .body = "late", .delaySeconds = 5 }, { .path = "/ok", .body = "ok" } });
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(TrustingTestCertificates());
    int cancelledCalls = 0;
    const HttpRequestId inFlight
        = client.Get({ .url = server.Url("/slow") }, [&](const HttpResponse&) { ++cancelledCalls; });
    // Once the server has seen the request, the transfer is known to be under way, and the
    // cancellation hits a live connection rather than a queued one.
    ASSERT_TRUE(PollUntil(client, &server, [&] { return !server.Requests().empty(); }));
    client.Cancel(inFlight);
    EXPECT_TRUE(client.IsDone(inFlight)) << "a routine waiting on it would wait forever";
    EXPECT_FALSE(client.TakeResponse(inFlight).has_value());
    // The transfer itself ends: the server sees the connection close long before its 5 s answer.
    EXPECT_TRUE(PollUntil(client, &server, [&] { return !server.HangUps().empty(); }, 2s));

    // Cancelled before the worker has picked it up; cancelling twice, or an unknown id, is harmless.
    const HttpRequestId queued
        = client.Get({ .url = server.Url("/ok?queued") }, [&](const HttpResponse&) { ++cancelledCalls; });
    client.Cancel(queued);
    client.Cancel(queued);
    client.Cancel(HttpRequestId { 9999 });

    // A full round trip gives a wrongly kept callback time to run before the counter is checked.
    const HttpResponse after = AwaitResponse(client, client.Get({ .url = server.Url("/ok?after") }), &server);
    EXPECT_EQ(after.body, "ok") << Describe(after);
    client.Poll();
    EXPECT_EQ(cancelledCalls, 0);
}

TEST(HttpClient, DestructionWithTransfersInFlightIsQuickAndSilent)
{
    LoopbackHttpsServer server(Routes { { .path = "/slow", .body = "late", .delaySeconds = 10 } });
    ASSERT_TRUE(server.IsRunning());
    // Held by pointer so that the test can pick the moment of destruction and time it.
    auto client = std::make_unique<HttpClient>(TrustingTestCertificates());
    int calls = 0;
    client->Get({ .url = server.Url("/slow") }, [&](const HttpResponse&) { ++calls; });
    // The first request is known to have reached the server. The second is handed over right
    // before destruction, so the client may be at any stage of starting it.
    ASSERT_TRUE(PollUntil(*client, &server, [&] { return !server.Requests().empty(); }));
    client->Get({ .url = server.Url("/slow?just-sent") }, [&](const HttpResponse&) { ++calls; });

    const auto start = std::chrono::steady_clock::now();
    client.reset();
    // Two seconds leave room for a slow machine and are still far below the server's 10 s delay.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "destruction waited for the transfer";
    EXPECT_EQ(calls, 0);
    // The connection is closed, not left to the server's time; the second request may not have reached it yet.
    const auto sawHangUp = [&] {
        // Looks for the first request alone; the second is listed with its query, if it got there
        // at all.
        return std::find(server.HangUps().begin(), server.HangUps().end(), "/slow") != server.HangUps().end();
    };
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    // The client no longer exists, so PollUntil cannot be used and the reports are read directly.
    while (!sawHangUp() && std::chrono::steady_clock::now() < deadline)
        server.ReadReports(10ms);
    EXPECT_TRUE(sawHangUp());
}

} // namespace
