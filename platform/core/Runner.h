#pragma once

#include "platform/core/Engine.h"

#include <cstdint>
#include <functional>

namespace rr::platform {

// Measures real time between frames (the real-time runner's clock).
class RealTimeClock final : public FrameClock {
public:
    RealTimeClock();
    double NextFrameDelta() override;

private:
    double last_;
};

// Drives the frame loop. Headless runs step the engine's (virtual) clock as fast as they can; the
// real-time run paces the same loop to Application::targetFrameRate (unpaced when uncapped).
class Runner {
public:
    static void RunFrames(std::int64_t frames);
    // Frames on the engine's clock until `seconds` of unscaled time have passed (or until `stop`
    // answers true); returns the frames.
    static std::int64_t RunSeconds(double seconds, const std::function<bool()>& stop = {});
    // Real time for `seconds` (or until `stop` answers true); returns the frames run. Restores the
    // previous clock afterwards. `frame`, when given, runs each frame instead of Engine::Frame and
    // ends the run by answering false; `uncappedRate` paces a run whose frame rate is uncapped.
    static std::int64_t RunRealTime(double seconds, const std::function<bool()>& stop = {},
                                    const std::function<bool()>& frame = {}, int uncappedRate = 0);
};

} // namespace rr::platform
