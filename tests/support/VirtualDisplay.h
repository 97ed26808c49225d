#pragma once

#include <string>

namespace testing_support {

// Tests that need a real window run in two halves: an outer test starts this same test program again under
// xvfb-run, with a flag in its environment, and the inner tests (which skip themselves without the flag) open the
// window there.
//
//     TEST(WindowSmokeOuter, OpensDrawsTenFramesAndCloses)
//     {
//         if (testing_support::IsInsideVirtualDisplay(kInnerFlag))
//             GTEST_SKIP() << "already inside the virtual display";
//         if (!testing_support::HasVirtualDisplay())
//             GTEST_SKIP() << "xvfb-run is not installed";
//         testing_support::VirtualDisplayRun run
//             = testing_support::RunInsideVirtualDisplay(kInnerFlag, "WindowSmoke.*", "window-smoke");
//         EXPECT_EQ(run.status, 0) << run.report;
//     }
struct VirtualDisplayRun {
    int status = -1;    // The inner program's exit status; 0 when every inner test passed.
    std::string report; // On a failure, the command and what the inner program printed.
};

// Whether this process is the inner half (its environment holds `innerFlag`).
bool IsInsideVirtualDisplay(const char* innerFlag);
// Whether xvfb-run is installed.
bool HasVirtualDisplay();
// Runs this test program's tests matching `filter` inside a virtual display of 800 x 1100 pixels, with `innerFlag`
// set, silent audio and no leak check (the display's own libraries keep allocations to the end of the process; in
// the sanitizer build that would read as our leak). Starting a virtual display races with other displays starting
// on a loaded machine (xvfb-run -a picks its number before the server binds it): each test process starts its
// search at a number of its own, and a start that fails is tried again, three times in all. `logName` names the
// temporary file the inner output goes to.
VirtualDisplayRun RunInsideVirtualDisplay(const char* innerFlag, const std::string& filter, const std::string& logName);

} // namespace testing_support
