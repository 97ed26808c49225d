#pragma once

namespace engine {

// The screen the game is drawn on: its size in pixels (the window's drawable size, or the off-screen frame's), its
// density and refresh rate, and the presentation settings the game asks for. The window runner honours the target
// frame rate and vertical sync; a headless run only records them.
class Screen final {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);
    // The display's refresh rate in Hz (60 when unknown or headless).
    static int RefreshRate();
    static void SetRefreshRate(int hz);

    // Frames presented per second; -1 (the default) presents at the display's refresh rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // 0 presents without waiting for the display; 1 or more waits for its vertical blank (the default is 1).
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Back to 1080 x 1920, 96 dpi, 60 Hz, target -1, vertical sync 1 (tests start here).
    static void Reset();
};

} // namespace engine
