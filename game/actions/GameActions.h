#pragma once

namespace rr::game {

// Registers every state-machine action of the game (the quest actions included) by its type name,
// and the enumerations their parameters use; safe to call again.
void RegisterGameActions();

} // namespace rr::game
