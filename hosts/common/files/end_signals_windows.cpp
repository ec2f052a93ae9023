#include "files/end_signals.h"

#include <windows.h>

#include <atomic>

#include "files/temporary_files.h"

// Windows has no signals for a console program; its console sends control events to a
// handler thread instead. They end a run as the signals do on Linux, with the same codes:
// Ctrl+C and Ctrl+Break as SIGINT (130); a closed console window, a logoff or a shutdown
// as SIGHUP, the terminal gone (129).

namespace nalle {

namespace {

constexpr int kInterrupt = 2;  // SIGINT's number on Linux
constexpr int kHangUp = 1;     // SIGHUP's

std::atomic<int> noted{0};
std::atomic<bool> atOnce{false};

// Held by EndSignalsHeld; the handler takes it too, so an event waits out a held stretch.
struct HeldLock {
    CRITICAL_SECTION section;
    HeldLock() { InitializeCriticalSection(&section); }
};
HeldLock& heldLock()
{
    static HeldLock lock;
    return lock;
}

int signalFor(DWORD event)
{
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? kInterrupt : kHangUp;
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    const int signal = signalFor(event);
    EnterCriticalSection(&heldLock().section);
    if (atOnce.load()) {
        removeTemporaryFiles();
        // As _exit: nothing else of the program runs, whatever its main thread is doing.
        TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exitCodeForSignal(signal)));
    }
    int none = 0;
    noted.compare_exchange_strong(none, signal);
    LeaveCriticalSection(&heldLock().section);
    // Windows ends the process when the handler of a closing console returns: give the
    // program the few seconds Windows allows to stop where it asks endSignal().
    if (signal == kHangUp) Sleep(INFINITE);
    return TRUE;
}

void install(bool endAtOnce)
{
    heldLock();
    atOnce.store(endAtOnce);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

}  // namespace

void endAtOnceOnSignals()
{
    install(true);
}

void noteEndSignals()
{
    install(false);
}

int endSignal()
{
    return noted.load();
}

EndSignalsHeld::EndSignalsHeld()
{
    EnterCriticalSection(&heldLock().section);
}

EndSignalsHeld::~EndSignalsHeld()
{
    LeaveCriticalSection(&heldLock().section);
}

}  // namespace nalle
