#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests are never heard: a window opened by a test (or by the game it starts) plays into SDL's silent driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return RUN_ALL_TESTS();
}
