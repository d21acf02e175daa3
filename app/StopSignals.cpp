/*
 * The handler can reach only process-wide state, so the flag is a lock-free global that every
 * StopSignals object shares; the destructor puts back the saved actions.
 */
#include "app/StopSignals.h"

#include <atomic>

namespace rr::app {

namespace {

std::atomic<bool> gRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnStopSignal(int) {
    gRequested.store(true);
}

} // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal arriving during setup is kept.
    gRequested.store(false);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool StopSignals::Requested() {
    return gRequested.load();
}

} // namespace rr::app
