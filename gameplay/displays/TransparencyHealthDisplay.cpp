/*
 * Sets an image's alpha from the fraction of health left. On enable it binds to the assigned
 * health reference, or else listens for the current car and binds to the health system found on
 * it. Disabling ends both the health and the car subscriptions.
 */
#include "gameplay/displays/TransparencyHealthDisplay.h"

#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace rr::gameplay {

void TransparencyHealthDisplay::OnEnable() {
    if (healthReference) {
        Initialize(*healthReference);
        return;
    }
    platform::Ref<TransparencyHealthDisplay> self(this);
    connectToPlayerTask = PlayerCar::instance().Subscribe([self](const platform::Ref<PlayerCar>& car) {
        if (!self || !car) return;
        auto health = car->gameObject().GetComponent<HealthSystemComponent>();
        if (!health) {
            platform::Log::Error(fmt::format("{}: the vehicle \"{}\" has no health system to show",
                                             self->gameObject().name(), car->gameObject().name()));
            return;
        }
        self->healthReference = health;
        self->Initialize(*health);
    });
}

void TransparencyHealthDisplay::OnDisable() {
    EndHealthSubscriptions();
    EndPlayerTask();
}

void TransparencyHealthDisplay::OnDestroy() {
    AbstractHealthDisplay::OnDestroy();
    EndPlayerTask();
}

void TransparencyHealthDisplay::EndPlayerTask() {
    // Moving the handle out leaves the member empty, so a second call, such as OnDestroy after
    // OnDisable, does nothing.
    if (auto task = std::move(connectToPlayerTask)) task->Dispose();
}

void TransparencyHealthDisplay::HealthUpdate(float health, float maxHealth) {
    if (!image) {
        platform::Log::Error(fmt::format("{}: TransparencyHealthDisplay has no image", gameObject().name()));
        return;
    }
    // A zero or broken maximum would give a NaN alpha; show the overlay as at full health then.
    float fraction = health / maxHealth;
    if (!std::isfinite(fraction)) fraction = 1.0f;
    auto color = image->color;
    // With 25 of 100 health the fraction is 0.25, giving an alpha of 0.75 when inverted and 0.25
    // otherwise.
    color.a = invert ? 1.0f - fraction : fraction;
    image->color = color;
}

} // namespace rr::gameplay
