#pragma once

namespace rr::content {

// The menu scene's screen and effect components. Only authored data names them, so their types
// register through this source, which the scene registration links in.
class MenuContent {
public:
    static void Register();
};

} // namespace rr::content
