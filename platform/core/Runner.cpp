/*
 * Drives Engine::Frame in a loop, for a frame count, a span of engine time or a span of wall time.
 * The wall-time loop installs a real-time clock for its duration and paces frames by sleeping.
 */
#include "platform/core/Runner.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"

#include <chrono>
#include <memory>
#include <thread>

namespace rr::platform {

namespace {
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

RealTimeClock::RealTimeClock() : last_(Now()) {}

double RealTimeClock::NextFrameDelta() {
    const double now = Now();
    const double dt = now - last_;
    last_ = now;
    return dt;
}

void Runner::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i)
        Engine::Frame();
}

std::int64_t Runner::RunSeconds(double seconds, const std::function<bool()>& stop) {
    // The small margin absorbs rounding: from zero, ten steps of 0.1 add up to just under 1.0 and
    // would otherwise cause an eleventh frame.
    const double end = Time::unscaledTime() + seconds - 1e-9;
    std::int64_t frames = 0;
    while (Time::unscaledTime() < end && !(stop && stop())) {
        Engine::Frame();
        ++frames;
    }
    return frames;
}

std::int64_t Runner::RunRealTime(double seconds, const std::function<bool()>& stop,
                                 const std::function<bool()>& frame, int uncappedRate) {
    const std::shared_ptr<FrameClock> previous = Engine::sharedClock();
    Engine::SetClock(std::make_shared<RealTimeClock>());
    const double start = Now();
    std::int64_t frames = 0;
    double next = start;
    while (Now() - start < seconds && !(stop && stop())) {
        if (frame) {
            // A false result ends the run, and that frame is not counted.
            if (!frame()) break;
        } else {
            Engine::Frame();
        }
        ++frames;
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : uncappedRate;
        if (fps > 0) {
            // Deadlines advance from the previous deadline, so oversleeping is made up on the next
            // frame. At 50 fps the step is 0.02 s, and a frame that took 0.005 s sleeps 0.015 s. A
            // late frame restarts the schedule from now, which avoids a burst of catch-up frames.
            next += 1.0 / fps;
            const double wait = next - Now();
            if (wait > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            else
                next = Now();
        }
    }
    Engine::SetClock(previous);
    return frames;
}

} // namespace rr::platform
