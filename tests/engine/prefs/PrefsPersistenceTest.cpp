/*
 * Runs the preference store against real SQLite files in temporary directories and checks what
 * ends up on disk. Most tests close a store by destroying its unique_ptr and then open the same
 * directory again, because a directory admits one open store at a time. Others look at the file
 * beside the running store, either through StoredValue, which sees committed data, or through
 * ValueInMainFile, which sees only what a checkpoint has moved. Commit times are passed in as
 * invented clock points, so only the test of the background worker waits in real time.
 */
#include "engine/prefs/Prefs.h"

#include "tests/engine/prefs/PrefsTestHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <thread>

namespace {

using engine::Prefs;
using engine::PrefsOpenOutcome;
using engine::PrefsOptions;
using prefs_test::StoredValue;
using prefs_test::TempDir;
using namespace std::chrono_literals;

// Uses EXPECT because gtest's ASSERT macros return void and cannot stand in a function with a
// result. A failed open is recorded and gives nullptr, so a caller that must stop there asserts on
// the pointer itself.
std::unique_ptr<Prefs> OpenOrFail(const std::filesystem::path& dir, const PrefsOptions& options = {})
{
    engine::Result<std::unique_ptr<Prefs>> opened = Prefs::Open(dir, options);
    EXPECT_TRUE(opened) << opened.ErrorText();
    return opened ? std::move(opened.Value()) : nullptr;
}

// The file without its WAL: what a checkpoint has already folded in.
std::optional<std::string> ValueInMainFile(const TempDir& dir, const char* key)
{
    // SQLite finds a WAL by the database's own name plus "-wal". Under this other name the copy
    // has none beside it, so rows still waiting in the store's WAL do not show.
    const std::filesystem::path copy = dir / "main-only.sqlite3";
    std::filesystem::copy_file(dir / "prefs.sqlite3", copy, std::filesystem::copy_options::overwrite_existing);
    std::optional<std::string> value = StoredValue(copy, key);
    std::filesystem::remove(copy);
    return value;
}

TEST(PrefsFile, ValuesSurviveAReopenExactly)
{
    TempDir dir;
    // Holds 5000 plain bytes, a two-byte and a three-byte UTF-8 character, then a NUL with text
    // after it. The explicit length 4 keeps that tail: without it the string would end at the NUL,
    // and the test would not notice a save that cuts there.
    const std::string longText = std::string(5000, 'x') + "\xC3\xA9\xE2\x82\xAC" + std::string("\0end", 4);
    // Pasted into SQL text, this key would end the literal early; reading 7 back under it shows it
    // is handled as data.
    const std::string keyWithQuote = "it's \"quoted\"; DROP TABLE prefs; --";
    {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::CreatedNew);
        prefs->SetInt("min", std::numeric_limits<int32_t>::min());
        prefs->SetInt("max", std::numeric_limits<int32_t>::max());
        prefs->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        prefs->SetFloat("third", 1.0f / 3.0f);
        prefs->SetFloat("negative zero", -0.0f);
        prefs->SetFloat("infinity", std::numeric_limits<float>::infinity());
        prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->SetString("long", longText);
        prefs->SetString("empty", "");
        prefs->SetInt(keyWithQuote, 7);
        prefs->SetInt("deleted", 1);
        ASSERT_TRUE(prefs->Commit());
        // The key is already in the file from the commit above, so the next commit has to remove a
        // row, not merely forget a pending write.
        prefs->DeleteKey("deleted");
        ASSERT_TRUE(prefs->Commit());
    }
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->OpenReport().outcome, PrefsOpenOutcome::OpenedExisting);
    EXPECT_EQ(prefs->GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(prefs->GetInt("max"), 2147483647);
    EXPECT_EQ(prefs->GetFloat("tiny"), 1.40129846e-45f);
    EXPECT_EQ(prefs->GetFloat("third"), 0.333333343f);
    // Negative zero compares equal to zero, so the sign bit is tested. The positive default makes
    // a missing key fail too.
    EXPECT_TRUE(std::signbit(prefs->GetFloat("negative zero", 1.0f)));
    EXPECT_EQ(prefs->GetFloat("infinity"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_EQ(prefs->GetString("long"), longText);
    EXPECT_TRUE(prefs->HasKey("empty"));
    // The default differs from the stored value, which tells an empty string from an absent key.
    EXPECT_EQ(prefs->GetString("empty", "default"), "");
    EXPECT_EQ(prefs->GetInt(keyWithQuote), 7);
    EXPECT_FALSE(prefs->HasKey("deleted"));
    EXPECT_FALSE(prefs->HasUnsavedChanges());
}

// New keys are put in nodes laid by at the start and given back by deletes: past the spares there are, after keys
// deleted and written again, long keys and short ones, the store and the file hold exactly what was written.
TEST(PrefsFile, KeysWrittenForTheFirstTimeDeletedAndWrittenAgainAreSavedExactly)
{
    TempDir dir;
    std::map<std::string, int32_t> expected;
    {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        ASSERT_NE(prefs, nullptr);
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 50; ++i) {
                const std::string key = (i % 2 == 0 ? "k" : "a key longer than any spare's room, number ")
                    + std::to_string(i);
                // Over three rounds each key is deleted once. Key 0 is deleted before it was ever
                // written and ends as 200; key 2 is written, deleted in round 1 and written again
                // as 202; key 1 is deleted in the last round and stays absent.
                if ((i + round) % 3 == 0) {
                    prefs->DeleteKey(key);
                    expected.erase(key);
                } else {
                    prefs->SetInt(key, round * 100 + i);
                    expected[key] = round * 100 + i;
                }
            }
            ASSERT_TRUE(prefs->Commit());
        }
        std::map<std::string, int32_t> held;
        for (const auto& [key, value] : prefs->Snapshot())
            held[key] = std::get<int32_t>(value);
        EXPECT_EQ(held, expected);
    }
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    ASSERT_NE(prefs, nullptr);
    std::map<std::string, int32_t> reopened;
    for (const auto& [key, value] : prefs->Snapshot())
        reopened[key] = std::get<int32_t>(value);
    EXPECT_EQ(reopened, expected) << "no spare's key reaches the file, and no key written is missing";
}

TEST(PrefsFile, DeleteAllReachesTheFile)
{
    TempDir dir;
    {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        prefs->SetInt("a", 1);
        prefs->SetInt("b", 2);
        ASSERT_TRUE(prefs->Commit());
        prefs->DeleteAll();
        // Set after DeleteAll but before the commit, so one commit has to clear the old rows and
        // still keep this one.
        prefs->SetInt("c", 3);
        ASSERT_TRUE(prefs->Commit());
    }
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_EQ(prefs->GetInt("c"), 3);
}

TEST(PrefsFile, ClosingSavesWhatIsStillDirty)
{
    TempDir dir;
    {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        // No Commit follows: closing the store is all that can save this.
        prefs->SetString("name", "Ada");
    }
    EXPECT_EQ(OpenOrFail(dir.Path())->GetString("name"), "Ada");
}

TEST(PrefsFile, CommitsOnTheCadenceInOneTransaction)
{
    TempDir dir;
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
    const std::filesystem::path file = dir / "prefs.sqlite3";
    const auto start = std::chrono::steady_clock::time_point {} + 1h;

    // With nothing dirty a frame commits nothing and does not start the interval.
    prefs->CommitIfDue(start);
    EXPECT_EQ(prefs->Stats().committedTransactions, 0u);

    prefs->SetInt("first", 1);
    // Same instant as the idle call above. Had that call started the interval, this change would
    // have to wait.
    prefs->CommitIfDue(start);
    EXPECT_EQ(prefs->Stats().committedTransactions, 1u);
    EXPECT_EQ(StoredValue(file, "first"), "1");

    prefs->SetInt("coins", 10);
    prefs->SetInt("gems", 2);
    for (const auto frame : { 10ms, 50ms, 99ms }) {
        prefs->CommitIfDue(start + frame);
        EXPECT_EQ(prefs->Stats().committedTransactions, 1u) << "at +" << frame.count() << " ms";
        EXPECT_EQ(StoredValue(file, "coins"), std::nullopt) << "at +" << frame.count() << " ms";
    }
    // Overwrites a value that is still dirty. The commit due at exactly +100 ms writes 11, never
    // 10, together with gems, and raises the count by one.
    prefs->SetInt("coins", 11);
    prefs->CommitIfDue(start + 100ms);
    EXPECT_EQ(prefs->Stats().committedTransactions, 2u);
    EXPECT_EQ(StoredValue(file, "coins"), "11");
    EXPECT_EQ(StoredValue(file, "gems"), "2");
    EXPECT_FALSE(prefs->HasUnsavedChanges());

    // The interval runs from that commit; Commit() does not wait for it.
    prefs->SetInt("coins", 12);
    // Only 50 ms after the commit at +100 ms, so 12 stays in memory.
    prefs->CommitIfDue(start + 150ms);
    EXPECT_EQ(StoredValue(file, "coins"), "11");
    ASSERT_TRUE(prefs->Commit());
    EXPECT_EQ(prefs->Stats().committedTransactions, 3u);
    EXPECT_EQ(StoredValue(file, "coins"), "12");
}

TEST(PrefsFile, ZeroIntervalCommitsEveryFrameWithChanges)
{
    TempDir dir;
    PrefsOptions options;
    options.commitInterval = 0ms;
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path(), options);
    const auto start = std::chrono::steady_clock::time_point {} + 1h;
    for (int frame = 0; frame < 5; ++frame) {
        prefs->SetInt("frame", frame);
        prefs->CommitIfDue(start + frame * 10ms);
    }
    // Nothing is dirty by now, so the count stays at the five frames that changed something.
    prefs->CommitIfDue(start + 50ms);
    EXPECT_EQ(prefs->Stats().committedTransactions, 5u);
    EXPECT_EQ(StoredValue(dir / "prefs.sqlite3", "frame"), "4");
}

TEST(PrefsFile, OnlyCommitFoldsTheWalIntoTheFile)
{
    TempDir dir;
    PrefsOptions options;
    options.commitInterval = 0ms;
    options.backgroundCheckpointPages = 1000000; // Keep the worker out of this test.
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path(), options);
    prefs->SetInt("coins", 5);
    prefs->CommitIfDue(std::chrono::steady_clock::time_point {} + 1h);
    EXPECT_EQ(StoredValue(dir / "prefs.sqlite3", "coins"), "5");
    // The same key is looked up both ways: 5 with the WAL, absent without it, so the commit lives
    // in the WAL alone.
    EXPECT_EQ(ValueInMainFile(dir, "coins"), std::nullopt) << "a checkpoint ran inside CommitIfDue";

    ASSERT_TRUE(prefs->Commit());
    EXPECT_EQ(ValueInMainFile(dir, "coins"), "5");
}

TEST(PrefsFile, ALongWalIsFoldedInByTheWorkerConnection)
{
    TempDir dir;
    PrefsOptions options;
    options.commitInterval = 0ms;
    options.backgroundCheckpointPages = 1;
    std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path(), options);
    prefs->SetInt("coins", 5);
    // Commit() would fold the WAL in by itself and hide whether the worker did.
    prefs->CommitIfDue(std::chrono::steady_clock::time_point {} + 1h);
    // A real thread: wait for it, within bounds.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (prefs->Stats().backgroundCheckpoints == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // The loop also ends at the deadline, so this tells a finished checkpoint from a timeout
    // before the file is read.
    ASSERT_GE(prefs->Stats().backgroundCheckpoints, 1u);
    EXPECT_EQ(ValueInMainFile(dir, "coins"), "5");
}

TEST(PrefsFile, ASecondOpenOfTheSameDirectoryFailsClearly)
{
    TempDir dir;
    std::unique_ptr<Prefs> first = OpenOrFail(dir.Path());
    first->SetInt("coins", 5);

    engine::Result<std::unique_ptr<Prefs>> second = Prefs::Open(dir.Path());
    ASSERT_FALSE(second);
    EXPECT_NE(second.ErrorText().find("another copy of the game is already using " + dir.Path().string()),
        std::string::npos)
        << second.ErrorText();
    EXPECT_EQ(first->GetInt("coins"), 5) << "the failed open disturbed the running store";

    // Closing saves coins and releases the directory; the next open would fail without it.
    first.reset();
    std::unique_ptr<Prefs> again = OpenOrFail(dir.Path());
    EXPECT_EQ(again->GetInt("coins"), 5);
}

TEST(PrefsFile, EachStartWritesABackupAndKeepsTheThreeNewest)
{
    TempDir dir;
    std::vector<std::filesystem::path> written;
    for (int start = 1; start <= 5; ++start) {
        std::unique_ptr<Prefs> prefs = OpenOrFail(dir.Path());
        ASSERT_NE(prefs, nullptr);
        ASSERT_FALSE(prefs->OpenReport().backupWritten.empty());
        written.push_back(prefs->OpenReport().backupWritten);
        prefs->SetInt("start", start);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "backups"))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order. Sorting by name must give the order of writing, since
    // names[0] to names[2] are matched with the third to fifth starts.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(names[i], written[i + 2].filename().string());
        EXPECT_EQ(names[i].rfind("prefs-", 0), 0u) << names[i];
    }
    // A snapshot holds the store as the start found it: the fifth start saw what the fourth wrote.
    EXPECT_EQ(StoredValue(written[4], "start"), "4");
    EXPECT_EQ(StoredValue(written[2], "start"), "2");
}

} // namespace
