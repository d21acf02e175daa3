#pragma once

namespace rr::platform {

// What the graphics device can do. Headless there is no device: the answers are settings that the
// app or a test chooses; Engine::Reset restores the defaults.
class SystemInfo {
public:
    // GPU instancing; true by default.
    static bool supportsInstancing();
    static void SetSupportsInstancing(bool supported);
};

} // namespace rr::platform
