#include "engine/prefs/PrefsBackups.h"

#include "engine/prefs/PrefsDatabase.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kPrefix = "prefs-";
constexpr std::string_view kSuffix = ".sqlite3";
constexpr std::string_view kDamagedPrefix = "prefs-damaged-";
constexpr std::string_view kPartialSuffix = ".partial";
// SQLite writes the snapshot through a rollback journal of its own, which a kill can leave behind as well.
constexpr std::string_view kPartialJournalSuffix = ".partial-journal";

bool HasForm(const std::string& name, std::string_view prefix, std::string_view suffix)
{
    return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0
        && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

} // namespace

std::filesystem::path UniqueTimestampedPath(
    const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix)
{
    // File names, unlike game time, want the real calendar time.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis
        = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02d%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
        utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    std::filesystem::path candidate;
    for (int sequence = 0; sequence < 100; ++sequence) {
        char tail[16];
        std::snprintf(tail, sizeof tail, "-%02d", sequence);
        candidate = folder / (std::string(prefix) + stamp + tail + std::string(suffix));
        std::filesystem::path wal = candidate;
        wal += "-wal";
        if (!Exists(candidate) && !Exists(wal))
            return candidate;
    }
    // A hundred names taken within one millisecond: the caller's create or rename will fail and say so.
    return candidate;
}

PrefsBackups::PrefsBackups(const std::filesystem::path& dataDir)
    : folder(dataDir / kFolderName)
{
}

std::vector<std::filesystem::path> PrefsBackups::NewestFirst() const
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (HasForm(name, kPrefix, kSuffix) && it->is_regular_file(error))
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.filename() > b.filename(); });
    return found;
}

Result<std::filesystem::path> PrefsBackups::Write(PrefsDatabase& database, int keep)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return Result<std::filesystem::path>::Error("cannot create " + folder.string() + ": " + error.message());
    const std::filesystem::path target = UniqueTimestampedPath(folder, kPrefix, kSuffix);
    std::filesystem::path partial = target;
    partial += kPartialSuffix;
    std::filesystem::remove(partial, error);
    std::filesystem::remove(std::filesystem::path(partial) += "-journal", error);
    const Status written = database.BackupTo(partial);
    if (!written) {
        std::filesystem::remove(partial, error);
        return Result<std::filesystem::path>::Error(
            "cannot write the backup " + target.string() + ": " + written.ErrorText());
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return Result<std::filesystem::path>::Error(
            "cannot write the backup " + target.string() + ": " + error.message());
    }
    Prune(keep);
    return Result<std::filesystem::path>::Ok(target);
}

void PrefsBackups::Prune(int keep) const
{
    std::error_code error;
    const std::vector<std::filesystem::path> backups = NewestFirst();
    // The time stamps of the damaged files set aside next to the store (prefs-damaged-<stamp>-NN.sqlite3); the
    // backups carry the same form of stamp (prefs-<stamp>-NN.sqlite3), so the names compare by age.
    std::vector<std::string> damages;
    for (std::filesystem::directory_iterator it(folder.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (HasForm(name, kDamagedPrefix, kSuffix))
            damages.push_back(name.substr(kDamagedPrefix.size()));
    }
    error.clear();
    std::vector<bool> isKept(backups.size(), false);
    for (size_t i = 0; i < backups.size() && i < static_cast<size_t>(std::max(keep, 0)); ++i)
        isKept[i] = true;
    // The newest backup older than each damage survives, whatever the starts since have written: it holds the save
    // as it was before the damage, should what was restored or started afresh turn out not to be it.
    for (const std::string& damage : damages) {
        for (size_t i = 0; i < backups.size(); ++i) {
            if (backups[i].filename().string().substr(kPrefix.size()) < damage) {
                isKept[i] = true;
                break;
            }
        }
    }
    for (size_t i = 0; i < backups.size(); ++i) {
        if (!isKept[i])
            std::filesystem::remove(backups[i], error);
    }
    // Snapshots cut short by a crash or a full disk.
    std::vector<std::filesystem::path> partials;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (HasForm(name, kPrefix, kPartialSuffix) || HasForm(name, kPrefix, kPartialJournalSuffix))
            partials.push_back(it->path());
    }
    for (const std::filesystem::path& partial : partials)
        std::filesystem::remove(partial, error);
}

} // namespace engine
