#include "engine/prefs/Prefs.h"

#include "engine/prefs/DataDirectoryLock.h"
#include "engine/prefs/PrefsBackups.h"
#include "engine/prefs/PrefsCheckpointer.h"
#include "engine/prefs/PrefsDatabase.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

void PrintLine(const std::string& line)
{
    std::fprintf(stderr, "prefs: %s\n", line.c_str());
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix)
{
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// A message of SQLite's may run over several lines; every report of the store is one.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

constexpr std::string_view kDamagedPrefix = "prefs-damaged-";

// Below this much free space a failed write is put down to a full disk: a commit needs a few pages at most.
constexpr uintmax_t kNearlyFullBytes = 64 * 1024;

using FreeBytesProbe = std::function<uintmax_t(const std::filesystem::path&)>;

uintmax_t FreeBytes(const std::filesystem::path& dir, const FreeBytesProbe& probe)
{
    if (probe)
        return probe(dir);
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(dir, error);
    return error ? UINTMAX_MAX : space.available;
}

// SQLite says "disk I/O error" or "database or disk is full" whatever the disk; the player needs to hear which
// disk is full to make room.
std::string DiskFullOr(const std::filesystem::path& dir, const FreeBytesProbe& probe, const std::string& error)
{
    if (FreeBytes(dir, probe) >= kNearlyFullBytes)
        return error;
    return "the disk holding " + dir.string() + " is full (" + error + ")";
}

// The keys of skipped rows for a one-line report: quoted, control characters shown as '?', long keys and long lists
// cut short.
std::string KeyList(const std::vector<std::string>& keys)
{
    constexpr size_t kMostKeys = 10;
    constexpr size_t kLongestKey = 60;
    std::string list;
    for (size_t i = 0; i < keys.size() && i < kMostKeys; ++i) {
        std::string key = keys[i].substr(0, kLongestKey);
        for (char& c : key) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = '?';
        }
        list += (i == 0 ? "\"" : ", \"") + key + (keys[i].size() > kLongestKey ? "...\"" : "\"");
    }
    if (keys.size() > kMostKeys)
        list += " and " + std::to_string(keys.size() - kMostKeys) + " more";
    return list;
}

// Keeps the newest `keep` damaged files set aside in the data directory (each with its WAL and shared memory
// index), so that a file damaged at every start does not fill the disk. Their names sort by age.
void PruneSetAside(const std::filesystem::path& dataDir, int keep)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dataDir, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() > kDamagedPrefix.size() + 8 && name.rfind(kDamagedPrefix, 0) == 0
            && name.compare(name.size() - 8, 8, ".sqlite3") == 0)
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.filename() > b.filename(); });
    for (size_t i = static_cast<size_t>(std::max(keep, 1)); i < found.size(); ++i) {
        for (const char* suffix : { "", "-wal", "-shm" }) {
            std::error_code ignored;
            std::filesystem::remove(WithSuffix(found[i], suffix), ignored);
        }
    }
}

// Moves the damaged file aside together with its WAL (which may hold its newest transactions) and its shared
// memory index, all under one timestamped name so that SQLite can open the pair again. If any of it cannot be
// moved, everything is put back: a new store next to a stale WAL would take that WAL's pages for its own.
Result<std::filesystem::path> SetAside(const std::filesystem::path& file)
{
    const std::filesystem::path target = UniqueTimestampedPath(file.parent_path(), "prefs-damaged-", ".sqlite3");
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    for (const char* suffix : { "", "-wal", "-shm" }) {
        const std::filesystem::path from = WithSuffix(file, suffix);
        if (!Exists(from))
            continue;
        const std::filesystem::path to = WithSuffix(target, suffix);
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (error) {
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
                std::error_code ignored;
                std::filesystem::rename(it->second, it->first, ignored);
            }
            return Result<std::filesystem::path>::Error(
                "cannot move " + from.string() + " to " + to.string() + ": " + error.message());
        }
        moved.emplace_back(from, to);
    }
    return Result<std::filesystem::path>::Ok(target);
}

// Copies the newest backup that passes its check to `staged`, next to the store. `restored` stays empty when no
// backup passes; `skipped` counts the newer backups that failed their check.
Status StageNewestBackup(const std::filesystem::path& dataDir, const std::filesystem::path& staged,
    std::filesystem::path& restored, int& skipped)
{
    for (const std::filesystem::path& backup : PrefsBackups(dataDir).NewestFirst()) {
        if (!PrefsDatabase::CheckFile(backup)) {
            ++skipped;
            continue;
        }
        std::error_code error;
        std::filesystem::remove(staged, error);
        std::filesystem::copy_file(backup, staged, error);
        if (error) {
            std::error_code ignored;
            std::filesystem::remove(staged, ignored);
            return Status::Error("cannot copy the backup " + backup.string() + ": " + error.message());
        }
        restored = backup;
        return Status::Ok();
    }
    return Status::Ok();
}

// Moves the damaged file aside and puts the newest good backup, if any, in its place, filling in the report.
// On failure the store's name holds either the damaged file, untouched, or (after a failed last rename) nothing
// but a complete staged copy that the next start puts in place.
Status ReplaceDamagedFile(const std::filesystem::path& dataDir, const std::filesystem::path& file,
    const std::filesystem::path& staged, PrefsOpenReport& report)
{
    report.restoredBackup.clear();
    int skipped = 0;
    const Status stage = StageNewestBackup(dataDir, staged, report.restoredBackup, skipped);
    if (!stage)
        return Status::Error(
            file.string() + " is damaged (" + report.damage + ") and was left as it is: " + stage.ErrorText());
    Result<std::filesystem::path> aside = SetAside(file);
    std::error_code error;
    if (!aside) {
        std::filesystem::remove(staged, error);
        return Status::Error(file.string() + " is damaged (" + report.damage
            + ") and was left as it is, as it could not be moved aside: " + aside.ErrorText());
    }
    report.setAsidePath = aside.Value();
    if (!report.restoredBackup.empty()) {
        std::filesystem::rename(staged, file, error);
        if (error)
            return Status::Error(file.string() + " is damaged (" + report.damage + "), was moved to "
                + report.setAsidePath.string() + ", and the backup could not be put in its place: " + error.message());
    }
    report.outcome
        = report.restoredBackup.empty() ? PrefsOpenOutcome::StartedEmpty : PrefsOpenOutcome::RestoredFromBackup;
    const std::string skippedText = skipped == 0
        ? ""
        : " (skipped " + std::to_string(skipped) + (skipped == 1 ? " damaged backup)" : " damaged backups)");
    PrintLine(file.string() + " is damaged (" + report.damage + "); moved it to " + report.setAsidePath.string()
        + (report.restoredBackup.empty()
                ? " and started with empty saved data, as no good backup exists" + skippedText
                : " and restored the backup " + report.restoredBackup.string() + skippedText));
    return Status::Ok();
}

bool IsSame(const PrefsValue& stored, int32_t value)
{
    const int32_t* number = std::get_if<int32_t>(&stored);
    return number != nullptr && *number == value;
}

bool IsSame(const PrefsValue& stored, float value)
{
    // Bitwise, so that 0.0 and -0.0 stay apart and a NaN is stored like any other value.
    const float* real = std::get_if<float>(&stored);
    return real != nullptr && std::bit_cast<uint32_t>(*real) == std::bit_cast<uint32_t>(value);
}

bool IsSame(const PrefsValue& stored, std::string_view value)
{
    const std::string* text = std::get_if<std::string>(&stored);
    return text != nullptr && *text == value;
}

} // namespace

Result<std::unique_ptr<Prefs>> Prefs::Open(const std::filesystem::path& dataDir)
{
    return Open(dataDir, PrefsOptions {});
}

Result<std::unique_ptr<Prefs>> Prefs::Open(const std::filesystem::path& dataDir, const PrefsOptions& options)
{
    using OpenResult = Result<std::unique_ptr<Prefs>>;
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error)
        return OpenResult::Error("cannot create the data directory " + dataDir.string() + ": " + error.message());
    Result<std::unique_ptr<DataDirectoryLock>> dirLock = DataDirectoryLock::Acquire(dataDir);
    if (!dirLock)
        return OpenResult::Error(dirLock.ErrorText());

    const std::filesystem::path file = dataDir / PrefsDatabase::kFileName;
    // A restore copies the backup here in full before the damaged file moves, then renames it into place.
    const std::filesystem::path staged = WithSuffix(file, ".restoring");
    PrefsOpenReport report;
    bool isRestoreFinished = false;
    if (!Exists(file) && Exists(staged)) {
        // An earlier start stopped between moving a damaged file aside and putting the backup in its place.
        std::filesystem::rename(staged, file, error);
        if (error)
            return OpenResult::Error("cannot finish restoring " + staged.string() + ": " + error.message());
        PrintLine("finished restoring a backup that an earlier start began");
        report.restoredBackup = staged;
        isRestoreFinished = true;
    } else {
        // A copy cut short before anything moved; the damaged file it was meant to replace is still in place.
        std::filesystem::remove(staged, error);
    }
    const bool hasFile = Exists(file);
    // Every start writes a backup, so one existing means a save has existed: a file that lost our table since
    // is damaged, not a new start. A file that is gone altogether starts a new save, as a player who deleted it
    // to start over expects.
    const PrefsDatabase::Expect expect = hasFile && !PrefsBackups(dataDir).NewestFirst().empty()
        ? PrefsDatabase::Expect::SavedData
        : PrefsDatabase::Expect::AnyFile;
    PrefsDatabase::OpenAttempt attempt = PrefsDatabase::Open(file, expect);
    if (attempt.failure == PrefsDatabase::Failure::Damaged) {
        report.damage = OneLine(attempt.error);
        const Status recovered = ReplaceDamagedFile(dataDir, file, staged, report);
        if (!recovered)
            return OpenResult::Error(recovered.ErrorText());
        PruneSetAside(dataDir, options.damagedKept);
        attempt = PrefsDatabase::Open(file);
    } else if (isRestoreFinished) {
        report.outcome = PrefsOpenOutcome::RestoredFromBackup;
    } else {
        report.outcome = hasFile ? PrefsOpenOutcome::OpenedExisting : PrefsOpenOutcome::CreatedNew;
    }
    if (attempt.failure != PrefsDatabase::Failure::None)
        return OpenResult::Error(
            "cannot open " + file.string() + ": " + DiskFullOr(dataDir, options.freeBytes, attempt.error));

    report.unreadableRows = attempt.unreadableRows;
    report.unreadableKeys = attempt.unreadableKeys;
    if (attempt.unreadableRows > 0) {
        // Their keys read as absent, so the game writes its defaults over them. That counts as a damage: the file as
        // it was is kept next to the store, and with it the backup from before, so nothing is lost for good.
        const std::filesystem::path copy = UniqueTimestampedPath(dataDir, kDamagedPrefix, ".sqlite3");
        const Status kept = attempt.database->BackupTo(copy);
        if (kept) {
            report.setAsidePath = copy;
            PruneSetAside(dataDir, options.damagedKept);
        }
        PrintLine("skipped " + std::to_string(attempt.unreadableRows) + " unreadable values in " + file.string()
            + " (" + KeyList(attempt.unreadableKeys) + "); their keys read as absent; "
            + (kept ? "kept the file as it was in " + copy.string() + " and the backup from before it"
                    : "could not keep a copy of it: " + DiskFullOr(dataDir, options.freeBytes, kept.ErrorText())));
    }
    Result<std::filesystem::path> backup = PrefsBackups(dataDir).Write(*attempt.database, options.backupsKept);
    if (backup)
        report.backupWritten = backup.Value();
    else
        PrintLine(DiskFullOr(dataDir, options.freeBytes, backup.ErrorText()));

    std::unique_ptr<Prefs> prefs(new Prefs());
    prefs->lock = std::move(dirLock.Value());
    prefs->database = std::move(attempt.database);
    prefs->commitInterval = options.commitInterval;
    prefs->dataDirectory = dataDir;
    prefs->backupsKept = options.backupsKept;
    prefs->backupPlaySeconds = options.backupPlaySeconds;
    prefs->freeBytes = options.freeBytes;
    prefs->openReport = std::move(report);
    prefs->values.reserve(attempt.rows.size());
    for (auto& [key, value] : attempt.rows)
        prefs->values.emplace(std::move(key), Entry { std::move(value) });
    prefs->TakeRoomForNewKeys();

    Result<std::unique_ptr<PrefsCheckpointer>> started = PrefsCheckpointer::Start(file);
    if (started) {
        prefs->checkpointer = std::move(started.Value());
        prefs->backgroundCheckpointPages = options.backgroundCheckpointPages;
    } else {
        PrintLine("no background checkpoints (" + started.ErrorText() + "); the WAL shrinks at forced commits only");
    }
    return OpenResult::Ok(std::move(prefs));
}

std::unique_ptr<Prefs> Prefs::OpenInMemory()
{
    std::unique_ptr<Prefs> prefs(new Prefs());
    prefs->TakeRoomForNewKeys();
    return prefs;
}

void Prefs::TakeRoomForNewKeys()
{
    values.reserve(values.size() + kSpareNodes);
    dirty.reserve(values.size() + kSpareNodes);
    spareNodes.reserve(kSpareNodes);
    // A node is only made by the map: each spare is put in under a key no caller can write (a lone NUL byte, then
    // its number) and taken out again at once.
    while (spareNodes.size() < kSpareNodes) {
        std::string key(1, '\0');
        key += std::to_string(spareNodes.size());
        key.reserve(kSpareKeyRoom);
        const auto [it, isNew] = values.emplace(std::move(key), Entry {});
        if (!isNew)
            break; // a caller's key after all: leave it, and make do with the spares there are
        spareNodes.push_back(values.extract(it));
    }
}

Prefs::~Prefs()
{
    if (HasUnsavedChanges())
        (void)CommitDirty();
    // The checkpointer's connection closes first, so that the game's, closing last, folds the WAL into the file.
    checkpointer.reset();
    database.reset();
    lock.reset();
}

const Prefs::Entry* Prefs::Find(std::string_view key) const
{
    const auto it = values.find(key);
    if (it == values.end() || it->second.isDeleted)
        return nullptr;
    return &it->second;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) const
{
    const Entry* entry = Find(key);
    const int32_t* value = entry != nullptr ? std::get_if<int32_t>(&entry->value) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const
{
    const Entry* entry = Find(key);
    const float* value = entry != nullptr ? std::get_if<float>(&entry->value) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const
{
    const Entry* entry = Find(key);
    const std::string* value = entry != nullptr ? std::get_if<std::string>(&entry->value) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

std::vector<std::pair<std::string, PrefsValue>> Prefs::Snapshot() const
{
    std::vector<std::pair<std::string, PrefsValue>> out;
    out.reserve(values.size());
    for (const Node& node : values) {
        if (!node.second.isDeleted)
            out.emplace_back(node.first, node.second.value);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

template <typename T>
Prefs::Entry* Prefs::EntryToChange(std::string_view key, const T& value)
{
    auto it = values.find(key);
    if (it == values.end() && !spareNodes.empty()) {
        Map::node_type node = std::move(spareNodes.back());
        spareNodes.pop_back();
        node.key().assign(key);
        node.mapped() = Entry {};
        it = values.insert(std::move(node)).position;
    } else if (it == values.end()) {
        it = values.emplace(std::string(key), Entry {}).first;
    } else if (!it->second.isDeleted && IsSame(it->second.value, value))
        return nullptr;
    it->second.isDeleted = false;
    MarkDirty(*it);
    return &it->second;
}

void Prefs::SetInt(std::string_view key, int32_t value)
{
    if (Entry* entry = EntryToChange(key, value))
        entry->value = value;
}

void Prefs::SetFloat(std::string_view key, float value)
{
    if (Entry* entry = EntryToChange(key, value))
        entry->value = value;
}

void Prefs::SetString(std::string_view key, std::string_view value)
{
    Entry* entry = EntryToChange(key, value);
    if (entry == nullptr)
        return;
    // Reuse the text's buffer when the key held text already.
    if (std::string* text = std::get_if<std::string>(&entry->value))
        text->assign(value);
    else
        entry->value = std::string(value);
}

void Prefs::DeleteKey(std::string_view key)
{
    const auto it = values.find(key);
    if (it == values.end() || it->second.isDeleted)
        return;
    it->second.isDeleted = true;
    it->second.value = int32_t { 0 };
    MarkDirty(*it);
}

void Prefs::DeleteAll()
{
    values.clear();
    dirty.clear();
    isDeleteAllPending = true;
}

void Prefs::MarkDirty(Node& node)
{
    if (node.second.isDirty)
        return;
    node.second.isDirty = true;
    dirty.push_back(&node);
}

void Prefs::CommitIfDue(std::chrono::steady_clock::time_point now)
{
    if (!HasUnsavedChanges())
        return;
    if (hasCadenceCommitted && now - lastCadenceCommit < commitInterval)
        return;
    // A failed commit also waits out the interval, so a full disk is not hammered on every frame.
    hasCadenceCommitted = true;
    lastCadenceCommit = now;
    (void)CommitDirty();
}

Status Prefs::Commit()
{
    Status saved = CommitDirty();
    // A failed checkpoint loses nothing (the transactions are safe in the WAL); the next one tries again.
    if (saved && database != nullptr)
        (void)database->Checkpoint();
    return saved;
}

Status Prefs::CommitDirty()
{
    if (!HasUnsavedChanges())
        return Status::Ok();
    if (database != nullptr) {
        Status written = database->Begin();
        if (written && isDeleteAllPending)
            written = database->RemoveAll();
        for (size_t i = 0; written && i < dirty.size(); ++i) {
            const Node& node = *dirty[i];
            written = node.second.isDeleted ? database->Remove(node.first)
                                            : database->Put(node.first, node.second.value);
        }
        if (written)
            written = database->CommitTransaction();
        if (!written) {
            database->RollBack();
            ReportFailure(written.ErrorText());
            return Status::Error("could not save to " + database->File().string() + ": " + written.ErrorText());
        }
        if (checkpointer != nullptr && database->WalPages() >= backgroundCheckpointPages)
            checkpointer->Request();
        isCommittedSinceBackup = true;
    }
    for (Node* node : dirty) {
        node->second.isDirty = false;
        if (!node->second.isDeleted)
            continue;
        Map::node_type taken = values.extract(values.find(std::string_view(node->first)));
        if (spareNodes.size() < kSpareNodes)
            spareNodes.push_back(std::move(taken));
    }
    dirty.clear();
    isDeleteAllPending = false;
    isLastCommitFailed = false;
    isFailureReported = false;
    ++stats.committedTransactions;
    return Status::Ok();
}

void Prefs::ReportFailure(const std::string& error)
{
    ++stats.failedCommits;
    isLastCommitFailed = true;
    if (isFailureReported)
        return;
    isFailureReported = true;
    PrintLine("could not save " + std::to_string(dirty.size()) + (dirty.size() == 1 ? " change" : " changes")
        + (isDeleteAllPending ? " and a reset" : "") + " to " + database->File().string() + " (" + WriteError(error)
        + "); keeping them in memory and trying again");
}

std::string Prefs::WriteError(const std::string& error) const
{
    return dataDirectory.empty() ? error : DiskFullOr(dataDirectory, freeBytes, error);
}

Status Prefs::Backup()
{
    playSinceBackup = 0.0;
    if (database == nullptr)
        return Status::Ok();
    if (HasUnsavedChanges()) {
        Status saved = CommitDirty();
        if (!saved)
            return saved;
    }
    // Nothing new since the last snapshot: another copy would only push an older one out.
    if (!isCommittedSinceBackup)
        return Status::Ok();
    Result<std::filesystem::path> written = PrefsBackups(dataDirectory).Write(*database, backupsKept);
    if (!written) {
        const std::string error = WriteError(written.ErrorText());
        PrintLine(error);
        return Status::Error(error);
    }
    isCommittedSinceBackup = false;
    return Status::Ok();
}

void Prefs::BackupAtSceneChange()
{
    constexpr double kSceneBackupPlaySeconds = 60.0;
    if (playSinceBackup >= kSceneBackupPlaySeconds)
        (void)Backup();
}

void Prefs::BackupIfDue()
{
    if (backupPlaySeconds > 0.0 && playSinceBackup >= backupPlaySeconds)
        (void)Backup();
}

PrefsStats Prefs::Stats() const
{
    PrefsStats result = stats;
    if (checkpointer != nullptr)
        result.backgroundCheckpoints = checkpointer->CompletedCount();
    return result;
}

} // namespace engine
