/*
 * One handler is installed for the three end signals: it either removes the temporary files and
 * exits, or notes the signal for the program to ask about. Holds block those signals in the
 * calling thread through its signal mask.
 */
#include "files/end_signals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

#include "files/temporary_files.h"

namespace nalle {

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> noted{0};

// A thread's holds nest; the outermost one keeps the mask it found.
thread_local int holds = 0;
thread_local sigset_t maskBeforeHolds;

extern "C" void endAtOnce(int signal)
{
    removeTemporaryFiles();
    _exit(exitCodeForSignal(signal));
}

extern "C" void noteSignal(int signal)
{
    int none = 0;
    // Only the first signal is kept, as the exchange succeeds only while noted is 0.
    noted.compare_exchange_strong(none, signal);
}

void install(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Each end signal is blocked while the handler runs, so a second cannot interrupt the removal
    // of files.
    for (int signal : kEndSignals) sigaddset(&action.sa_mask, signal);
    for (int signal : kEndSignals) sigaction(signal, &action, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);
}

sigset_t endSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndSignals) sigaddset(&set, signal);
    return set;
}

}  // namespace

void endAtOnceOnSignals()
{
    install(endAtOnce);
}

void noteEndSignals()
{
    install(noteSignal);
}

int endSignal()
{
    return noted.load();
}

EndSignalsHeld::EndSignalsHeld()
{
    if (holds++ > 0) return;
    sigset_t set = endSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, &maskBeforeHolds);
}

EndSignalsHeld::~EndSignalsHeld()
{
    if (--holds > 0) return;
    // A signal left pending by the hold can be delivered once the old mask is back.
    pthread_sigmask(SIG_SETMASK, &maskBeforeHolds, nullptr);
}

}  // namespace nalle
