#pragma once

namespace rr::platform {

// The screen size in pixels. Headless: the size of the phone the game is laid out for (portrait
// 1080 x 1920) unless the app or a test sets another. Engine::Reset restores the default.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Sizes below 1 pixel are taken as 1, so code dividing by them stays finite.
    static void SetResolution(int width, int height);
};

} // namespace rr::platform
