#include "app/RemoteFetchRun.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/app/QuitSignals.h"
#include "engine/services/Services.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "remote_fetch/RemoteConfigManagerManual.h"

namespace app {

namespace {

using game::RemoteConfigManagerManual;

// The host part of "https://HOST[:PORT]" (one trailing "/" allowed); empty when the text is not of that form.
std::string HostOf(std::string_view url)
{
    // The scheme is case-insensitive: "HTTPS://" names the same service.
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()
        || !std::equal(kScheme.begin(), kScheme.end(), url.begin(),
            [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
        return {};
    url.remove_prefix(kScheme.size());
    if (url.ends_with('/'))
        url.remove_suffix(1);
    return std::string(url);
}

} // namespace

int RunRemoteFetch(const Options& options, std::FILE* out, std::FILE* err)
{
    // The address is never echoed: a pasted request URL would carry the title token.
    const std::string host = HostOf(options.fetchRemote.value_or(""));
    if (host.empty() || !RemoteConfigManagerManual::UseHost(host)) {
        std::fprintf(err, "tidytables: --fetch-remote wants https://HOST[:PORT], with no path or query\n");
        return 2;
    }
    if (options.caFile) {
        // Checked before anything is written, as the address is: a typo must not leave a save behind.
        std::ifstream file(*options.caFile, std::ios::binary);
        if (!file || file.peek() == std::ifstream::traits_type::eof()) {
            std::fprintf(err, "tidytables: cannot read the CA file %s\n", options.caFile->c_str());
            return 2;
        }
        engine::HttpClientOptions client;
        client.caFile = *options.caFile;
        RemoteConfigManagerManual::UseHttpClientOptions(std::move(client));
    }
    // A signal from here on ends the fetch as it ends a game: cleaned up, the save committed, exit code 0.
    engine::QuitSignals::Install();

    std::filesystem::path dataDir = engine::ResolveDataDirectory(
        options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
    engine::Result<std::unique_ptr<engine::Prefs>> opened = engine::Prefs::Open(dataDir);
    if (!opened) {
        std::fprintf(err, "tidytables: %s\n", opened.ErrorText().c_str());
        return 1;
    }
    std::unique_ptr<engine::Prefs> prefs = std::move(opened.Value());
    engine::Services::Install(prefs.get());

    int exitCode = 0;
    {
        engine::World world;
        engine::Object& holder = world.CreateObject("RemoteConfigManagerManual");
        RemoteConfigManagerManual& fetcher = holder.AddComponent<RemoteConfigManagerManual>();
        // Frames run on real time here, since the reply does: the fetch starts at the first frame and ends within its
        // own time-out, which the deadline only backs up.
        const auto deadline = std::chrono::steady_clock::now()
            + std::chrono::milliseconds(static_cast<int>(fetcher.requestTimeoutSeconds * 1000.0f) + 5000);
        do {
            if (engine::QuitSignals::IsRequested())
                break;
            world.Step();
            if (fetcher.LastFetch().outcome != RemoteConfigManagerManual::FetchOutcome::None
                && fetcher.PendingRequestCount() == 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < deadline);

        const RemoteConfigManagerManual::FetchReport& report = fetcher.LastFetch();
        const int signal = engine::QuitSignals::Signal();
        if (signal != 0 && report.outcome == RemoteConfigManagerManual::FetchOutcome::None) {
            std::fprintf(out, "tidytables: %s stopped the remote fetch before its reply; nothing was stored\n",
                signal == SIGINT ? "SIGINT" : (signal == SIGHUP ? "SIGHUP" : "SIGTERM"));
        } else {
            switch (report.outcome) {
            case RemoteConfigManagerManual::FetchOutcome::Stored:
                std::fprintf(out, "tidytables: fetched the remote configuration (%s); stored %zu setting%s\n",
                    report.path.c_str(), report.stored.size(), report.stored.size() == 1 ? "" : "s");
                for (const RemoteConfigManagerManual::StoredSetting& s : report.stored) {
                    std::fprintf(out, "  %.*s = %s (%.*s)\n", static_cast<int>(s.savedKey.size()), s.savedKey.data(),
                        s.value.c_str(), static_cast<int>(s.replyKey.size()), s.replyKey.data());
                }
                break;
            case RemoteConfigManagerManual::FetchOutcome::None:
                std::fprintf(err, "tidytables: remote fetch failed: no reply in time\n");
                exitCode = 1;
                break;
            case RemoteConfigManagerManual::FetchOutcome::NoReply:
            case RemoteConfigManagerManual::FetchOutcome::NotJson:
                std::fprintf(
                    err, "tidytables: remote fetch failed (%s): %s\n", report.path.c_str(), report.reason.c_str());
                exitCode = 1;
                break;
            }
        }
    }
    engine::Services::CommitNow();
    if (prefs->LastCommitFailed()) {
        std::fprintf(err, "tidytables: the fetched settings could not be saved\n");
        exitCode = 1;
    }
    engine::Services::Reset();
    return exitCode;
}

} // namespace app
