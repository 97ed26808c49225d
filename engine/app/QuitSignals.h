#pragma once

namespace engine {

// The signals a desktop session or a terminal sends to ask a program to end (SIGTERM, SIGINT, SIGHUP) turned into
// a quit request that the runner sees between two frames, so that the game quits as its window's close button
// would: the world pauses and quits, and the save is committed before the process exits. Further signals while the
// quit runs are absorbed: a desktop that sends SIGTERM twice, or a Ctrl-C pressed again, must not end the process
// between the request and its final commit. (SIGKILL still ends a game that is stuck.)
//
// Install also ignores SIGXFSZ, so that a file-size limit (ulimit -f) makes a write fail with an error, which the
// store reports and keeps in memory, instead of killing the process without a word.
class QuitSignals final {
public:
    // Installs the handlers; later calls change nothing. Handlers that SDL would install find ours in place and
    // leave them, so every run mode sees the same request.
    static void Install();
    // A signal has arrived since Install (or the last Clear).
    static bool IsRequested();
    // The number of the first signal that asked to quit; 0 when none has.
    static int Signal();
    // Forgets a request and puts the default handlers (and SIGXFSZ's) back. For tests that raise a signal in their
    // own process.
    static void Clear();
};

} // namespace engine
