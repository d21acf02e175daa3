#include "app/App.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv, argv + argc);
    return rr::app::RunApp(args);
}
