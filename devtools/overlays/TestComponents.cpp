/*
 * Reloads the active scene by reading its name and loading that name again.
 */
#include "devtools/overlays/TestComponents.h"

#include "platform/core/SceneManager.h"

#include <string>

namespace rr::devtools {

void ReloadAction::Reload() {
    const std::string name = platform::SceneManager::GetActiveScene().name();
    platform::SceneManager::LoadScene(name);
}

} // namespace rr::devtools
