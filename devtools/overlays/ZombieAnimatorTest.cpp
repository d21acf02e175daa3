/*
 * Collects the players under this object at start and runs a routine that activates their objects
 * in list order. The settings choose the pause between them, and OnDestroy disposes the routine,
 * which uses this component's fields.
 */
#include "devtools/overlays/ZombieAnimatorTest.h"

#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineExtension.h"
#include "framework/routines/RoutineType.h"
#include "platform/core/GameObject.h"

namespace rr::devtools {

void ZombieAnimatorTest::Start() {
    animations.clear();
    GetComponentsInChildren(animations, true);
    routine_ = framework::GameRoutineExtension::ExecuteRoutine(Activate(), framework::RoutineType::Update);
}

void ZombieAnimatorTest::OnDestroy() {
    if (routine_) routine_->Dispose();
}

framework::Routine ZombieAnimatorTest::Activate() {
    std::int32_t activated = 0;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        if (const auto& player = animations[i]) player->gameObject().SetActive(true);
        // Tested first, so instant wins over skipUpdate and the loop ends without a yield.
        if (instant) continue;
        if (skipUpdate) {
            co_yield nullptr;
            continue;
        }
        // With a count of 20 it waits after the 20th, 40th and so on. A count of 0 or less skips
        // the division and never waits.
        if (count > 0 && ++activated % count == 0)
            co_yield framework::RoutineExtension::WaitForSeconds(this, delay);
    }
}

} // namespace rr::devtools
