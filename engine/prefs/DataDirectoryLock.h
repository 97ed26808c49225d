#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <memory>

namespace engine {

// Keeps a second copy of the game off a data directory while this one runs: an exclusive flock on a lock file in it.
// The kernel drops the lock when the process ends, however it ends, so a crash never leaves a stale lock behind.
class DataDirectoryLock final {
public:
    static constexpr const char* kFileName = "tidytables.lock";

    // Fails at once (never waits) when another process, or another store of this one, holds the directory.
    static Result<std::unique_ptr<DataDirectoryLock>> Acquire(const std::filesystem::path& dataDir);

    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    explicit DataDirectoryLock(int fd);
    int fd = -1;
};

} // namespace engine
