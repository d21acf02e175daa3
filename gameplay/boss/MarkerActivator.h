#pragma once

#include "gameplay/boss/BossFireMarker.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"

namespace rr::gameplay {

struct BossTargetChangedMessage;

// A single target of the boss's turrets: shows its fire marker while a boss turret aims at this
// object's own transform.
class MarkerActivator : public platform::Behaviour {
    RR_COMPONENT(MarkerActivator)

public:
    platform::Ref<BossFireMarker> fireMarker;
    // The boss turret that aims here, none at first.
    platform::Ref<platform::Component> controller;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("fireMarker", fireMarker);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTargetChanged(const BossTargetChangedMessage& message);

    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::gameplay
