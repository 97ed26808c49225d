#include "app/GameRun.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/app/AppRunner.h"
#include "engine/app/QuitSignals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/haptics/Haptics.h"
#include "engine/localization/LocalizationService.h"
#include "engine/platform/AppStore.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Clock.h"

namespace app {

namespace {

void Fail(const std::string& message)
{
    std::fprintf(stderr, "tidytables: %s\n", message.c_str());
}

const char* OutcomeText(engine::PrefsOpenOutcome outcome)
{
    switch (outcome) {
    case engine::PrefsOpenOutcome::OpenedExisting:
        return "continued the saved game";
    case engine::PrefsOpenOutcome::CreatedNew:
        return "started a new save";
    case engine::PrefsOpenOutcome::RestoredFromBackup:
        return "the save was damaged and was restored from its newest backup";
    case engine::PrefsOpenOutcome::StartedEmpty:
        return "the save was damaged and no backup was good; started a new save";
    }
    return "";
}

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace

int RunGame(const Options& options)
{
    // First of all, so that a signal at any later point ends the run as a quit that saves.
    engine::QuitSignals::Install();
    // Everything the command line can get wrong is refused before the data directory or a save is made.
    const bool headless = options.headless || !engine::AppRunner::HasDisplay();
    if (headless && options.screenshotAt && *options.screenshotAt > options.seconds) {
        Fail(fmt::format("--at {} is past the end of the run (--seconds {})", *options.screenshotAt, options.seconds));
        return 2;
    }
    engine::Result<std::unique_ptr<engine::ContentSceneSource>> content = engine::ContentSceneSource::Open();
    if (!content) {
        Fail(content.ErrorText());
        return 1;
    }
    std::unique_ptr<engine::ContentSceneSource> scenes = std::move(content.Value());
    if (scenes->BuildCount() == 0) {
        Fail("content/build.json lists no scene");
        return 1;
    }
    int firstScene = 0;
    if (options.scene) {
        firstScene = scenes->BuildIndexOf(*options.scene);
        if (firstScene < 0) {
            Fail("no scene is named '" + *options.scene + "' in content/build.json");
            return 2;
        }
    }

    std::filesystem::path dataDir = engine::ResolveDataDirectory(
        options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
    engine::Result<std::unique_ptr<engine::Prefs>> opened = engine::Prefs::Open(dataDir);
    if (!opened) {
        Fail(opened.ErrorText());
        return 1;
    }
    std::unique_ptr<engine::Prefs> prefs = std::move(opened.Value());
    // The store has said in one line what it found damaged, where it went and what came back in its place.
    const engine::PrefsOpenReport& report = prefs->OpenReport();

    engine::RemoteVariables remote;
    if (options.remoteValues) {
        // A broken file is reported by the store itself; the game then runs on its built-in defaults.
        (void)remote.LoadFromFile(*options.remoteValues);
    }
    engine::SdkOptions sdkOptions;
    sdkOptions.dataDirectory = dataDir;
    engine::Sdk sdk(sdkOptions);
    engine::AudioSystem audio;
    std::filesystem::path contentDir = scenes->Directory();
    if (std::filesystem::exists(contentDir / "audio.json"))
        (void)audio.LoadFile(contentDir / "audio.json");
    engine::Haptics haptics;
    // The platform keeps the player's language beside the save.
    engine::LocalizationSettings localizationSettings;
    localizationSettings.choiceFile = dataDir / "language";
    engine::LocalizationService localization(localizationSettings);
    (void)localization.LoadDirectory(contentDir / "locales");
    // The platform keeps the reminder schedule and the device id across runs, beside the save.
    engine::Notifications notifications(dataDir);
    engine::AppStore appStore;
    engine::Device device(dataDir);

    engine::Services::Install(prefs.get());
    engine::Services::Install(&remote);
    engine::Services::Install(&sdk);
    engine::Services::Install(&audio);
    engine::Services::Install(&haptics);
    engine::Services::Install(&localization);
    engine::Services::Install(&notifications);
    engine::Services::Install(&appStore);
    engine::Services::Install(&device);

    engine::Random::Seed(options.seed ? *options.seed : static_cast<uint64_t>(std::time(nullptr)));
    // A headless run lives on simulated time: its wall clock starts now and moves with the frames.
    if (headless)
        engine::Clock::Set(engine::Clock::Now());

    int exitCode = 0;
    {
        engine::World world;
        world.advanceWallClock = headless;
        world.SetSceneSource(scenes.get());
        engine::Status loaded = world.LoadSceneNow(firstScene);
        if (!loaded) {
            Fail(loaded.ErrorText());
            exitCode = 1;
        } else {
            engine::AppRunOptions run;
            run.mode = headless ? engine::AppRunOptions::Mode::Headless : engine::AppRunOptions::Mode::Auto;
            run.seconds = options.seconds;
            run.screenshotPath = options.screenshot;
            run.screenshotAt = options.screenshotAt;
            // A headless run draws a picture only when asked (--screenshot): drawing and writing a 1080 x 1920
            // frame would cost more than the minute of play before it.
            engine::AppRunResult result = engine::AppRunner::Run(world, run);
            if (!result.hasQuit) {
                world.SetPaused(true);
                world.Quit();
            }
            if (!result.error.empty())
                Fail(result.error);
            exitCode = result.exitCode;
            if (result.quitSignal != 0)
                std::printf("tidytables: %s asked the game to quit; quitting as the close button would\n",
                    SignalName(result.quitSignal));
            if (result.ranHeadless) {
                std::printf("tidytables: ran %.1f simulated seconds headless (%lld frames); scene '%s', %zu objects\n",
                    static_cast<double>(result.steps) / 100.0, static_cast<long long>(world.FrameCount()),
                    world.ActiveScene().name.c_str(), world.ObjectCount());
            }
            for (const std::string& shot : result.screenshots)
                std::printf("tidytables: wrote %s\n", shot.c_str());
        }
    }
    engine::Services::CommitNow();
    std::printf("tidytables: %s; the save lives in %s\n", OutcomeText(report.outcome), dataDir.c_str());
    if (prefs->LastCommitFailed()) {
        Fail("the last save could not be written");
        exitCode = exitCode == 0 ? 1 : exitCode;
    }
    engine::Services::Reset();
    return exitCode;
}

} // namespace app
