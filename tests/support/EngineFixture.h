#pragma once

#include "platform/core/Engine.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace rr::test {

// A fresh engine per test: clean world, editor flag on, a virtual clock stepping `frameDelta`
// seconds per frame. Log lines are captured in `log`.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `n` frames of the current frame delta.
    void StepFrames(int n);
    // Runs frames until at least `seconds` of frame time have passed (the last frame is shortened
    // so exactly that much time passes).
    void StepSeconds(double seconds);
    void SetFrameDelta(double dt);
    double frameDelta() const { return clock_->step(); }

    LogCapture log;

private:
    std::shared_ptr<platform::VirtualClock> clock_;
};

} // namespace rr::test
