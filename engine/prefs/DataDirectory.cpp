/*
 * Works out the saved-data path from the override, the environment and the password database,
 * creating nothing on disk. The one-argument overload gathers the process's values and hands them
 * to the two-argument one, which holds the order of precedence.
 */
#include "engine/prefs/DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kFolderName = "tidytables";

bool IsSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

// HOME is normally set; a service started without one still has a password entry.
std::string HomeFromPasswordDatabase()
{
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0)
        bufferSize = 16384;
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    passwd entry {};
    passwd* found = nullptr;
    // A user without an entry gives a return of 0 with found left null, so both are checked.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr
        || !IsSet(found->pw_dir))
        return {};
    return found->pw_dir;
}

} // namespace

std::filesystem::path ResolveDataDirectory(
    std::optional<std::filesystem::path> overrideDir, const DataDirectoryEnvironment& environment)
{
    // Returned as given: an override of /a stays /a, while an XDG_DATA_HOME of /a gives
    // /a/tidytables.
    if (overrideDir.has_value() && !overrideDir->empty())
        return *overrideDir;
    if (IsSet(environment.xdgDataHome)) {
        std::filesystem::path xdg(environment.xdgDataHome);
        if (xdg.is_absolute())
            return xdg / kFolderName;
    }
    if (IsSet(environment.home))
        return std::filesystem::path(environment.home) / ".local" / "share" / kFolderName;
    return std::filesystem::path(kFolderName);
}

std::filesystem::path ResolveDataDirectory(std::optional<std::filesystem::path> overrideDir)
{
    DataDirectoryEnvironment environment;
    environment.xdgDataHome = std::getenv("XDG_DATA_HOME");
    environment.home = std::getenv("HOME");
    // Declared outside the if because environment.home may point into it until the resolver
    // returns.
    std::string passwordHome;
    if (!IsSet(environment.home)) {
        passwordHome = HomeFromPasswordDatabase();
        environment.home = passwordHome.c_str();
    }
    return ResolveDataDirectory(std::move(overrideDir), environment);
}

} // namespace engine
