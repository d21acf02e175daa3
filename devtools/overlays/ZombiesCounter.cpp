/*
 * Copies a shared static count of visible zombies into a label, and sets that count to 0 on
 * waking.
 */
#include "devtools/overlays/ZombiesCounter.h"

#include "framework/utils/IntToStringConverter.h"
#include "gameplay/zombies/AbstractZombie.h"

namespace rr::devtools {

void ZombiesCounter::Awake() { gameplay::AbstractZombie::visibleZombies = 0; }

void ZombiesCounter::Update() {
    const std::int32_t visible = gameplay::AbstractZombie::visibleZombies;
    // counterValue starts at 0, so the label keeps its initial text until the count first differs
    // from 0.
    if (visible == counterValue) return;
    counterValue = visible;
    if (counter) counter->SetText(framework::IntToStringConverter::ToStringFromCache(visible));
}

} // namespace rr::devtools
