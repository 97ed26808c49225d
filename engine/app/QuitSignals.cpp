/*
 * A handler leaves the number of the first signal in one flag, and the run loop polls that flag
 * between steps, so the real quitting happens outside the handler.
 */
#include "engine/app/QuitSignals.h"

#include <csignal>

#include <signal.h>

namespace engine {

namespace {

// This is the type that the language lets a signal handler write.
volatile std::sig_atomic_t requestedSignal = 0;
bool isInstalled = false;

constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };

extern "C" void OnQuitSignal(int signal)
{
    // Only the first signal is kept; the handler stays, so later ones are absorbed while the quit runs.
    if (requestedSignal == 0)
        requestedSignal = signal;
}

void Arm()
{
    for (const int signal : kSignals) {
        struct sigaction action {};
        action.sa_handler = &OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace

void QuitSignals::Install()
{
    if (isInstalled)
        return;
    isInstalled = true;
    Arm();
}

bool QuitSignals::IsRequested()
{
    return requestedSignal != 0;
}

int QuitSignals::Signal()
{
    return static_cast<int>(requestedSignal);
}

void QuitSignals::Clear()
{
    requestedSignal = 0;
    // Without this reset, a later Install would return early and leave the default handlers in
    // place.
    isInstalled = false;
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
}

} // namespace engine
