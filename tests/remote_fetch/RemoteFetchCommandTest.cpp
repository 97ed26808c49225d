#include "app/RemoteFetchRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <csignal>

#include "FetchTestSupport.h"
#include "engine/app/QuitSignals.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"

namespace fetch_test {
namespace {

// `tidytables --fetch-remote URL` run in-process against the loopback server, in a data directory of its own.
class FetchRemoteCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Services::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "tidytables-fetch-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        M::UseHttpClientOptions({ .caFile = testing_net::Certificates().trustedBoth.string() });
    }
    void TearDown() override
    {
        M::UseHttpClientOptions({});
        EXPECT_TRUE(M::UseHost(TIDYTABLES_REMOTE_CONFIG_HOST));
        engine::Services::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    int Run(const std::string& address, std::optional<std::string> caFile = std::nullopt)
    {
        app::Options options;
        options.fetchRemote = address;
        options.dataDir = dataDir.string();
        options.caFile = std::move(caFile);
        std::FILE* outFile = std::tmpfile();
        std::FILE* errFile = std::tmpfile();
        const int code = app::RunRemoteFetch(options, outFile, errFile);
        out = ReadAll(outFile);
        err = ReadAll(errFile);
        return code;
    }
    static std::string ReadAll(std::FILE* file)
    {
        std::string text;
        std::rewind(file);
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        std::fclose(file);
        return text;
    }
    // The saved store as the next start of the game would find it.
    std::unique_ptr<engine::Prefs> Reopen()
    {
        engine::Result<std::unique_ptr<engine::Prefs>> opened = engine::Prefs::Open(dataDir);
        EXPECT_TRUE(opened) << opened.ErrorText();
        return opened ? std::move(opened.Value()) : nullptr;
    }
    void ExpectNoSecrets(const std::string& text)
    {
        EXPECT_EQ(text.find("ti="), std::string::npos) << text;
        EXPECT_EQ(text.find("?"), std::string::npos) << text;
        EXPECT_EQ(text.find("127.0.0.1"), std::string::npos) << text;
    }

    std::filesystem::path dataDir;
    std::string out, err;
};

TEST_F(FetchRemoteCommand, PrintsWhatItStoredAndSavesItForTheNextRun)
{
    LoopbackHttpsServer server(Routes { { .path = "/pirnappfirsttime",
        .body = Reply(R"({"i_night_duration": 45, "s_day_cooldown": "900;x;600", "f_player_base_speed": 4.25,
            "b_show_banner": false, "i_unknown": 3})") } });
    ASSERT_TRUE(server.IsRunning());
    const std::string address = "https://127.0.0.1:" + std::to_string(server.Port()) + "/";

    ASSERT_EQ(Run(address), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out,
        "tidytables: fetched the remote configuration (/pirnappfirsttime); stored 4 settings\n"
        "  RC__ShowBan = false (b_show_banner)\n"
        "  RC__DI = 900;600 (s_day_cooldown)\n"
        "  RC__ND = 45 (i_night_duration)\n"
        "  RC__PBSpeed = 4.25 (f_player_base_speed)\n");
    ExpectNoSecrets(out);
    server.ReadReports(std::chrono::milliseconds(20));
    EXPECT_EQ(server.Requests(), std::vector<std::string> { kFirstTimeTarget });

    std::unique_ptr<engine::Prefs> saved = Reopen();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("RC__ND"), 45);
    EXPECT_EQ(saved->GetString("RC__DI"), "900;600");
    EXPECT_EQ(saved->GetInt("RC_FADF"), 1);
    saved.reset();

    // The next fetch asks the every-time path, which this server does not answer.
    EXPECT_EQ(Run(address), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "tidytables: remote fetch failed (/pirnappeverytime): the server answered with HTTP status 404\n");
    ExpectNoSecrets(err);
}

TEST_F(FetchRemoteCommand, AFailureIsOneLineAndANonZeroExit)
{
    LoopbackHttpsServer server(Routes { { .path = "/pirnappfirsttime", .body = "not json" } });
    ASSERT_TRUE(server.IsRunning());
    EXPECT_EQ(Run("https://127.0.0.1:" + std::to_string(server.Port())), 1);
    EXPECT_EQ(err, "tidytables: remote fetch failed (/pirnappfirsttime): the reply is not JSON\n");
    EXPECT_EQ(out, "");

    EXPECT_EQ(Run("https://127.0.0.1:" + std::to_string(testing_net::ClosedPort())), 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(err.starts_with("tidytables: remote fetch failed (/pirnappfirsttime): ")) << err;
    ExpectNoSecrets(err);

    std::unique_ptr<engine::Prefs> saved = Reopen();
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->HasKey("RC_FADF"));
}

TEST_F(FetchRemoteCommand, TakesTheSchemeInAnyCase)
{
    LoopbackHttpsServer server(
        Routes { { .path = "/pirnappfirsttime", .body = Reply(R"({"i_night_duration": 30})") } });
    ASSERT_TRUE(server.IsRunning());
    ASSERT_EQ(Run("HTTPS://127.0.0.1:" + std::to_string(server.Port())), 0) << err;
    EXPECT_EQ(out,
        "tidytables: fetched the remote configuration (/pirnappfirsttime); stored 1 setting\n"
        "  RC__ND = 30 (i_night_duration)\n");
    // A scheme that only looks alike is still refused.
    EXPECT_EQ(Run("HTTPX://127.0.0.1:" + std::to_string(server.Port())), 2);
    EXPECT_EQ(Run("HTTP://127.0.0.1:" + std::to_string(server.Port())), 2);
}

TEST_F(FetchRemoteCommand, RefusesAnAddressThatIsNotAPlainHttpsHostWithoutEchoingIt)
{
    for (const char* address : { "http://127.0.0.1:1", "127.0.0.1:1", "https://", "https://host/pirnappfirsttime",
             "https://host?ti=SECRET", "https://user:SECRET@host", "" }) {
        SCOPED_TRACE(address);
        EXPECT_EQ(Run(address), 2);
        EXPECT_EQ(err, "tidytables: --fetch-remote wants https://HOST[:PORT], with no path or query\n");
        EXPECT_TRUE(std::filesystem::is_empty(dataDir)) << "no save opened";
    }
}

TEST_F(FetchRemoteCommand, AHostLongerThanAnyDnsNameIsRefusedBeforeASaveIsMade)
{
    EXPECT_EQ(Run("https://" + std::string(100000, 'a') + ":443"), 2);
    EXPECT_EQ(err, "tidytables: --fetch-remote wants https://HOST[:PORT], with no path or query\n");
    EXPECT_TRUE(std::filesystem::is_empty(dataDir)) << "no save opened";
    EXPECT_FALSE(M::UseHost(std::string(254, 'a')));
    EXPECT_TRUE(M::UseHost(std::string(253, 'a') + ":65535"));
}

TEST_F(FetchRemoteCommand, ACaFileLetsItTrustALocalServerAndAnUnreadableOneStopsBeforeASaveIsMade)
{
    // Only the system's certificates, as a real run starts; the option adds the test server's.
    M::UseHttpClientOptions({});
    LoopbackHttpsServer server(
        Routes { { .path = "/pirnappfirsttime", .body = Reply(R"({"i_night_duration": 45})") } });
    ASSERT_TRUE(server.IsRunning());
    const std::string address = "https://127.0.0.1:" + std::to_string(server.Port());

    EXPECT_EQ(Run(address, (dataDir / "missing.pem").string()), 2);
    EXPECT_EQ(err, "tidytables: cannot read the CA file " + (dataDir / "missing.pem").string() + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(dataDir)) << "no save opened";

    EXPECT_EQ(Run(address), 1) << "the test certificate is not trusted without the option";
    EXPECT_EQ(Run(address, testing_net::Certificates().trustedBoth.string()), 0) << err;
    EXPECT_EQ(out,
        "tidytables: fetched the remote configuration (/pirnappfirsttime); stored 1 setting\n"
        "  RC__ND = 45 (i_night_duration)\n");
    EXPECT_EQ(app::ParseCommandLine({ "--ca-file", "x.pem" }).error, "--ca-file goes with --fetch-remote");
}

TEST_F(FetchRemoteCommand, ANumberTooLongForAnyTypeIsAbsentAndTheRestOfTheReplyIsStored)
{
    LoopbackHttpsServer server(Routes { { .path = "/pirnappfirsttime",
        .body = Reply(R"({"i_night_duration": )" + std::string(400, '9') + R"(, "s_day_cooldown": "900;600",
            "f_player_base_speed": -1e999})") } });
    ASSERT_TRUE(server.IsRunning());
    ASSERT_EQ(Run("https://127.0.0.1:" + std::to_string(server.Port())), 0) << err;
    EXPECT_EQ(out,
        "tidytables: fetched the remote configuration (/pirnappfirsttime); stored 1 setting\n"
        "  RC__DI = 900;600 (s_day_cooldown)\n");
}

TEST_F(FetchRemoteCommand, AQuitSignalEndsItAsItEndsTheGameWithOneLineAndExitCodeZero)
{
    // The signal is caught as the command would catch it, before it has sent anything.
    engine::QuitSignals::Install();
    std::raise(SIGTERM);
    const int code = Run("https://127.0.0.1:" + std::to_string(testing_net::ClosedPort()));
    engine::QuitSignals::Clear();
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "tidytables: SIGTERM stopped the remote fetch before its reply; nothing was stored\n");
    std::unique_ptr<engine::Prefs> saved = Reopen();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->OpenReport().outcome, engine::PrefsOpenOutcome::OpenedExisting);
}

} // namespace
} // namespace fetch_test
