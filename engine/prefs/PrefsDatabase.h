#pragma once

#include "engine/core/Result.h"
#include "engine/prefs/PrefsTypes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The prefs file: one SQLite connection in WAL mode with synchronous=NORMAL, so a commit is a few writes to the
// WAL and no fsync, and a killed process loses no committed transaction. Every statement is prepared once at open
// and every key and value goes in as a bound parameter. The connection never checkpoints by itself: the store
// checkpoints when it is told to commit (pause, quit, scene change) and a worker connection does it when the WAL
// grows, so no frame waits for an fsync.
class PrefsDatabase final {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Why an open failed: a damaged file is set aside and replaced; an unavailable one (permissions, I/O, a
    // read-only file) is left alone, because replacing a file we merely failed to read would lose it.
    enum class Failure { None, Damaged, Unavailable };

    struct OpenAttempt final {
        std::unique_ptr<PrefsDatabase> database;
        Failure failure = Failure::None;
        std::string error;
        std::vector<std::pair<std::string, PrefsValue>> rows; // Everything stored, in key order.
        int unreadableRows = 0;
        std::vector<std::string> unreadableKeys; // The keys of those rows, in key order.
    };

    // What the caller knows of the file before opening it.
    enum class Expect {
        AnyFile,   // Nothing: a missing or empty file, or one without our table, starts a new store.
        SavedData, // A save has existed (a backup of it does): a file without our table is damaged.
    };

    // Opens (creating if absent), runs PRAGMA quick_check, switches to WAL, ensures the table and reads it whole.
    static OpenAttempt Open(const std::filesystem::path& file, Expect expect = Expect::AnyFile);

    // Opens a file read-only and checks it the way Open does, without changing it. For backups before a restore.
    static Status CheckFile(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    const std::filesystem::path& File() const { return file; }

    // One write transaction: Begin, any number of Put/Remove/RemoveAll, then CommitTransaction. After any failure
    // call RollBack; nothing of the transaction reaches the file.
    Status Begin();
    Status Put(std::string_view key, const PrefsValue& value);
    Status Remove(std::string_view key);
    Status RemoveAll();
    Status CommitTransaction();
    void RollBack();

    // Copies WAL frames into the file without waiting for anyone (SQLITE_CHECKPOINT_PASSIVE).
    Status Checkpoint();

    // Writes a compact, consistent copy of the store to a new file (VACUUM INTO); fails if the file exists.
    Status BackupTo(const std::filesystem::path& target);

    // Pages in the WAL after the last commit; the store wakes the checkpointer when they pile up.
    int WalPages() const { return walPages; }

private:
    struct StatementCloser final {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

    PrefsDatabase(sqlite3* connection, std::filesystem::path path);
    Status Run(const Statement& statement);
    static int OnWalCommit(void* self, sqlite3* connection, const char* databaseName, int pages);

    sqlite3* db = nullptr;
    std::filesystem::path file;
    Statement begin;
    Statement commit;
    Statement rollBack;
    Statement put;
    Statement remove;
    Statement removeAll;
    Statement backup;
    int walPages = 0;
};

} // namespace engine
