#pragma once

#include "app/RunWindow.h"
#include "platform/input/ScriptedInput.h"
#include "platform/view/PointerFinger.h"
#include "platform/view/SceneView.h"
#include "platform/view/Window.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace rr::app {

// The game in a window: each step runs one engine frame, then draws what the models hold and
// presents it. The mouse is the player's finger unless the autopilot plays; Esc pauses and
// resumes (the pause notification), closing the window ends the run.
class GameWindow final : public IRunWindow {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        bool hidden = false;
        // The mouse steers and taps; off when the autopilot plays.
        bool player = true;
        std::optional<std::filesystem::path> screenshot;
    };

    // The app's opener (installed by main).
    static std::unique_ptr<IRunWindow> OpenFor(const Options& options, std::string& why);
    static std::unique_ptr<GameWindow> Open(const Settings& settings, std::string& why);

    std::int64_t Run(double seconds, const std::function<bool()>& stop, bool& ok) override;

    // Handles the window's events, runs one frame (none while paused) and draws it. False once the
    // window is closed.
    bool Step();
    // Draws the models as they are now and presents the picture.
    void Draw();
    bool Screenshot(const std::filesystem::path& path, std::string& error);

    bool closed() const { return closed_; }
    platform::view::Window& window() { return *window_; }
    platform::view::SceneView& view() { return view_; }
    const std::shared_ptr<platform::ScriptedInput>& input() const { return input_; }

private:
    GameWindow() = default;

    std::unique_ptr<platform::view::Window> window_;
    platform::view::SceneView view_;
    std::shared_ptr<platform::ScriptedInput> input_;
    std::optional<platform::view::PointerFinger> finger_;
    std::optional<std::filesystem::path> screenshot_;
    std::vector<std::uint8_t> pixels_;
    bool closed_ = false;
};

} // namespace rr::app
