#pragma once

#include "engine/core/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file text reads and writes for the platform stand-ins' small state files.

// Reads the whole file; refuses files above maxBytes so a stray huge file cannot exhaust memory.
Result<std::string> ReadTextFile(const std::filesystem::path& path, size_t maxBytes);

// Writes the file through a temporary sibling that is flushed to disk and then renamed over it, so a crash leaves
// either the old or the new content, never half of one. Creates the parent directory when it is missing.
Status WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text);

} // namespace engine
