#include "engine/prefs/Prefs.h"

#include "tests/engine/prefs/PrefsTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Prefs;
using engine::PrefsOpenOutcome;
using prefs_test::ReadFile;
using prefs_test::StderrCapture;
using prefs_test::TempDir;
using prefs_test::WriteFile;

constexpr const char* kGarbage = "These bytes were never an SQLite database; a careless tool wrote over the save.";

std::unique_ptr<Prefs> OpenOrFail(const std::filesystem::path& dir)
{
    engine::Result<std::unique_ptr<Prefs>> opened = Prefs::Open(dir);
    EXPECT_TRUE(opened) << opened.ErrorText();
    return opened ? std::move(opened.Value()) : nullptr;
}

// Three starts, each writing a snapshot of what the previous one left: the snapshots hold no coins, 1 and 2,
// and the store itself holds 3. Filler keys spread the table over many pages.
std::vector<std::filesystem::path> PlayThreeSessions(const TempDir& dir)
{
    std::vector<std::filesystem::path> backups;
    for (int session = 1; session <= 3; ++session) {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        backups.push_back(prefs->OpenReport().backupWritten);
        prefs->SetInt("coins", session);
        for (int i = 0; i < 300; ++i)
            prefs->SetString("filler_" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    }
    return backups;
}

struct DamageCase {
    const char* name;
    std::function<void(const TempDir&, const std::vector<std::filesystem::path>& backups)> damage;
    PrefsOpenOutcome outcome;
    std::optional<int> coins;  // Nothing: the key is absent.
    int restoredBackup;        // Index into the sessions' backups; -1 for none.
};

void OverwritePages(const std::filesystem::path& file)
{
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    for (size_t i = 4096; i < 3 * 4096; ++i)
        bytes[i] = static_cast<char>(0xAB);
    WriteFile(file, bytes);
}

void ReplaceWithForeignTable(const std::filesystem::path& file)
{
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const char* sql = "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2);";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

void ReplaceWithOtherProgramsDatabase(const std::filesystem::path& file)
{
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('x');", nullptr, nullptr,
                  nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

// Pages past the last one in use, counted in the header as a tool that grew the file would leave them: SQLite's
// check lists every one of them on a line of its own.
void AddUnusedPages(const std::filesystem::path& file, int pages)
{
    std::string bytes = ReadFile(file);
    ASSERT_EQ(bytes.size() % 4096, 0u);
    const uint32_t count = static_cast<uint32_t>(bytes.size() / 4096) + static_cast<uint32_t>(pages);
    bytes.append(static_cast<size_t>(pages) * 4096, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[28 + static_cast<size_t>(i)] = static_cast<char>((count >> (24 - 8 * i)) & 0xff);
    WriteFile(file, bytes);
}

TEST(PrefsRecovery, ADamagedFileIsSetAsideAndTheNewestGoodBackupRestored)
{
    const DamageCase cases[] = {
        { "an empty file, as a power loss or a full disk leaves it",
            [](const TempDir& dir, const auto&) { WriteFile(dir / "prefs.sqlite3", ""); },
            PrefsOpenOutcome::RestoredFromBackup, 2, 2 },
        { "another program's database",
            [](const TempDir& dir, const auto&) { ReplaceWithOtherProgramsDatabase(dir / "prefs.sqlite3"); },
            PrefsOpenOutcome::RestoredFromBackup, 2, 2 },
        { "pages that are never used",
            [](const TempDir& dir, const auto&) { AddUnusedPages(dir / "prefs.sqlite3", 22); },
            PrefsOpenOutcome::RestoredFromBackup, 2, 2 },
        { "not a database",
            [](const TempDir& dir, const auto&) { WriteFile(dir / "prefs.sqlite3", kGarbage); },
            PrefsOpenOutcome::RestoredFromBackup, 2, 2 },
        { "damaged pages", [](const TempDir& dir, const auto&) { OverwritePages(dir / "prefs.sqlite3"); },
            PrefsOpenOutcome::RestoredFromBackup, 2, 2 },
        { "a table we did not make",
            [](const TempDir& dir, const auto&) { ReplaceWithForeignTable(dir / "prefs.sqlite3"); },
            PrefsOpenOutcome::RestoredFromBackup, 2, 2 },
        { "the newest backup is damaged too",
            [](const TempDir& dir, const auto& backups) {
                WriteFile(dir / "prefs.sqlite3", kGarbage);
                WriteFile(backups[2], kGarbage);
            },
            PrefsOpenOutcome::RestoredFromBackup, 1, 1 },
        { "no backups",
            [](const TempDir& dir, const auto&) {
                WriteFile(dir / "prefs.sqlite3", kGarbage);
                std::filesystem::remove_all(dir / "backups");
            },
            PrefsOpenOutcome::StartedEmpty, std::nullopt, -1 },
        { "every backup damaged",
            [](const TempDir& dir, const auto& backups) {
                WriteFile(dir / "prefs.sqlite3", kGarbage);
                for (const auto& backup : backups)
                    WriteFile(backup, kGarbage);
            },
            PrefsOpenOutcome::StartedEmpty, std::nullopt, -1 },
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::vector<std::filesystem::path> backups = PlayThreeSessions(dir);
        c.damage(dir, backups);
        // A WAL left next to the damaged file must go with it, not be applied to what replaces it.
        WriteFile(dir / "prefs.sqlite3-wal", "stale wal");
        const std::string damagedBytes = ReadFile(dir / "prefs.sqlite3");

        StderrCapture capture;
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        const std::string printed = capture.Stop();
        ASSERT_NE(prefs, nullptr);

        const engine::PrefsOpenReport& report = prefs->OpenReport();
        EXPECT_EQ(report.outcome, c.outcome);
        EXPECT_EQ(prefs->HasKey("coins"), c.coins.has_value());
        if (c.coins.has_value()) {
            EXPECT_EQ(prefs->GetInt("coins"), *c.coins);
        }
        EXPECT_EQ(report.restoredBackup, c.restoredBackup < 0 ? std::filesystem::path() : backups[c.restoredBackup]);
        EXPECT_FALSE(report.damage.empty());

        // Nothing was overwritten: the damaged file and its WAL sit under the reported name, byte for byte.
        ASSERT_FALSE(report.setAsidePath.empty());
        EXPECT_EQ(report.setAsidePath.parent_path(), dir.Path());
        EXPECT_EQ(report.setAsidePath.filename().string().rfind("prefs-damaged-", 0), 0u);
        EXPECT_EQ(ReadFile(report.setAsidePath), damagedBytes);
        std::filesystem::path asideWal = report.setAsidePath;
        asideWal += "-wal";
        EXPECT_EQ(ReadFile(asideWal), "stale wal");

        EXPECT_EQ(prefs_test::CountLines(printed), 1) << printed;
        EXPECT_NE(printed.find(report.setAsidePath.string()), std::string::npos) << printed;

        // The store works and stays sound from here on.
        prefs->SetInt("coins", 40);
        prefs.reset();
        std::unique_ptr<Prefs> reopened = OpenOrFail(dir.Path());
        EXPECT_EQ(reopened->OpenReport().outcome, PrefsOpenOutcome::OpenedExisting);
        EXPECT_EQ(reopened->GetInt("coins"), 40);
    }
}

TEST(PrefsRecovery, AnIntegrityFailureIsReportedInOneLine)
{
    TempDir dir;
    PlayThreeSessions(dir);
    AddUnusedPages(dir / "prefs.sqlite3", 22);
    StderrCapture capture;
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    const std::string printed = capture.Stop();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->OpenReport().damage, "integrity check failed: Page 13 is never used (and 21 more problems)")
        << "(the sessions' store is 12 pages)";
    EXPECT_EQ(prefs_test::CountLines(printed), 1) << printed;
}

TEST(PrefsRecovery, AWalOfAnotherDatabaseIsNotTakenForTheSave)
{
    TempDir dir;
    PlayThreeSessions(dir);
    // Another database in WAL mode whose WAL is copied next to the save while it is open, as a careless sync tool
    // or a restore of the wrong files would.
    const std::filesystem::path other = dir / "other.sqlite3";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                  "PRAGMA journal_mode=WAL; CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('x');", nullptr,
                  nullptr, nullptr),
        SQLITE_OK);
    std::filesystem::copy_file(std::filesystem::path(other) += "-wal", dir / "prefs.sqlite3-wal");
    sqlite3_close(db);
    const std::string foreignWal = ReadFile(dir / "prefs.sqlite3-wal");

    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    ASSERT_NE(prefs, nullptr);
    const engine::PrefsOpenReport& report = prefs->OpenReport();
    EXPECT_EQ(report.outcome, PrefsOpenOutcome::RestoredFromBackup) << report.damage;
    EXPECT_EQ(prefs->GetInt("coins"), 2);
    // The save file itself was sound: it is set aside with the WAL, both as found, for a person to sort out.
    ASSERT_FALSE(report.setAsidePath.empty());
    EXPECT_EQ(ReadFile(std::filesystem::path(report.setAsidePath) += "-wal"), foreignWal);
    EXPECT_EQ(prefs_test::StoredValue(report.setAsidePath, "coins"), std::nullopt)
        << "read through the foreign WAL, the file shows the other database";
}

TEST(PrefsRecovery, ADeletedSaveStartsANewOneWithoutRestoringABackup)
{
    TempDir dir;
    PlayThreeSessions(dir);
    std::filesystem::remove(dir / "prefs.sqlite3");
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::CreatedNew);
    EXPECT_FALSE(prefs->HasKey("coins"));
}

TEST(PrefsRecovery, AnEmptyFileBeforeAnySaveStartsANewStore)
{
    // A first start killed while SQLite created the file: no backup exists yet, so nothing was lost.
    TempDir dir;
    WriteFile(dir / "prefs.sqlite3", "");
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::OpenedExisting);
    EXPECT_TRUE(prefs->OpenReport().setAsidePath.empty());
    prefs->SetInt("coins", 1);
    prefs.reset();
    EXPECT_EQ(OpenOrFail(dir.Path())->GetInt("coins"), 1);
}

// The names of the files in `folder` that start with `prefix`, sorted.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PrefsRecovery, TheBackupFromBeforeADamageOutlivesTheStartsAfterIt)
{
    TempDir dir;
    const std::vector<std::filesystem::path> backups = PlayThreeSessions(dir);
    WriteFile(dir / "prefs.sqlite3", kGarbage);
    {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        ASSERT_EQ(prefs->OpenReport().restoredBackup, backups[2]);
        // The restored save is then lost in a way no check can see: the player's coins are gone.
        prefs->DeleteAll();
    }
    for (int start = 0; start < 5; ++start)
        OpenOrFail(dir.Path());
    // Three newest snapshots of the emptied store, and the one that held the save before the damage.
    const std::vector<std::string> kept = NamesStartingWith(dir / "backups", "prefs-");
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0], backups[2].filename().string());
    EXPECT_EQ(prefs_test::StoredValue(backups[2], "coins"), "2");
}

TEST(PrefsRecovery, OnlyTheNewestDamagedFilesAreKept)
{
    TempDir dir;
    PlayThreeSessions(dir);
    std::vector<std::filesystem::path> setAside;
    for (int start = 0; start < 5; ++start) {
        WriteFile(dir / "prefs.sqlite3", kGarbage);
        WriteFile(dir / "prefs.sqlite3-wal", "stale wal");
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        ASSERT_NE(prefs, nullptr);
        setAside.push_back(prefs->OpenReport().setAsidePath);
        EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::RestoredFromBackup);
    }
    std::vector<std::string> expected;
    for (size_t i = 2; i < 5; ++i) {
        expected.push_back(setAside[i].filename().string());
        expected.push_back(setAside[i].filename().string() + "-wal");
    }
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> found = NamesStartingWith(dir.Path(), "prefs-damaged-");
    // A shared memory index goes with its file when SQLite made one; it says nothing of the count.
    std::erase_if(found, [](const std::string& name) { return name.ends_with("-shm"); });
    EXPECT_EQ(found, expected);
}

TEST(PrefsRecovery, ARestoreCutShortByAKillIsFinishedAtTheNextStart)
{
    TempDir dir;
    const std::vector<std::filesystem::path> backups = PlayThreeSessions(dir);
    // Killed after the damaged file moved aside and before the staged backup took its place.
    std::filesystem::rename(dir / "prefs.sqlite3", dir / "prefs-damaged-earlier.sqlite3");
    std::filesystem::copy_file(backups[2], dir / "prefs.sqlite3.restoring");

    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::RestoredFromBackup);
    EXPECT_EQ(prefs->GetInt("coins"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3.restoring"));
}

TEST(PrefsRecovery, AStagedCopyCutShortIsDroppedWhileTheStoreIsInPlace)
{
    TempDir dir;
    PlayThreeSessions(dir);
    WriteFile(dir / "prefs.sqlite3.restoring", "half a cop");

    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::OpenedExisting);
    EXPECT_EQ(prefs->GetInt("coins"), 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3.restoring"));
}

TEST(PrefsRecovery, AFileThatCannotBeReadForAnotherReasonIsLeftAlone)
{
    TempDir dir;
    // A folder where the file should be: SQLite cannot open it, but nothing says its content is damaged.
    std::filesystem::create_directories(dir / "prefs.sqlite3");
    WriteFile(dir / "prefs.sqlite3" / "keep.txt", "mine");

    engine::Result<std::unique_ptr<Prefs>> opened = Prefs::Open(dir.Path());
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.ErrorText().find("cannot open " + (dir / "prefs.sqlite3").string()), std::string::npos)
        << opened.ErrorText();
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite3" / "keep.txt"), "mine");
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

TEST(PrefsRecovery, UnreadableRowsAreSkippedAndTheRestLoads)
{
    TempDir dir;
    {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        prefs->SetInt("coins", 9);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                  "INSERT INTO prefs VALUES ('unknown kind', 9, 1);"
                  "INSERT INTO prefs VALUES ('int holding text', 0, 'abc');"
                  "INSERT INTO prefs VALUES ('int too wide', 0, 4294967296);",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    StderrCapture capture;
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    const std::string printed = capture.Stop();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::OpenedExisting);
    EXPECT_EQ(prefs->OpenReport().unreadableRows, 3);
    EXPECT_EQ(prefs->GetInt("coins"), 9);
    EXPECT_FALSE(prefs->HasKey("unknown kind"));
    EXPECT_EQ(prefs->GetInt("int holding text", -1), -1);
    EXPECT_EQ(prefs->GetInt("int too wide", -1), -1);
    EXPECT_EQ(prefs_test::CountLines(printed), 1) << printed;

    // Writing such a key replaces the unreadable row.
    prefs->SetInt("int too wide", 5);
    prefs.reset();
    EXPECT_EQ(OpenOrFail(dir.Path())->GetInt("int too wide"), 5);
}

TEST(PrefsRecovery, AnOpenThatSkipsRowsKeepsTheFileAsItWasAndTheBackupFromBefore)
{
    TempDir dir;
    {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        prefs->SetInt("coins", 7);
        prefs->SetInt("level", 3);
    }
    const std::filesystem::path before = OpenOrFail(dir.Path())->OpenReport().backupWritten;
    ASSERT_EQ(prefs_test::StoredValue(before, "level"), "3");
    // A newer build wrote the level as a kind this one does not know.
    ASSERT_EQ(prefs_test::QueryFile(dir / "prefs.sqlite3", "UPDATE prefs SET kind = 9 WHERE name = 'level'"),
        std::nullopt);

    std::filesystem::path copy;
    {
        StderrCapture capture;
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        const std::string printed = capture.Stop();
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::OpenedExisting);
        EXPECT_EQ(prefs->OpenReport().unreadableKeys, std::vector<std::string> { "level" });
        copy = prefs->OpenReport().setAsidePath;
        EXPECT_EQ(prefs_test::CountLines(printed), 1) << printed;
        EXPECT_NE(printed.find("skipped 1 unreadable values in " + (dir / "prefs.sqlite3").string() + " (\"level\")"),
            std::string::npos)
            << printed;
        EXPECT_NE(printed.find("kept the file as it was in " + copy.string() + " and the backup from before it"),
            std::string::npos)
            << printed;
        // The game reads the level as absent and writes its default over it.
        EXPECT_FALSE(prefs->HasKey("level"));
        prefs->SetInt("level", 1);
    }
    ASSERT_TRUE(copy.filename().string().starts_with("prefs-damaged-")) << copy;
    EXPECT_EQ(prefs_test::QueryFile(copy, "SELECT kind FROM prefs WHERE name = 'level'"), "9");

    // Starts later, the level from before the skip is still in a backup.
    for (int start = 0; start < 5; ++start)
        OpenOrFail(dir.Path())->SetInt("coins", 10 + start);
    EXPECT_TRUE(std::filesystem::exists(before));
    EXPECT_EQ(prefs_test::StoredValue(before, "level"), "3");
    EXPECT_TRUE(std::filesystem::exists(copy));
}

TEST(PrefsRecovery, APlayingSessionIsBackedUpEveryTenMinutesOfPlayAndAtEachSceneChange)
{
    TempDir dir;
    engine::PrefsOptions options;
    options.backupPlaySeconds = 600.0;
    engine::Result<std::unique_ptr<Prefs>> opened = Prefs::Open(dir.Path(), options);
    ASSERT_TRUE(opened) << opened.ErrorText();
    Prefs& prefs = *opened.Value();
    const std::filesystem::path backups = dir / "backups";
    ASSERT_EQ(NamesStartingWith(backups, "prefs-").size(), 1u) << "the snapshot at open";

    prefs.SetInt("coins", 1);
    prefs.CountPlayTime(599.9);
    prefs.BackupIfDue();
    EXPECT_EQ(NamesStartingWith(backups, "prefs-").size(), 1u) << "not yet ten minutes";
    prefs.CountPlayTime(0.1);
    prefs.BackupIfDue();
    std::vector<std::string> names = NamesStartingWith(backups, "prefs-");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(prefs_test::StoredValue(backups / names.back(), "coins"), "1") << "what was dirty is in the snapshot";

    // A scene change takes one too, once a minute has passed since the last, and not of a store that has not
    // changed since.
    prefs.SetInt("coins", 2);
    prefs.CountPlayTime(59.0);
    prefs.BackupAtSceneChange();
    EXPECT_EQ(NamesStartingWith(backups, "prefs-").size(), 2u) << "the loader's and the restaurant's at a start";
    prefs.CountPlayTime(1.0);
    ASSERT_TRUE(prefs.Commit());
    prefs.BackupAtSceneChange();
    names = NamesStartingWith(backups, "prefs-");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(prefs_test::StoredValue(backups / names.back(), "coins"), "2");
    prefs.CountPlayTime(60.0);
    prefs.BackupAtSceneChange();
    EXPECT_EQ(NamesStartingWith(backups, "prefs-"), names) << "nothing changed since";

    // However long the session, the three newest are kept.
    for (int coins = 3; coins < 8; ++coins) {
        prefs.SetInt("coins", coins);
        prefs.CountPlayTime(600.0);
        prefs.BackupIfDue();
    }
    names = NamesStartingWith(backups, "prefs-");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(prefs_test::StoredValue(backups / names.back(), "coins"), "7");
    EXPECT_EQ(prefs_test::StoredValue(backups / names.front(), "coins"), "5");
}

} // namespace
