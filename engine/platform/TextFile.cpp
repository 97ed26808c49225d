/*
 * Reads a whole file into a string up to a byte limit, and replaces a file by filling a temporary
 * sibling and renaming it over the target. Failed system calls come back as errors with the path
 * and the system's text. The order of write, fsync, close and rename matters: the target is
 * touched only once the new content is complete.
 */
#include "engine/platform/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

    std::string Describe(const std::filesystem::path& path, const char* what, int error)
    {
        return path.string() + ": " + what + ": " + std::strerror(error);
    }

} // namespace

Result<std::string> ReadTextFile(const std::filesystem::path& path, size_t maxBytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return Result<std::string>::Error(Describe(path, "cannot open", errno));
    std::string text;
    char buffer[8192];
    bool tooLarge = false;
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Checked before appending, so text never exceeds maxBytes; a file of exactly maxBytes is
        // accepted.
        if (text.size() + got > maxBytes) {
            tooLarge = true;
            break;
        }
        text.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    // Saved now because fclose may change errno.
    const int error = errno;
    std::fclose(file);
    if (tooLarge)
        return Result<std::string>::Error(path.string() + ": larger than " + std::to_string(maxBytes) + " bytes");
    if (failed)
        return Result<std::string>::Error(Describe(path, "cannot read", error));
    return Result<std::string>::Ok(std::move(text));
}

Status WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text)
{
    // The result is not examined: if the directory cannot be made, opening the temporary file
    // fails and reports it.
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);

    // Stays in the target's directory because rename cannot cross file systems.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::Error(Describe(temporary, "cannot create", errno));
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            return Status::Error(Describe(temporary, "cannot write", error));
        }
        // A write may take only part of the data: 5000 of 8000 bytes leaves 3000 for the next
        // round.
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // Kept because close runs even after a failed fsync and may overwrite errno.
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        const int error = synced ? errno : syncError;
        ::unlink(temporary.c_str());
        return Status::Error(Describe(temporary, "cannot flush", error));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Status::Error(Describe(path, "cannot replace", error));
    }
    return Status::Ok();
}

} // namespace engine
