#pragma once

#include "engine/app/AppRunOptions.h"
#include "engine/core/Result.h"

namespace engine {

class World;

// Runs a world the way the game is played: in a window, on real time, or headless, on simulated time.
//
// In the window the world steps 0.01 s at a time for as much real time as has passed (at most a quarter of a second
// at once, so a stall is not chased), frames are shown at the target frame rate (the display's refresh rate unless
// the game sets one) with or without vertical sync as the game asks, keys, mouse and fingers go to the input system,
// losing focus or being minimised pauses the world (World::SetPaused) until the window is back, and closing it
// quits the world (World::Quit) and returns. Headless, the world steps for the given simulated seconds and the
// frame asked for is drawn off screen and written as a PNG.
//
// The world should hold its first scene before Run; Run sets the Screen size to the window's or the frame's.
class AppRunner final {
public:
    // Whether a window could be shown: a display server is named in the environment (or SDL is told which video
    // driver to use).
    static bool HasDisplay();
    static AppRunResult Run(World& world, const AppRunOptions& options);
    static AppRunResult RunHeadless(World& world, const AppRunOptions& options);
    // Falls back to headless when the window cannot open and the mode is Auto.
    static AppRunResult RunWindow(World& world, const AppRunOptions& options);
    // Draws the world off screen at the current Screen size and writes it; directories on the way are made.
    static Status WriteScreenshot(World& world, const std::string& path);
};

} // namespace engine
