#pragma once

namespace rr::ui {

// A message of the menu flow; nothing publishes or receives it.
struct MainMenuStartMessage {};

} // namespace rr::ui
