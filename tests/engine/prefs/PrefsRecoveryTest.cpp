#include "engine/prefs/Prefs.h"

#include "tests/engine/prefs/PrefsTestHelpers.h"

#include <gtest/gtest.h>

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

TEST(PrefsRecovery, ADamagedFileIsSetAsideAndTheNewestGoodBackupRestored)
{
    const DamageCase cases[] = {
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

} // namespace
