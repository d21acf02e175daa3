#pragma once

#include <string_view>
#include <vector>

namespace rr::content {

// The demo and test scenes of the developer tools, with the templates they spawn. Nothing in the
// game loads them; the app does with --scene NAME.
class DemoContent {
public:
    static void Register();
    static const std::vector<std::string_view>& SceneNames();
};

} // namespace rr::content
