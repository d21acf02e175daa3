#pragma once

#include <csignal>

namespace rr::app {

// While alive, SIGINT and SIGTERM only ask the run loop to stop, so the run ends the normal way:
// the profile is saved and the JSON line printed. The previous handlers come back afterwards.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // True once a stop signal arrived since this object was made.
    static bool Requested();

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

} // namespace rr::app
