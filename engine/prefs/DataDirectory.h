#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where the game keeps its saved data: the command line's override, else the XDG data home, else ~/.local/share,
// each with our own folder name appended. The XDG base directory rules say an unset, empty or relative
// XDG_DATA_HOME is to be ignored, so those fall through to the home directory.

// The environment the resolver looks at; a null pointer stands for an unset variable.
struct DataDirectoryEnvironment final {
    const char* xdgDataHome = nullptr;
    const char* home = nullptr;
};

// An empty override counts as none. Reads XDG_DATA_HOME and HOME from the process environment (with the password
// database standing in for a missing HOME) and resolves from them.
std::filesystem::path ResolveDataDirectory(std::optional<std::filesystem::path> overrideDir);

// The same rules on a given environment. With neither a usable XDG_DATA_HOME nor a home directory the result is
// the relative folder "tidytables", so the game still runs (in the current directory) rather than fail.
std::filesystem::path ResolveDataDirectory(
    std::optional<std::filesystem::path> overrideDir, const DataDirectoryEnvironment& environment);

} // namespace engine
