#include "engine/prefs/Prefs.h"

#include "tests/engine/prefs/PrefsTestHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

using engine::Prefs;
using prefs_test::StderrCapture;
using prefs_test::StoredValue;
using prefs_test::TempDir;
using namespace std::chrono_literals;

// Makes every write to a regular file fail, as a full disk does, until destroyed. The kernel enforces the limit
// even for root, and a pipe (where StderrCapture sends stderr) is not a regular file.
class FullDisk final {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved;
        full.rlim_cur = 0;
        isActive = setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool IsActive() const { return isActive; }

private:
    rlimit saved {};
    void (*previousHandler)(int) = SIG_DFL;
    bool isActive = false;
};

TEST(PrefsCommitFailure, IsReportedOnceKeptDirtyAndRetried)
{
    TempDir dir;
    engine::PrefsOptions options;
    options.commitInterval = 0ms;
    engine::Result<std::unique_ptr<Prefs>> opened = Prefs::Open(dir.Path(), options);
    ASSERT_TRUE(opened) << opened.ErrorText();
    Prefs& prefs = *opened.Value();
    const std::filesystem::path file = dir / "prefs.sqlite3";
    prefs.SetInt("coins", 1);
    ASSERT_TRUE(prefs.Commit());

    const auto start = std::chrono::steady_clock::time_point {} + 1h;
    std::string printed;
    {
        StderrCapture capture;
        FullDisk full;
        ASSERT_TRUE(full.IsActive());
        prefs.SetInt("coins", 2);
        prefs.SetString("name", "Ada");
        const engine::Status first = prefs.Commit();
        EXPECT_FALSE(first);
        EXPECT_NE(first.ErrorText().find("could not save"), std::string::npos) << first.ErrorText();
        EXPECT_TRUE(prefs.LastCommitFailed());
        EXPECT_TRUE(prefs.HasUnsavedChanges());

        // Further failures, forced or on the cadence, stay quiet.
        EXPECT_FALSE(prefs.Commit());
        prefs.SetInt("gems", 3);
        prefs.CommitIfDue(start);
        prefs.CommitIfDue(start + 10ms);
        EXPECT_TRUE(prefs.LastCommitFailed());
        EXPECT_EQ(prefs.Stats().failedCommits, 4u);
        printed = capture.Stop();
    }
    EXPECT_EQ(prefs_test::CountLines(printed), 1) << printed;
    EXPECT_NE(printed.find("could not save 2 changes to " + file.string()), std::string::npos) << printed;
    // Memory stayed authoritative, and the file kept its last good state.
    EXPECT_EQ(prefs.GetInt("coins"), 2);
    EXPECT_EQ(StoredValue(file, "coins"), "1");
    EXPECT_EQ(StoredValue(file, "name"), std::nullopt);

    // Space again: the next frame's commit saves everything that failed.
    prefs.CommitIfDue(start + 20ms);
    EXPECT_FALSE(prefs.LastCommitFailed());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(StoredValue(file, "coins"), "2");
    EXPECT_EQ(StoredValue(file, "name"), "Ada");
    EXPECT_EQ(StoredValue(file, "gems"), "3");

    // A new failure after a success is news again.
    {
        StderrCapture capture;
        FullDisk full;
        prefs.SetInt("coins", 4);
        EXPECT_FALSE(prefs.Commit());
        printed = capture.Stop();
    }
    EXPECT_EQ(prefs_test::CountLines(printed), 1) << printed;
    EXPECT_TRUE(prefs.Commit());
    opened.Value().reset();
    engine::Result<std::unique_ptr<Prefs>> reopened = Prefs::Open(dir.Path());
    ASSERT_TRUE(reopened) << reopened.ErrorText();
    EXPECT_EQ(reopened.Value()->GetInt("coins"), 4);
    EXPECT_EQ(reopened.Value()->OpenReport().outcome, engine::PrefsOpenOutcome::OpenedExisting);
}

TEST(PrefsCommitFailure, OnAFullDiskTheLineSaysSoAndNamesTheDataDirectory)
{
    TempDir dir;
    engine::PrefsOptions options;
    options.commitInterval = 0ms;
    // The file size limit fails the writes; the probe says the disk has no room left, as a full one would.
    options.freeBytes = [](const std::filesystem::path&) { return uintmax_t { 0 }; };
    {
        engine::Result<std::unique_ptr<Prefs>> opened = Prefs::Open(dir.Path(), options);
        ASSERT_TRUE(opened) << opened.ErrorText();
        Prefs& prefs = *opened.Value();
        prefs.SetInt("coins", 1);
        ASSERT_TRUE(prefs.Commit());
        std::string printed;
        {
            StderrCapture capture;
            FullDisk full;
            ASSERT_TRUE(full.IsActive());
            prefs.SetInt("coins", 2);
            EXPECT_FALSE(prefs.Commit());
            printed = capture.Stop();
        }
        EXPECT_EQ(prefs_test::CountLines(printed), 1) << printed;
        EXPECT_NE(printed.find("could not save 1 change to " + (dir / "prefs.sqlite3").string()
                      + " (the disk holding " + dir.Path().string() + " is full ("),
            std::string::npos)
            << printed;
        EXPECT_NE(printed.find("keeping them in memory"), std::string::npos) << printed;
    }
    // Starting again with an existing save on the full disk: the one line says what to free, whatever SQLite says.
    StderrCapture capture;
    FullDisk full;
    engine::Result<std::unique_ptr<Prefs>> reopened = Prefs::Open(dir.Path(), options);
    const std::string printed = capture.Stop();
    if (!reopened) {
        EXPECT_NE(reopened.ErrorText().find("the disk holding " + dir.Path().string() + " is full"), std::string::npos)
            << reopened.ErrorText();
    } else {
        EXPECT_NE(printed.find("the disk holding " + dir.Path().string() + " is full"), std::string::npos) << printed;
    }
}

} // namespace
