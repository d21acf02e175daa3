/*
 * Spawns the demo's cards from the pool and hands them to the carousel in one call.
 */
#include "devtools/demos/CarouselDemo.h"

#include "framework/pools/ObjectPoolExtension.h"

#include <vector>

namespace rr::devtools {

void CarouselDemo::Start() {
    if (!item || !scrollView) return;
    std::vector<ui::SelectorViewBase::Item> cards;
    for (std::int32_t i = 0; i < count; ++i) {
        // A failed spawn is skipped, leaving fewer cards.
        if (auto card = framework::ObjectPoolExtension::Spawn(item))
            cards.push_back(card);
    }
    scrollView->Initialize(cards);
}

} // namespace rr::devtools
