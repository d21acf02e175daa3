#include "app/App.h"
#include "app/RunWindow.h"
#include "app/window/GameWindow.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv, argv + argc);
    // The game opens its window where there is a display; the app falls back to headless.
    rr::app::SetWindowOpener(rr::app::GameWindow::OpenFor);
    return rr::app::RunApp(args);
}
