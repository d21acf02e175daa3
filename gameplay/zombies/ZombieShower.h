#pragma once

#include "gameplay/helpers/RXColliderCallbacksSender.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

namespace rr::gameplay {

// The reveal zone, usually carried by the vehicle: a zombie entering it gets its animated model,
// and whatever leaves it at or behind the zone goes back to its pool.
class ZombieShower : public platform::Behaviour {
    RR_COMPONENT(ZombieShower)

public:
    platform::Ref<RXColliderCallbacksSender> zombieShowerColl;

    void ShowZombie(const platform::Ref<platform::Collider>& collider);
    void DespawnZombie(const platform::Ref<platform::Collider>& collider);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::gameplay
