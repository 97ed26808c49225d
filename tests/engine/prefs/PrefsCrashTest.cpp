#include "engine/prefs/Prefs.h"

#include "tests/engine/prefs/PrefsTestHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <memory>
#include <poll.h>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::Prefs;
using prefs_test::TempDir;
using namespace std::chrono_literals;

constexpr int32_t kSlots = 17;

std::string SlotKey(int32_t slot)
{
    return "slot_" + std::to_string(slot);
}

// The forked game: from `firstFrame` on, every frame writes a few keys and runs the per-frame commit on a zero
// interval; after each commit it reports the frame through the pipe. It runs until it is killed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dir, int reportFd, int32_t firstFrame)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::PrefsOptions options;
    options.commitInterval = 0ms;
    options.backgroundCheckpointPages = 32; // So that kills also land during background checkpoints.
    engine::Result<std::unique_ptr<Prefs>> opened = Prefs::Open(dir, options);
    if (!opened)
        _exit(2);
    Prefs& prefs = *opened.Value();
    auto now = std::chrono::steady_clock::time_point {} + 1h;
    uint64_t commits = prefs.Stats().committedTransactions;
    for (int32_t frame = firstFrame;; ++frame) {
        prefs.SetInt("frame", frame);
        prefs.SetInt(SlotKey(frame % kSlots), frame);
        prefs.SetString("text", "frame " + std::to_string(frame));
        prefs.SetFloat("half", static_cast<float>(frame) * 0.5f);
        now += 10ms;
        prefs.CommitIfDue(now);
        if (prefs.Stats().committedTransactions == commits)
            _exit(3);
        commits = prefs.Stats().committedTransactions;
        if (write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame))
            _exit(4);
    }
}

// Reads one report; false at end of pipe (the child is gone) or after 10 s of silence.
bool ReadReport(int fd, int32_t& frame)
{
    pollfd waiting { fd, POLLIN, 0 };
    if (poll(&waiting, 1, 10000) <= 0)
        return false;
    return read(fd, &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame);
}

TEST(PrefsCrash, AKilledGameKeepsEveryCommittedFrame)
{
    TempDir dir;
    const unsigned seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int32_t storedFrame = 0; // The last frame known to be in the store; frames start at 1.

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Now and then kill it while it is still opening (lock, check, backup), otherwise after a few hundred frames.
        const int reportsBeforeKill = std::uniform_int_distribution<int>(0, 3)(random) == 0
            ? 0
            : std::uniform_int_distribution<int>(1, 300)(random);
        const auto extraDelay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random));

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayUntilKilled(dir.Path(), fds[1], storedFrame + 1);
        }
        close(fds[1]);
        int32_t lastReported = 0;
        int32_t frame = 0;
        for (int reports = 0; reports < reportsBeforeKill && ReadReport(fds[0], frame); ++reports)
            lastReported = frame;
        // A real process: let it run on for a random moment, within bounds.
        std::this_thread::sleep_for(extraDelay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (ReadReport(fds[0], frame))
            lastReported = frame;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writing child ended by itself, status " << status;

        engine::Result<std::unique_ptr<Prefs>> reopened = Prefs::Open(dir.Path());
        ASSERT_TRUE(reopened) << reopened.ErrorText();
        const Prefs& prefs = *reopened.Value();
        EXPECT_TRUE(prefs.OpenReport().outcome == engine::PrefsOpenOutcome::OpenedExisting
            || prefs.OpenReport().outcome == engine::PrefsOpenOutcome::CreatedNew)
            << "the store was damaged: " << prefs.OpenReport().damage;

        // Every reported frame is there; at most the one frame committed but not yet reported is beyond it.
        const int32_t found = prefs.GetInt("frame", 0);
        const int32_t atLeast = std::max(storedFrame, lastReported);
        EXPECT_GE(found, atLeast) << "reported " << lastReported;
        EXPECT_LE(found, atLeast + 1) << "reported " << lastReported;

        // And the store is one whole frame: every key as that frame left it.
        if (found > 0) {
            EXPECT_EQ(prefs.GetString("text"), "frame " + std::to_string(found));
            EXPECT_EQ(prefs.GetFloat("half"), static_cast<float>(found) * 0.5f);
        }
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            int32_t expected = found - ((found - slot) % kSlots + kSlots) % kSlots;
            if (expected < 1) {
                EXPECT_FALSE(prefs.HasKey(SlotKey(slot))) << "slot " << slot;
            } else {
                EXPECT_EQ(prefs.GetInt(SlotKey(slot), -1), expected) << "slot " << slot;
            }
        }
        storedFrame = found;
    }
    // A snapshot the kill cut short does not outlive the next start.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "backups"))
        EXPECT_EQ(entry.path().extension(), ".sqlite3") << entry.path();
}

} // namespace
