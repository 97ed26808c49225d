#include "engine/app/QuitSignals.h"

#include <csignal>

#include <signal.h>

namespace engine {

namespace {

volatile std::sig_atomic_t requestedSignal = 0;
bool isInstalled = false;

constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };

extern "C" void OnQuitSignal(int signal)
{
    // Only the first signal is kept; SA_RESETHAND has put the default back for the next one.
    if (requestedSignal == 0)
        requestedSignal = signal;
}

void Arm()
{
    for (const int signal : kSignals) {
        struct sigaction action {};
        action.sa_handler = &OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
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
    isInstalled = false;
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
}

} // namespace engine
