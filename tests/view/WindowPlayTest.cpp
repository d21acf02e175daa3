/*
 * Runs the booted game in a hidden window and checks both directions of the bridge: that the
 * picture shows things where the camera and the canvas place them, and that mouse events steer the
 * vehicle as scripted touches do. The picture test steps the window, saves a screenshot, reads it
 * back and counts coloured pixels around projected points. The drag test boots twice on separate
 * data folders, once with scripted input and once with SDL events, and compares the vehicle's
 * final state.
 */
#include "app/Autopilot.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/vehicle/VehicleController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"
#include "platform/input/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/view/SceneView.h"
#include "tests/view/WindowFixture.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <set>

namespace rr::view_test {

// Scales each axis by picture over screen size and flips y. With a 540 x 960 picture of a 1080 x
// 1920 screen, (540, 1460) lands on (270, 230). The result is cut to whole pixels and not clamped
// to the picture.
std::pair<int, int> WindowFixture::ToPicture(float x, float y, const platform::view::RgbImage& image) {
    const float sx = static_cast<float>(image.width) / static_cast<float>(platform::Screen::width());
    const float sy = static_cast<float>(image.height) / static_cast<float>(platform::Screen::height());
    return {static_cast<int>(x * sx), static_cast<int>((static_cast<float>(platform::Screen::height()) - y) * sy)};
}

namespace {

using platform::Vector3;

// Colours are packed as 0xRRGGBB, so 0x0a141e splits into 10, 20 and 30.
int R(std::uint32_t c) { return static_cast<int>(c >> 16 & 0xff); }
int G(std::uint32_t c) { return static_cast<int>(c >> 8 & 0xff); }
int B(std::uint32_t c) { return static_cast<int>(c & 0xff); }

// Compares channels and not exact colours, so shading may vary. For 0x3060a0 the blue, 160, beats
// red 48 by more than 40 and green 96 by more than 10, so it passes.
bool Bluish(std::uint32_t c) { return B(c) > R(c) + 40 && B(c) > G(c) + 10; }
bool Grey(std::uint32_t c) {
    // The channels must lie close together, and the limits on red keep out near-black and bright
    // pixels.
    return std::abs(R(c) - G(c)) < 20 && std::abs(G(c) - B(c)) < 25 && R(c) > 30 && R(c) < 140;
}
bool White(std::uint32_t c) { return R(c) > 200 && G(c) > 200 && B(c) > 200; }

// How many pixels within `radius` of (x, y) pass `test`.
template <class Test>
int Around(const platform::view::RgbImage& image, std::pair<int, int> at, int radius, Test test) {
    int count = 0;
    // Covers a square of side 2 * radius + 1: 49 pixels for radius 3, 625 for radius 12. Points
    // off the picture read as 0, which passes none of the colour tests here.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (test(image.At(at.first + dx, at.second + dy))) ++count;
    return count;
}

// The middle of the world boxes of the vehicle's renderers.
Vector3 VehicleCentre(const gameplay::PlayerCar& car) {
    std::vector<platform::Ref<platform::Renderer>> renderers;
    car.gameObject().GetComponentsInChildren(renderers);
    // Starts as an empty box at the vehicle's own position, so without an active renderer the
    // result is that position.
    platform::Bounds all(car.transform().position(), Vector3::zero());
    for (const auto& r : renderers)
        if (r && r->isActiveAndEnabled()) {
            // Two opposite corners are enough to take in a whole axis-aligned box.
            all.Encapsulate(r->bounds().min());
            all.Encapsulate(r->bounds().max());
        }
    return all.center;
}

using WindowPlay = WindowFixture;

TEST_F(WindowPlay, TheAutopilotPlaysLevelOneOnScreenWhereTheCameraAndTheCanvasPutThings) {
    Boot();
    auto window = OpenWindow(false);
    ASSERT_TRUE(window);
    app::Autopilot autopilot;
    for (int i = 0; i < 180; ++i)
        ASSERT_TRUE(window->Step());
    const auto file = folder.path() / "level.png";
    std::string error;
    ASSERT_TRUE(window->Screenshot(file, error)) << error;
    platform::view::RgbImage image;
    ASSERT_TRUE(platform::view::PngFile::Read(file, image, error)) << error;
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    // Samples every fourth pixel both ways, 135 x 240 points. A frame of one flat colour would
    // leave a single entry in the set.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4)
            colours.insert(image.At(x, y));
    EXPECT_GT(colours.size(), 20u) << "a blank frame";

    const auto camera = platform::view::SceneView::ActiveCamera();
    ASSERT_TRUE(camera);
    const auto car = gameplay::PlayerCar::instance().Value();
    ASSERT_TRUE(car);
    const auto project = [&](const Vector3& world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return ToPicture(s.x, s.y, image);
    };
    const Vector3 vehicle = VehicleCentre(*car);
    // More than 20 of the 49 pixels must match, which leaves room for edges and details near the
    // centre.
    EXPECT_GT(Around(image, project(vehicle), 3, Bluish), 20) << "the vehicle";
    // The road a little way behind the vehicle, where nothing stands on it.
    const Vector3 behind = car->transform().position() + car->transform().forward() * -4.0f;
    // The height is set to 0 to aim at the road surface and not at the vehicle's own height.
    EXPECT_GT(Around(image, project({behind.x, 0.0f, behind.z}), 3, Grey), 20) << "the road";
    for (const char* counter : {"LevelHud/People Counter/Count", "LevelHud/Zombie Counter/Count"}) {
        const auto label = platform::GameObject::Find(counter);
        ASSERT_TRUE(label) << counter;
        // A label's position is already in screen pixels, so it skips the camera and goes straight
        // to ToPicture.
        const Vector3 at = label->transform().position();
        // Digits are thin strokes, so a few white pixels in the larger square are enough.
        EXPECT_GT(Around(image, ToPicture(at.x, at.y, image), 12, White), 5) << counter;
    }
}

// The steering a drag of the finger 200 screen pixels to the right over ten frames leaves, after a
// second, given the input that carries it.
struct Steered {
    float yaw = 0.0f;
    float angle = 0.0f;
    Vector3 position;
};

class WindowDrag : public WindowFixture {
protected:
    // Boots on a fresh profile and waits for the vehicle to take the finger.
    platform::Ref<gameplay::PlayerCar> BootOnFreshProfile(const std::filesystem::path& data) {
        // Takes down the engine that the fixture or an earlier boot set up, so the second run
        // inherits nothing from the first. The data folder is set before the preferences are reset
        // and the game boots, so both work from the new folder.
        EngineFixture::TearDown();
        EngineFixture::SetUp();
        platform::DataFolder::SetPath(data);
        platform::PreferencesStore::ResetDefault();
        Boot();
        auto car = gameplay::PlayerCar::instance().Value();
        // Looks the vehicle up again after each frame, as it may appear only later. After 600
        // frames it gives up and returns what it has, possibly null, so callers must check.
        for (int i = 0; i < 600 && !(car && car->gc && car->enabled()); ++i) {
            StepFrames(1);
            car = gameplay::PlayerCar::instance().Value();
        }
        return car;
    }

    static Steered Read(const gameplay::PlayerCar& car) {
        return {car.transform().eulerAngles().y, car.gc->prevAngle, car.transform().position()};
    }
};

TEST_F(WindowDrag, AMouseDragThroughTheWindowsEventsSteersAsTheSameDragHeadless) {
    constexpr int kFrames = 10;
    constexpr float kFromX = 540.0f, kToX = 740.0f, kY = 960.0f;
    test::TempFolder headlessData{"rr-drag-headless"}, windowData{"rr-drag-window"};

    auto car = BootOnFreshProfile(headlessData.path());
    ASSERT_TRUE(car && car->enabled());
    const float startYaw = car->transform().eulerAngles().y;
    auto script = std::make_shared<platform::ScriptedInput>();
    platform::Input::SetSource(script);
    script->Hold(0, {kFromX, kY}).DragTo(0, {kToX, kY}, kFrames);
    StepFrames(60);
    // Copies plain values out, because the next boot tears this vehicle down.
    const Steered headless = Read(*car);
    EXPECT_GT(std::abs(headless.yaw - startYaw), 1.0f) << "the drag steers at all";

    car = BootOnFreshProfile(windowData.path());
    ASSERT_TRUE(car && car->enabled());
    auto window = OpenWindow(true);
    ASSERT_TRUE(window);
    const auto push = [&](Uint32 type, float screenX) {
        SDL_Event e{};
        e.type = type;
        // Window points: half the screen's pixels, y from the top.
        const int x = static_cast<int>(screenX / 2.0f), y = static_cast<int>((1920.0f - kY) / 2.0f);
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->window().id();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = window->window().id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = SDL_PRESSED;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL_PushEvent returns 1 when the event was queued. A failing ASSERT leaves only this
        // lambda, which has to return void for it.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    push(SDL_MOUSEBUTTONDOWN, kFromX);
    ASSERT_TRUE(window->Step());
    // One step for the press, ten for the moves and 49 to settle make 60, the same number of
    // frames as the headless run; the comparison depends on that. The button is not released in
    // either run.
    for (int i = 1; i <= kFrames; ++i) {
        // Each move is 20 screen pixels, or 10 whole window points, so the conversion to int loses
        // nothing.
        push(SDL_MOUSEMOTION, kFromX + (kToX - kFromX) * static_cast<float>(i) / kFrames);
        ASSERT_TRUE(window->Step());
    }
    for (int i = kFrames + 1; i < 60; ++i)
        ASSERT_TRUE(window->Step());
    const Steered windowed = Read(*car);
    EXPECT_NEAR(windowed.angle, headless.angle, 1e-3f);
    EXPECT_NEAR(windowed.yaw, headless.yaw, 1e-2f);
    EXPECT_NEAR(windowed.position.z, headless.position.z, 1e-2f);
}

} // namespace
} // namespace rr::view_test
