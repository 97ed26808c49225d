#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One saved value: the store keeps the kind it was written as, and a read of another kind gives the caller's default.
using PrefsValue = std::variant<int32_t, float, std::string>;

// What Prefs::Open found, so the game can tell the player when progress came back from a backup or was lost.
enum class PrefsOpenOutcome {
    OpenedExisting,     // The saved file opened and passed its check.
    CreatedNew,         // There was no saved file yet (a first start).
    RestoredFromBackup, // The saved file was damaged and set aside; the newest good backup took its place.
    StartedEmpty,       // The saved file was damaged and set aside; no good backup existed.
};

struct PrefsOpenReport final {
    PrefsOpenOutcome outcome = PrefsOpenOutcome::CreatedNew;
    std::filesystem::path setAsidePath;   // Where the damaged file went; empty unless it was set aside.
    std::string damage;                   // Why the file was set aside, as SQLite put it; empty when it was not.
    // The backup copied into place (or the staged copy that an interrupted earlier start left); empty unless restored.
    std::filesystem::path restoredBackup;
    std::filesystem::path backupWritten;  // This start's snapshot in backups/; empty if writing it failed.
    int unreadableRows = 0;               // Rows of an unknown kind or type, skipped so their keys read as absent.
    // The keys of those rows, in key order. An open that skipped rows counts as a damage: a copy of the file as it
    // was is kept as setAsidePath (the file itself stays in use), and with it the backup from before.
    std::vector<std::string> unreadableKeys;
};

// Tuning of a file-backed store. The defaults are the game's; tests shorten them.
struct PrefsOptions final {
    // Wall time between two cadence commits; zero commits on every frame that has changes.
    std::chrono::steady_clock::duration commitInterval = std::chrono::milliseconds(100);
    // WAL size, in pages, at which the background connection checkpoints; SQLite's own default is 1000.
    int backgroundCheckpointPages = 1000;
    // Snapshots kept in backups/, newest first. Beyond these, the newest snapshot older than each damaged file still
    // kept is kept too, so the save from before a damage outlives the starts that follow it.
    int backupsKept = 3;
    // Damaged files kept set aside in the data directory, newest first (at least 1: the one just set aside).
    int damagedKept = 3;
    // Seconds of play (unscaled frame time, pauses not counted) after which the store takes another snapshot, so a
    // restore loses at most this much; a scene change takes one as well. Zero or less: snapshots at open only.
    double backupPlaySeconds = 600.0;
    // Free bytes on the disk holding a directory, asked when a write fails so the report can say the disk is full.
    // Unset asks the file system; tests stand in for a full disk with it.
    std::function<uintmax_t(const std::filesystem::path&)> freeBytes;
};

// Counters for tests and developer panels.
struct PrefsStats final {
    uint64_t committedTransactions = 0; // Transactions that reached the file; in memory, commits that cleared keys.
    uint64_t failedCommits = 0;
    uint64_t backgroundCheckpoints = 0; // Checkpoints the background connection completed.
};

} // namespace engine
