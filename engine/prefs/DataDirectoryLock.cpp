/*
 * Ties an exclusive flock on a file in the data directory to the lifetime of one object. Acquire
 * opens and locks the file, then hands the descriptor to the private constructor, and the
 * destructor closes it.
 */
#include "engine/prefs/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

Result<std::unique_ptr<DataDirectoryLock>> DataDirectoryLock::Acquire(const std::filesystem::path& dataDir)
{
    const std::filesystem::path lockPath = dataDir / kFileName;
    // A file left by an earlier run is simply reopened, as only the flock marks the directory as
    // taken. O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding
    // the lock on.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return Result<std::unique_ptr<DataDirectoryLock>>::Error(
            "cannot create the lock file " + lockPath.string() + ": " + std::strerror(errno));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK)
            return Result<std::unique_ptr<DataDirectoryLock>>::Error("another copy of the game is already using "
                + dataDir.string() + " (it holds " + lockPath.string() + "); close it first");
        return Result<std::unique_ptr<DataDirectoryLock>>::Error(
            "cannot lock " + lockPath.string() + ": " + std::strerror(error));
    }
    return Result<std::unique_ptr<DataDirectoryLock>>::Ok(
        std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(fd)));
}

DataDirectoryLock::DataDirectoryLock(int lockFd)
    : fd(lockFd)
{
}

DataDirectoryLock::~DataDirectoryLock()
{
    // Closing the only descriptor releases the flock; the file stays, as removing it would race a starting copy.
    if (fd >= 0)
        close(fd);
}

} // namespace engine
