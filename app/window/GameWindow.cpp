/*
 * Runs the game in an SDL window, with or without a player at the mouse. OpenFor maps the run's
 * options to Settings, and Open builds the window, the scene view and, for a player, the input.
 * Run passes Step to the runner as its frame callback and takes the optional screenshot once the
 * loop has ended. Step records a close request in closed_, which stops the stepping and also rules
 * out that screenshot.
 */
#include "app/window/GameWindow.h"

#include "app/window/LevelDressing.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Runner.h"
#include "platform/input/Input.h"
#include "platform/view/PngFile.h"

#include <SDL2/SDL.h>
#include <cstdio>

namespace rr::app {
namespace {

// Frames per second when the game sets no cap: a window need not spin faster than a phone.
constexpr int kDefaultFrameRate = 60;

} // namespace

std::unique_ptr<IRunWindow> GameWindow::OpenFor(const Options& options, std::string& why) {
    Settings settings;
    settings.player = !options.windowAutopilot;
    if (options.screenshot) settings.screenshot = *options.screenshot;
    return Open(settings, why);
}

std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings, std::string& why) {
    platform::view::WindowOptions options;
    options.width = settings.width;
    options.height = settings.height;
    options.hidden = settings.hidden;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window_ = platform::view::Window::Open(options, why);
    // The order matters: view_ is initialised only once a window exists. On failure w is destroyed
    // here and the caller gets null, with why passed to whichever call failed.
    if (!w->window_ || !w->view_.Init(why)) return nullptr;
    LevelDressing::Install(w->view_.world());
    w->screenshot_ = settings.screenshot;
    if (settings.player) {
        // One input object is shared by input_, the finger that is built on it and the engine's
        // input source.
        w->input_ = std::make_shared<platform::ScriptedInput>();
        w->finger_.emplace(w->input_);
        platform::Input::SetSource(w->input_);
    }
    return w;
}

bool GameWindow::Step() {
    SDL_Event event;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_->handle(), &ww, &wh);
    while (SDL_PollEvent(&event)) {
        auto request = platform::view::PointerFinger::Request::None;
        if (finger_) {
            request = finger_->Handle(event, ww, wh);
        } else if (event.type == SDL_QUIT ||
                   (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // Without a finger, closing and Esc must still work, so they are recognised here. The
            // repeat test makes a held Esc count once instead of flipping the pause over and over.
            request = platform::view::PointerFinger::Request::Quit;
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
            request = platform::view::PointerFinger::Request::Pause;
        }
        if (request == platform::view::PointerFinger::Request::Quit) closed_ = true;
        // Each request flips the current state, so two presses in one batch of events cancel out.
        if (request == platform::view::PointerFinger::Request::Pause)
            platform::Application::NotifyPause(!platform::Application::isPaused());
    }
    if (closed_) return false;
    if (!platform::Application::isPaused()) {
        if (finger_) finger_->BeforeFrame();
        platform::Engine::Frame();
    }
    // Drawn while paused too, so the window keeps showing the picture.
    Draw();
    return true;
}

void GameWindow::Draw() {
    view_.Draw(window_->width(), window_->height());
    window_->Present();
}

bool GameWindow::Screenshot(const std::filesystem::path& path, std::string& error) {
    // The back buffer is undefined after a swap: draw the frame again, read it, then show it.
    view_.Draw(window_->width(), window_->height());
    platform::view::RgbImage image;
    window_->ReadPixels(image.pixels);
    image.width = window_->width();
    image.height = window_->height();
    window_->Present();
    return platform::view::PngFile::Write(path, image, error);
}

std::int64_t GameWindow::Run(double seconds, const std::function<bool()>& stop, bool& ok) {
    ok = true;
    const std::int64_t frames =
        platform::Runner::RunRealTime(seconds, stop, [this] { return Step(); }, kDefaultFrameRate);
    // ok turns false only when a requested screenshot fails; a run ended by closing the window
    // skips it and stays ok.
    if (screenshot_ && !closed_) {
        std::string error;
        if (!Screenshot(*screenshot_, error)) {
            std::fprintf(stderr, "rescue-run: the screenshot failed: %s\n", error.c_str());
            ok = false;
        }
    }
    return frames;
}

} // namespace rr::app
