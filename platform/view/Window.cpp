/*
 * Opens an SDL window with its OpenGL context, shows finished frames and reads them back as bytes.
 * Open builds in a fixed order: video subsystem, attributes, window, context. A failure at any of
 * these checked steps returns null, and the unique pointers release what already exists.
 */
#include "platform/view/Window.h"

#include "platform/view/Gl.h"

#include <SDL2/SDL.h>
#include <algorithm>

namespace rr::platform::view {

void Window::WindowDeleter::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}

void Window::ContextDeleter::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // Started once and kept for the process: quitting it unloads the OpenGL driver, whose own
    // allocations would then read as leaks of unknown code.
    static bool videoStarted = false;
    // The flag is set only on success, so a failed start is tried again by the next call.
    if (!videoStarted && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    videoStarted = true;
    std::unique_ptr<Window> window(new Window());
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable area can hold more pixels than the requested size, which
    // is why width and height ask SDL for it.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, flags));
    if (!window->window_) {
        error = std::string("the window could not open: ") + SDL_GetError();
        return nullptr;
    }
    window->context_.reset(SDL_GL_CreateContext(window->window_.get()));
    if (!window->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_.get(), window->context_.get());
    // Pacing is the run loop's job; a blocking swap would hide the drawing's cost.
    SDL_GL_SetSwapInterval(0);
    return window;
}

Window::~Window() {
    // The context goes before the window it was created for.
    context_.reset();
    window_.reset();
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_.get(), &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_.get(), &w, &h);
    return h;
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::ReadPixels(std::vector<std::uint8_t>& rgb) const {
    const int w = width(), h = height();
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    // Rows without padding: at width 541 a row is 1623 bytes, which the default alignment of 4
    // would pad to 1624, past the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer's contents are undefined after a swap, so read between drawing and Present.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL's rows run bottom up.
    const std::size_t stride = static_cast<std::size_t>(w) * 3;
    rgb.resize(rows.size());
    // Row 0 of the result comes from the last row read: with a height of 960, that is row 959.
    for (int y = 0; y < h; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - y) * stride),
                    stride, rgb.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
}

} // namespace rr::platform::view
