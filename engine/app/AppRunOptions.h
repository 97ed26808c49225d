#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How AppRunner runs a world.
struct AppRunOptions final {
    enum class Mode {
        Auto,     // A window when a display is available, otherwise headless.
        Window,   // A window or an error.
        Headless, // No display at all.
    };
    Mode mode = Mode::Auto;

    // Headless: simulated seconds to run (a screenshot time past it makes the run that long).
    double seconds = 60.0;
    // A PNG of the frame at screenshotAt seconds after the run starts (unset: the last frame). Its directory is made
    // when missing.
    std::optional<std::string> screenshotPath;
    std::optional<double> screenshotAt;
    // Headless: the frame's size in pixels (the game's portrait reference).
    int frameWidth = 1080;
    int frameHeight = 1920;

    // Window.
    std::string title = "Tidy Tables";
    int windowWidth = 540; // Points.
    int windowHeight = 960;
    // Closes the window as its close button would after that many frames shown (0: never), or that many seconds of
    // real time (0: never). For smoke tests and recordings.
    int64_t maxFrames = 0;
    double maxRealSeconds = 0.0;
    // Losing focus or being minimised pauses the world until the window comes back.
    bool pauseWhenInactive = true;
    // The game's sounds play on the default audio device (made by the synthesiser when the window opens).
    bool isSoundOn = true;
};

struct AppRunResult final {
    int exitCode = 0;        // 0, or 1 with an error.
    // One line; empty when all went well. A scene that fails to build while the world runs (a load that game code
    // asked for) ends the run with its error.
    std::string error;
    bool ranHeadless = false;
    // The runner raised World::Quit (the window was closed); headless runs leave ending the world to the caller.
    bool hasQuit = false;
    // The quit signal (SIGTERM, SIGINT or SIGHUP) that ended the run early; 0 when none did. The run then ends as
    // a quit, with exit code 0: the caller pauses and quits the world and commits the save as after a full run.
    int quitSignal = 0;
    int64_t steps = 0;       // World steps taken by the run.
    int64_t framesShown = 0; // Frames presented in the window.
    std::vector<std::string> screenshots; // PNGs written.
};

} // namespace engine
