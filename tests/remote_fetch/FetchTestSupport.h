#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackHttpsServer.h"
#include "core/PlayerPrefsManager.h"
#include "remote_fetch/RemoteConfigManagerManual.h"
#include "tests/support/TestWorld.h"

namespace fetch_test {

using M = game::RemoteConfigManagerManual;
using testing_net::LoopbackHttpsServer;
using testing_net::Route;
using testing_net::Routes;
using testing_net::ServerCertificate;

// The query both stored URLs carry, written out by hand; only the title token comes from the build.
inline std::string QueryWith(const std::string& last)
{
    return std::string("?cv=V4&ti=") + TIDYTABLES_REMOTE_CONFIG_TITLE_TOKEN
        + "&av=3.18&sv=3.0.1&ua=ANDROID&dbg=eyJyZXBvcnRpbmdfZGlzYWJsZWQiOnRydWV9&" + last;
}
inline const std::string kFirstTimeTarget = "/pirnappfirsttime" + QueryWith("ip=100.128.0.0");
inline const std::string kEveryTimeTarget = "/pirnappeverytime" + QueryWith("ip=100.128.0.0");

inline std::string Reply(const std::string& conf)
{
    return R"({"res": {"o_conf": )" + conf + "}}";
}

// A test world whose fetcher talks to a loopback HTTPS server. The frames run as fast as they can; between two of
// them the test waits briefly on the server's report pipe, so a reply that takes real time has the time to arrive.
class FetchWorld : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Until a test serves something, requests go where nothing listens and fail at once.
        ASSERT_TRUE(M::UseHost("127.0.0.1:" + std::to_string(testing_net::ClosedPort())));
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        server.reset();
        M::UseHttpClientOptions({});
        EXPECT_TRUE(M::UseHost(TIDYTABLES_REMOTE_CONFIG_HOST));
    }

    // Starts the server on both fetch paths (or the given routes) and points the fetcher at it.
    LoopbackHttpsServer& Serve(Routes routes, ServerCertificate certificate = ServerCertificate::Loopback)
    {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        server = std::make_unique<LoopbackHttpsServer>(std::move(routes), certificate);
        EXPECT_TRUE(server->IsRunning());
        EXPECT_TRUE(M::UseHost("127.0.0.1:" + std::to_string(server->Port())));
        TrustTestCertificates(true);
        return *server;
    }
    LoopbackHttpsServer& ServeBoth(Route route)
    {
        Route every = route;
        route.path = "/pirnappfirsttime";
        every.path = "/pirnappeverytime";
        return Serve({ route, every });
    }
    static void TrustTestCertificates(bool trust)
    {
        M::UseHttpClientOptions({ .caFile = trust ? testing_net::Certificates().trustedBoth.string() : std::string() });
    }

    // What a launch of the game would make: the save-data facade, then the fetcher.
    M& Launch(bool withSaveFacade = true)
    {
        if (withSaveFacade)
            W().CreateObject("PlayerPrefsManager").AddComponent<game::PlayerPrefsManager>();
        return W().CreateObject("RemoteConfigManagerManual").AddComponent<M>();
    }
    // A restart: a new world over the same saved store.
    void Relaunch()
    {
        world.reset();
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
    }

    // Runs frames (at least one) until `done` holds. False on giving up.
    template <typename Done>
    bool AwaitReal(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        do {
            W().Step();
            if (done())
                return true;
            if (server)
                server->ReadReports(std::chrono::milliseconds(2));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
    // Runs frames until no request of the fetcher is pending.
    bool AwaitFetch(M& fetcher)
    {
        return AwaitReal([&] { return M::Instance.Get() != &fetcher || fetcher.PendingRequestCount() == 0; });
    }
    std::vector<std::string> Requests()
    {
        server->ReadReports(std::chrono::milliseconds(20));
        return server->Requests();
    }
    std::vector<int>& MaxStars() { return game::PlayerPrefsManager::Instance->areasMaxProgress; }

    std::unique_ptr<LoopbackHttpsServer> server;
};

} // namespace fetch_test
