/*
 * Carries a health value into an integer global variable. Start finds the health system,
 * subscribes to the property the derived class picks through Source, and OnDestroy ends the
 * subscription.
 */
#include "game/bridge/HealthScriptGraphValue.h"

#include "platform/core/GameObject.h"
#include "platform/fsm/GlobalVariables.h"

#include <cmath>
#include <limits>

namespace rr::game {

using platform::fsm::GlobalVariables;

void HealthGlobalMirror::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("healthValueKey", healthValueKey);
}

void HealthGlobalMirror::Start() {
    healthSystem = GetComponent<IHealthSystem>();
    if (!healthSystem || !GlobalVariables::HasInt(healthValueKey)) return;
    // The callback captures a copy of the key, so it does not depend on this object and a later
    // edit of the field does not redirect it.
    const std::string key = healthValueKey;
    subscription_ = Source(*healthSystem).Subscribe([key](float value) {
        // Rounded up, held to the 32-bit range (NaN reads as 0).
        const double up = std::ceil(static_cast<double>(value));
        std::int32_t whole = 0;
        // The limits are tested before the cast because converting an out-of-range double is
        // undefined. For example, 99.2 becomes 100 and 3e9 becomes 2147483647.
        if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
            whole = std::numeric_limits<std::int32_t>::max();
        } else if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
            whole = std::numeric_limits<std::int32_t>::min();
        } else if (!std::isnan(up)) {
            whole = static_cast<std::int32_t>(up);
        }
        GlobalVariables::SetInt(key, whole);
    });
}

void HealthGlobalMirror::OnDestroy() {
    if (auto s = std::move(subscription_)) s->Dispose();
}

} // namespace rr::game
