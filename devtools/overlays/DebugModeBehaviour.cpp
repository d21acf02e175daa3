/*
 * Decides once, at start, whether an object is active, and acts on the component's own object when
 * no target is set.
 */
#include "devtools/overlays/DebugModeBehaviour.h"

#include "platform/core/SceneManager.h"

namespace rr::devtools {

void DebugModeBehaviour::Start() {
    const bool active = forceMode ? IsActive : platform::SceneManager::sceneCountInBuildSettings() < 2;
    const auto object = target ? target : platform::Ref<platform::GameObject>(&gameObject());
    object->SetActive(active);
}

} // namespace rr::devtools
