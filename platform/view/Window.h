#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace rr::platform::view {

struct WindowOptions {
    std::string title = "Rescue Run";
    int width = 540;
    int height = 960;
    // Never shown: benchmarks and tests draw into it all the same.
    bool hidden = false;
};

// A desktop window with an OpenGL 3.3 core context, made current on the calling thread.
class Window {
public:
    // Empty when there is no display or no OpenGL 3.3; `error` says why.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the drawable area in pixels.
    int width() const;
    int height() const;
    std::uint32_t id() const;
    SDL_Window* handle() const { return window_.get(); }

    void Present();
    // The last drawn frame as RGB bytes, top row first; waits for drawing to finish.
    void ReadPixels(std::vector<std::uint8_t>& rgb) const;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    struct ContextDeleter {
        void operator()(void* context) const;
    };
    Window() = default;

    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<void, ContextDeleter> context_;
};

} // namespace rr::platform::view
