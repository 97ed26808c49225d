// The real game binary, run headless in a child process and asked to stop by a signal, as a desktop session, a
// terminal or a service manager would.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(TIDYTABLES_BINARY_DIR) / "tidytables";

class TempDir final {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "tidytables-app-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    fs::path path;
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One saved value as another reader of the store sees it; nothing while the key is not committed.
std::optional<std::string> StoredValue(const fs::path& store, const char* key)
{
    std::optional<std::string> result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE name = ?1", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                result = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

enum class Display { None, Offscreen };

// The game in a child process, its output caught in files of the data directory's parent. Without a display it
// runs headless; with SDL's offscreen video driver it runs its window loop, drawing where nobody sees it.
class GameProcess final {
public:
    GameProcess(const fs::path& outputDir, std::vector<std::string> args, Display display = Display::None)
        : outPath(outputDir / "stdout.txt")
        , errPath(outputDir / "stderr.txt")
    {
        pid = fork();
        if (pid != 0)
            return;
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (display == Display::Offscreen) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            // In the sanitizer build: the video driver's own modules, unloaded at exit, leave allocations the leak
            // checker cannot name and would turn into exit code 1; the game's leaks show in the headless runs.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv;
        std::string program = kGame.string();
        argv.push_back(program.data());
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ~GameProcess()
    {
        if (pid > 0 && !status) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool IsStarted() const { return pid > 0; }
    void Signal(int signal) const { kill(pid, signal); }

    // The wait status once the process has ended, waiting at most `limit` of real time.
    std::optional<int> Wait(std::chrono::seconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!status && std::chrono::steady_clock::now() < until) {
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) == pid)
                status = raw;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status;
    }
    std::string Stdout() const { return ReadAll(outPath); }
    std::string Stderr() const { return ReadAll(errPath); }

private:
    fs::path outPath;
    fs::path errPath;
    pid_t pid = -1;
    std::optional<int> status;
};

// Polls, on real time, until `done` holds or the limit passes.
template <typename Predicate>
bool WaitFor(std::chrono::seconds limit, Predicate done)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

TEST(QuitSignal, AHeadlessRunStoppedBySignalCommitsItsSaveAndExitsCleanly)
{
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    struct Case {
        int signal;
        const char* name;
    };
    for (const Case c : { Case { SIGTERM, "SIGTERM" }, Case { SIGINT, "SIGINT" }, Case { SIGHUP, "SIGHUP" } }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path data = dir.path / "data";
        const fs::path store = data / "prefs.sqlite3";
        // Far longer than the test waits: only the signal ends this run.
        GameProcess game(
            dir.path, { "--headless", "--seconds", "1000000", "--seed", "7", "--data-dir", data.string() });
        ASSERT_TRUE(game.IsStarted());
        // The play clock's count reaches the store as the game runs, so the run is under way once it shows.
        ASSERT_TRUE(WaitFor(std::chrono::seconds(60), [&] { return StoredValue(store, "GPLYCNT").has_value(); }))
            << game.Stderr();
        EXPECT_FALSE(StoredValue(store, "GPT").has_value()) << "nothing paused the game yet";

        game.Signal(c.signal);
        const std::optional<int> status = game.Wait(std::chrono::seconds(60));
        ASSERT_TRUE(status.has_value()) << "the game did not end after the signal";
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << game.Stderr();
        EXPECT_EQ(game.Stderr(), "");
        EXPECT_NE(game.Stdout().find(std::string(c.name) + " asked the game to quit"), std::string::npos)
            << game.Stdout();

        // The quit paused the world (the loader saves the pause moment) and the final commit wrote it.
        EXPECT_TRUE(StoredValue(store, "GPT").has_value());
        EXPECT_EQ(StoredValue(store, "SessionNO"), "1");
        // Going away left the player a reminder, kept by the platform beside the save.
        const std::string schedule = ReadAll(data / "notifications.json");
        EXPECT_NE(schedule.find("\"id\": 1500"), std::string::npos) << schedule;
    }
}

TEST(QuitSignal, AWindowRunStoppedBySignalQuitsAsItsCloseButtonWould)
{
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    struct Case {
        int signal;
        const char* name;
    };
    for (const Case c : { Case { SIGHUP, "SIGHUP" }, Case { SIGTERM, "SIGTERM" } }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path data = dir.path / "data";
        const fs::path store = data / "prefs.sqlite3";
        GameProcess game(dir.path, { "--seed", "7", "--data-dir", data.string() }, Display::Offscreen);
        ASSERT_TRUE(game.IsStarted());
        ASSERT_TRUE(WaitFor(std::chrono::seconds(60), [&] { return StoredValue(store, "GPLYCNT").has_value(); }))
            << game.Stderr();

        game.Signal(c.signal);
        const std::optional<int> status = game.Wait(std::chrono::seconds(60));
        ASSERT_TRUE(status.has_value()) << "the game did not end after the signal";
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << game.Stderr();
        EXPECT_NE(game.Stdout().find(std::string(c.name) + " asked the game to quit"), std::string::npos)
            << game.Stdout();
        EXPECT_EQ(StoredValue(store, "SessionNO"), "1");
    }
}

TEST(QuitSignal, SignalsThatFollowTheFirstAreAbsorbedUntilTheQuitHasSaved)
{
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    TempDir dir;
    const fs::path data = dir.path / "data";
    const fs::path store = data / "prefs.sqlite3";
    GameProcess game(dir.path, { "--headless", "--seconds", "1000000", "--seed", "7", "--data-dir", data.string() });
    ASSERT_TRUE(game.IsStarted());
    ASSERT_TRUE(WaitFor(std::chrono::seconds(60), [&] { return StoredValue(store, "GPLYCNT").has_value(); }))
        << game.Stderr();

    // An impatient desktop: a second request at once, then one a second while the game quits and draws its last
    // frame.
    game.Signal(SIGTERM);
    game.Signal(SIGINT);
    const int more[] = { SIGTERM, SIGINT, SIGHUP };
    std::optional<int> status;
    for (int i = 0; i < 60 && !status; ++i) {
        game.Signal(more[i % 3]);
        status = game.Wait(std::chrono::seconds(1));
    }
    ASSERT_TRUE(status.has_value()) << "the game did not end after the signals";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << game.Stderr();
    // Both of the first two may be pending when the game next runs, and the lower-numbered one is delivered first.
    const std::string out = game.Stdout();
    EXPECT_TRUE(out.find("SIGTERM asked the game to quit") != std::string::npos
        || out.find("SIGINT asked the game to quit") != std::string::npos)
        << out;
    // Looked at before anything opens the store again, as a reader leaves a log of its own behind.
    EXPECT_FALSE(fs::exists(fs::path(store.string() + "-wal"))) << "the store was closed, its log folded in";
    EXPECT_TRUE(StoredValue(store, "GPT").has_value()) << "the quit's own commit reached the file";
}

// The game with a file size limit (as `ulimit -f` sets), its stderr through a pipe, which the limit does not touch.
struct LimitedRun final {
    std::optional<int> status;
    std::string stderrText;
};

LimitedRun RunWithFileSizeLimit(std::vector<std::string> args, rlim_t bytes)
{
    LimitedRun run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        rlimit limit { bytes, bytes };
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<char*> argv;
        std::string program = kGame.string();
        argv.push_back(program.data());
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        run.stderrText.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int raw = 0;
    if (waitpid(pid, &raw, 0) == pid)
        run.status = raw;
    return run;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(QuitSignal, AFileSizeLimitFailsTheSaveWithOneLineInsteadOfKillingTheGame)
{
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    TempDir dir;
    const fs::path data = dir.path / "data";
    const fs::path store = data / "prefs.sqlite3";
    {
        // A first session leaves a small save.
        GameProcess game(dir.path, { "--headless", "--seconds", "2", "--seed", "7", "--data-dir", data.string() });
        ASSERT_TRUE(game.IsStarted());
        const std::optional<int> status = game.Wait(std::chrono::seconds(60));
        ASSERT_TRUE(status.has_value() && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game.Stderr();
    }
    ASSERT_EQ(StoredValue(store, "SessionNO"), "1");

    // Room for SQLite's 32 KiB index beside the save and a few pages of its log, so the save opens and the log then
    // outgrows the limit while the game plays.
    const LimitedRun run
        = RunWithFileSizeLimit({ "--headless", "--seconds", "600", "--data-dir", data.string(), "--screenshot",
                                   (data / "last-frame.png").string() },
            33 * 1024);
    ASSERT_TRUE(run.status.has_value());
    ASSERT_TRUE(WIFEXITED(*run.status)) << "ended by signal " << (WIFSIGNALED(*run.status) ? WTERMSIG(*run.status) : 0)
                                        << "\n" << run.stderrText;
    // How far the store's log grows depends on how many commits the wall clock let the run make; a run whose writes
    // all fitted within the limit has nothing to say about a failed save.
    if (CountOf(run.stderrText, "could not save") == 0)
        GTEST_SKIP() << "the save never reached the file-size limit in this run:\n" << run.stderrText;
    EXPECT_EQ(WEXITSTATUS(*run.status), 1) << run.stderrText;
    EXPECT_EQ(CountOf(run.stderrText, "could not save"), 1u) << run.stderrText;
    EXPECT_NE(run.stderrText.find("keeping them in memory"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("the last save could not be written"), std::string::npos) << run.stderrText;
    // The last picture does not fit either, and says so instead of leaving half a file behind as written.
    EXPECT_NE(run.stderrText.find("cannot write " + (data / "last-frame.png").string()), std::string::npos)
        << run.stderrText;
    EXPECT_FALSE(fs::exists(data / "last-frame.png"));

    // The store holds what was committed before the limit was reached, and is sound.
    EXPECT_TRUE(StoredValue(store, "SessionNO").has_value());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

} // namespace
