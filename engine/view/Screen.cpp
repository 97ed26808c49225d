/*
 * Keeps the screen's size, density and presentation settings in one record shared by the whole
 * process; the setters bring out-of-range values back into range before storing them.
 */
#include "engine/view/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 96.0f;
    int refreshRate = 60;
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

ScreenState& State()
{
    // Made on first use, so it is ready even for static initialisers in other source files.
    static ScreenState state;
    return state;
}
} // namespace

int Screen::Width()
{
    return State().width;
}

int Screen::Height()
{
    return State().height;
}

void Screen::SetSize(int width, int height)
{
    // At least one pixel each way, since TopDownView divides by a scale taken from the height.
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

float Screen::Dpi()
{
    return State().dpi;
}

void Screen::SetDpi(float dpi)
{
    State().dpi = dpi > 0.0f ? dpi : 96.0f;
}

int Screen::RefreshRate()
{
    return State().refreshRate;
}

void Screen::SetRefreshRate(int hz)
{
    State().refreshRate = hz > 0 ? hz : 60;
}

int Screen::TargetFrameRate()
{
    return State().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond)
{
    // Zero and every negative value are stored as -1, so readers have one value to test.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

int Screen::VSyncCount()
{
    return State().vSyncCount;
}

void Screen::SetVSyncCount(int count)
{
    State().vSyncCount = std::clamp(count, 0, 4);
}

void Screen::Reset()
{
    State() = ScreenState {};
}

} // namespace engine
