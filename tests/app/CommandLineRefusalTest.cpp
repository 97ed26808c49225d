// The game binary refuses a command line it cannot carry out with one line, before it makes a data directory.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// exitCode starts at -1, a value no exit status can take, so a run that never started cannot pass
// for a clean one.
struct GameOutcome {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// The arguments become part of a shell command, so a caller quotes any path it puts in them. The
// result keeps exitCode -1 when no pipe could be opened or the command did not exit normally.
GameOutcome RunGame(const std::string& arguments)
{
    const fs::path game = fs::path(TIDYTABLES_BINARY_DIR) / "tidytables";
    // No display, so that the run would be headless if it started.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + game.string() + "' "
        + arguments + " 2>&1";
    GameOutcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 512> buffer {};
    // fgets takes at most 511 characters a turn and stops after a newline; appending the pieces
    // joins longer lines again. Reading to the end before pclose lets the game write everything it
    // has to say.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CommandLineRefusal, RefusesWithOneLineAndMakesNoSave)
{
    struct Case {
        const char* name;
        std::string arguments;
        std::string line;
    };
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tidytables-refusal-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path parent = pattern;
    // Only the parent exists at this point. The save directory is named but not made, so finding
    // it later means the game made it.
    const fs::path dataDir = parent / "save";
    const std::string dir = " --data-dir '" + dataDir.string() + "'";
    // Each line is the whole expected output with its newline, so one extra message fails the
    // case. The last case gives no --seconds: 61 is measured against the default of 60, which the
    // message shows.
    const Case cases[] = {
        { "unknown scene", "--headless --scene NoSuchRestaurant" + dir,
            "tidytables: no scene is named 'NoSuchRestaurant' in content/build.json\n" },
        { "screenshot after the end", "--headless --seconds 5 --at 7.5" + dir,
            "tidytables: --at 7.5 is past the end of the run (--seconds 5)\n" },
        { "screenshot after the default length", "--headless --at 61 --screenshot x.png" + dir,
            "tidytables: --at 61 is past the end of the run (--seconds 60)\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOutcome run = RunGame(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, c.line);
        EXPECT_FALSE(fs::exists(dataDir)) << "a refused command line made the data directory";
    }
    std::error_code ignored;
    fs::remove_all(parent, ignored);
}

TEST(CommandLineRefusal, AScreenshotAtTheRunsEndIsTaken)
{
    char pattern[] = "/tmp/tidytables-refusal-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path parent = pattern;
    const fs::path shot = parent / "end.png";
    // The bound is inclusive: --at 0.5 with --seconds 0.5 is accepted, while 7.5 against 5 is
    // refused above.
    GameOutcome run = RunGame("--headless --seconds 0.5 --at 0.5 --screenshot '" + shot.string() + "' --data-dir '"
        + (parent / "save").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 0.5 simulated seconds headless"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(shot)) << run.output;

    // Without --screenshot a headless run draws no picture at all.
    const fs::path plain = parent / "plain";
    run = RunGame("--headless --seconds 0.5 --data-dir '" + plain.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The iterator throws if the directory is absent, so this loop also needs the run to have made
    // its data directory.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(plain))
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();
    std::error_code ignored;
    fs::remove_all(parent, ignored);
}

} // namespace
