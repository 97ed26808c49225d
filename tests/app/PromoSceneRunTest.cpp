/*
 * Runs the game binary on one named scene through the shell, then judges the run by its exit
 * status and its captured output.
 */
#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The promotional scenes open by name only: a headless run of PromoSnake stays in it and ends cleanly.
TEST(PromoSceneRun, PromoSnakeRunsHeadlessByNameAndOpensNoRestaurant)
{
    const fs::path game = fs::path(TIDYTABLES_BINARY_DIR) / "tidytables";
    // The process id keeps test processes running at the same time apart, and the removal below
    // clears what an earlier process with the same id left.
    const fs::path dir = fs::temp_directory_path() / ("tidytables-promo-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / "run.log";
    const std::string command = "'" + game.string() + "' --headless --scene PromoSnake --seconds 30 --data-dir '"
        + dir.string() + "' >'" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("scene 'PromoSnake'"), std::string::npos) << "still in the promotional scene:\n" << output;
    // The log holds stderr too, so the word may not appear in any message of the run.
    EXPECT_EQ(output.find("Restaurant"), std::string::npos) << output;
    fs::remove_all(dir);
}

} // namespace
