#pragma once

namespace engine {

// The signals a desktop session or a terminal sends to ask a program to end (SIGTERM, SIGINT, SIGHUP) turned into
// a quit request that the runner sees between two frames, so that the game quits as its window's close button
// would: the world pauses and quits, and the save is committed before the process exits. A second signal of the
// same kind ends the process at once, for a game that is stuck.
class QuitSignals final {
public:
    // Installs the handlers; later calls change nothing. Handlers that SDL would install find ours in place and
    // leave them, so every run mode sees the same request.
    static void Install();
    // A signal has arrived since Install (or the last Clear).
    static bool IsRequested();
    // The number of the first signal that asked to quit; 0 when none has.
    static int Signal();
    // Forgets a request and puts the default handlers back. For tests that raise a signal in their own process.
    static void Clear();
};

} // namespace engine
