#pragma once

#include "platform/core/Time.h"
#include "platform/rx/Scheduler.h"

#include <gtest/gtest.h>

namespace rr::platform::rx::test {

// Steps the engine clock by hand and runs the library's update tick, as a frame would.
class VirtualClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::State() = Time::Clock{};
        Scheduler::Reset();
    }
    void TearDown() override {
        Scheduler::Reset();
        Time::State() = Time::Clock{};
    }

    void Step(double dt) {
        auto& clock = Time::State();
        clock.unscaledDeltaTime = static_cast<float>(dt);
        clock.deltaTime = static_cast<float>(dt * clock.timeScale);
        clock.unscaledTime += dt;
        clock.time += dt * clock.timeScale;
        ++clock.frameCount;
        Scheduler::TickUpdate();
    }
    void StepFrames(int frames, double dt) {
        for (int i = 0; i < frames; ++i)
            Step(dt);
    }
};

} // namespace rr::platform::rx::test
