#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class PrefsDatabase;

// The snapshots of the prefs file in <data dir>/backups/, one per start, named by UTC time so that sorting the
// names sorts them by age: prefs-20240501T093012345Z-00.sqlite3.
class PrefsBackups final {
public:
    static constexpr const char* kFolderName = "backups";

    explicit PrefsBackups(const std::filesystem::path& dataDir);

    const std::filesystem::path& Folder() const { return folder; }

    // Finished snapshots, newest first.
    std::vector<std::filesystem::path> NewestFirst() const;

    // Writes a snapshot of the open store, then keeps only the newest `keep`. The snapshot is written under a
    // temporary name and renamed when complete, so one cut short by a crash never passes for the newest.
    Result<std::filesystem::path> Write(PrefsDatabase& database, int keep);

private:
    void Prune(int keep) const;

    std::filesystem::path folder;
};

// A path in `folder` named prefix + UTC time to the millisecond + a two-digit sequence + suffix, chosen so that
// neither it nor its "-wal" companion exists yet. Names made later sort after earlier ones.
std::filesystem::path UniqueTimestampedPath(
    const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix);

} // namespace engine
