/*
 * Gives each test a reset engine on a virtual clock at 60 frames per second, and moves time by
 * running frames.
 */
#include "tests/support/EngineFixture.h"

#include "platform/core/Application.h"

namespace rr::test {

void EngineFixture::SetUp() {
    platform::Engine::Reset();
    clock_ = std::make_shared<platform::VirtualClock>(1.0 / 60.0);
    platform::Engine::SetClock(clock_);
    platform::Application::SetEditor(true);
}

void EngineFixture::TearDown() {
    platform::Engine::Reset();
}

void EngineFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i)
        platform::Engine::Frame();
}

void EngineFixture::StepSeconds(double seconds) {
    const double dt = clock_->step();
    // Splits the time into clock steps with a shorter last one: 0.025 at a step of 0.01 runs 0.01,
    // 0.01 and 0.005. The small threshold keeps rounding leftovers from adding a frame.
    while (seconds > 1e-9) {
        const double step = seconds < dt ? seconds : dt;
        platform::Engine::Frame(step);
        seconds -= step;
    }
}

void EngineFixture::SetFrameDelta(double dt) {
    clock_->SetStep(dt);
}

} // namespace rr::test
