#pragma once

#include "engine/core/Result.h"
#include "engine/prefs/PrefsTypes.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class DataDirectoryLock;
class PrefsCheckpointer;
class PrefsDatabase;

// The game's saved key/value store: whole numbers, floats and texts by key. Memory is authoritative: a write
// updates a hash map and marks the key dirty; the world calls CommitIfDue once per frame, which writes every
// dirty key in one SQLite transaction at most once per commit interval (100 ms of wall time), and Commit at
// pause, quit and scene change. A killed process so loses at most the last interval of writes; the file itself
// is never left damaged. A commit that fails (disk full, read-only file) says so once on stderr, keeps the keys
// dirty and is tried again by the next commit.
//
// At open the store takes the data directory's lock, checks the file, and snapshots it into backups/; it snapshots
// again at every scene change and after every backupPlaySeconds of play, so a restore loses little of a session.
// A damaged file is moved aside (never overwritten) and the newest good backup takes its place; OpenReport tells
// what happened so the game can tell the player.
class Prefs final {
public:
    // Opens the store in dataDir (created if needed). Fails, with a one-line reason, when another running game
    // holds the directory or the file cannot be read for a reason other than damage (permissions, I/O).
    static Result<std::unique_ptr<Prefs>> Open(const std::filesystem::path& dataDir);
    static Result<std::unique_ptr<Prefs>> Open(const std::filesystem::path& dataDir, const PrefsOptions& options);

    // A store without a file, for tests: commits succeed and write nothing.
    static std::unique_ptr<Prefs> OpenInMemory();

    // Commits what is still dirty, so an orderly shutdown loses nothing even if Commit was not called.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Reads give the default while the key is absent or holds another kind of value. A read of an existing key
    // allocates nothing (GetString's copy of a long text aside).
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    // Every key held now, in key order, with its value (for tools and tests that compare whole saves).
    std::vector<std::pair<std::string, PrefsValue>> Snapshot() const;

    // Writes replace the key's value and kind. Writing the value a key already holds changes nothing.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Called by the world once per frame with the real (steady) time. Commits when something is dirty and at least
    // the commit interval has passed since the last commit made here; the first call with changes commits at once.
    // A failed commit waits out the interval too before it is tried again. Never checkpoints, so it costs the
    // frame only the WAL writes (no fsync).
    void CommitIfDue(std::chrono::steady_clock::time_point now);

    // Commits now and folds the WAL back into the file (a passive checkpoint). For pause, quit and scene change.
    // An error means the changes are not saved: they stay dirty and the next commit tries again.
    Status Commit();

    // Commits what is dirty and writes a snapshot into backups/, keeping the newest few, when anything has been
    // committed since the last snapshot. Does nothing in memory. A failed snapshot is reported and costs nothing else.
    Status Backup();
    // The snapshot of a scene change: taken once a minute of play has passed since the last one, so that the scene
    // changes of a start (loader, then restaurant) do not push the snapshots of earlier sessions out.
    void BackupAtSceneChange();
    // Counts unscaled frame time toward the next snapshot; once backupPlaySeconds have passed, the next
    // BackupIfDue takes one. Called by the world every frame.
    void CountPlayTime(double seconds) { playSinceBackup += seconds; }
    void BackupIfDue();

    // Zero commits on every frame that has changes. Commit() neither waits for the interval nor restarts it.
    void SetCommitInterval(std::chrono::steady_clock::duration interval) { commitInterval = interval; }

    // True from a failed commit until the next one succeeds; the game must not show progress as saved meanwhile.
    bool LastCommitFailed() const { return isLastCommitFailed; }
    bool HasUnsavedChanges() const { return !dirty.empty() || isDeleteAllPending; }

    const PrefsOpenReport& OpenReport() const { return openReport; }
    PrefsStats Stats() const;

private:
    struct Entry final {
        PrefsValue value;
        bool isDeleted = false; // Kept until the deletion is committed, so the dirty list never dangles.
        bool isDirty = false;
    };
    struct KeyHash final {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view> {}(key); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    using Node = Map::value_type;

    Prefs() = default;
    const Entry* Find(std::string_view key) const;
    // The entry for a write, created if absent; null when it already holds `value`, so nothing needs doing.
    template <typename T>
    Entry* EntryToChange(std::string_view key, const T& value);
    void MarkDirty(Node& node);
    Status CommitDirty();
    void ReportFailure(const std::string& error);
    // SQLite's message for a failed write, or that the disk holding the data directory is full when it is.
    std::string WriteError(const std::string& error) const;

    // Room for the keys a session writes for the first time: buckets, dirty places and spare nodes, taken at the
    // start, so a first write in a busy step allocates nothing. A deleted key's node goes back to the spares.
    void TakeRoomForNewKeys();
    static constexpr size_t kSpareNodes = 256;
    static constexpr size_t kSpareKeyRoom = 48;

    Map values;
    std::vector<Node*> dirty; // Nodes of `values`, which stay put when the map rehashes.
    std::vector<Map::node_type> spareNodes;
    bool isDeleteAllPending = false;

    std::unique_ptr<DataDirectoryLock> lock;
    std::unique_ptr<PrefsDatabase> database; // Null for an in-memory store.
    std::unique_ptr<PrefsCheckpointer> checkpointer; // Null if its thread could not start.

    int backgroundCheckpointPages = 1000;
    std::filesystem::path dataDirectory;
    int backupsKept = 3;
    double backupPlaySeconds = 600.0;
    double playSinceBackup = 0.0;
    bool isCommittedSinceBackup = false;
    std::function<uintmax_t(const std::filesystem::path&)> freeBytes;
    std::chrono::steady_clock::duration commitInterval = std::chrono::milliseconds(100);
    std::chrono::steady_clock::time_point lastCadenceCommit {};
    bool hasCadenceCommitted = false;
    bool isLastCommitFailed = false;
    bool isFailureReported = false;
    PrefsOpenReport openReport;
    PrefsStats stats;
};

} // namespace engine
