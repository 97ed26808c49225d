#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the tidytables command was asked to do.
struct Options {
    bool headless = false;
    bool help = false;
    double seconds = 60.0;              // Simulated seconds of a headless run.
    std::optional<std::string> dataDir; // Where the save lives; default is the user's data directory.
    std::optional<uint64_t> seed;       // Random seed; default is time-based.
    std::optional<std::string> scene;   // Start in this scene instead of the build list's first.
    std::optional<std::string> remoteValues; // JSON file of remote tuning values.
    std::optional<std::string> screenshot;   // PNG written at screenshotAt (headless) or at the end.
    std::optional<double> screenshotAt;
    std::optional<std::string> fetchRemote; // https://HOST[:PORT]: fetch the remote configuration into the save, exit.
    std::optional<std::string> caFile;      // A PEM certificate the fetch trusts besides the system's (a local server).
};

struct ParseResult {
    Options options;
    std::string error; // Empty when the command line was understood.
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

} // namespace app
