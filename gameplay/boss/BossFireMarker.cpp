/*
 * Shows or hides the marker object, and does nothing without one.
 */
#include "gameplay/boss/BossFireMarker.h"

namespace rr::gameplay {

void BossFireMarker::EnableMarker(bool value) {
    if (auto* shown = marker.get()) shown->SetActive(value);
}

} // namespace rr::gameplay
