#pragma once

#include "app/window/GameWindow.h"
#include "platform/render/Camera.h"
#include "platform/view/PngFile.h"
#include "platform/view/VirtualDisplay.h"
#include "tests/content/GameBootFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rr::view_test {

// The game booted as the app boots it, with a hidden window of the app's size on a display (Xvfb
// where there is none); skipped when no display can be had.
class WindowFixture : public content::GameBootFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        std::string why;
        if (!platform::view::VirtualDisplay::Ensure(why)) GTEST_SKIP() << why;
        GameBootFixture::SetUp();
    }

    std::unique_ptr<app::GameWindow> OpenWindow(bool player) {
        app::GameWindow::Settings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.player = player;
        std::string why;
        auto window = app::GameWindow::Open(settings, why);
        EXPECT_TRUE(window) << why;
        return window;
    }

    // The picture's pixel (from its top left) where a screen point (pixels from the bottom left of
    // the screen the game lays out) lands.
    static std::pair<int, int> ToPicture(float screenX, float screenY, const platform::view::RgbImage& image);
};

} // namespace rr::view_test
