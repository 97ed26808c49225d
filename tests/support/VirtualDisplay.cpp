#include "tests/support/VirtualDisplay.h"

#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

bool IsInsideVirtualDisplay(const char* innerFlag)
{
    return std::getenv(innerFlag) != nullptr;
}

bool HasVirtualDisplay()
{
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

VirtualDisplayRun RunInsideVirtualDisplay(const char* innerFlag, const std::string& filter, const std::string& logName)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string log
        = (std::filesystem::temp_directory_path() / (logName + "-" + std::to_string(getpid()) + ".log")).string();
    // -noreset: the server would otherwise reset when a test's window closes, and a loaded machine lets the next
    // test's window ask for the display while it is still resetting.
    const std::string command = std::string("env ") + innerFlag + "=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0"
        + " xvfb-run -a -n " + std::to_string(100 + getpid() % 800) + " -s '-screen 0 800x1100x24 -noreset' '" + self
        + "' --gtest_filter='" + filter + "' >'" + log + "' 2>&1";
    VirtualDisplayRun run;
    for (int attempt = 0; attempt < 3 && run.status != 0; ++attempt)
        run.status = std::system(command.c_str());
    if (run.status != 0) {
        std::ifstream in(log);
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        run.report = "the window run inside xvfb-run failed: " + command + "\n" + output;
    }
    std::filesystem::remove(log);
    return run;
}

} // namespace testing_support
