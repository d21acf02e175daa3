#pragma once

#include "gameplay/boss/BossFireMarker.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"

#include <vector>

namespace rr::gameplay {

struct BossTargetChangedMessage;

// A target of the boss's turrets made of several parts: every marker shows while a boss turret aims
// at any of them.
class MarkerGroup : public platform::Behaviour {
    RR_COMPONENT(MarkerGroup)

public:
    std::vector<platform::Ref<BossFireMarker>> markers;
    // The boss turret that aims at the group, none at first.
    platform::Ref<platform::Component> turret;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("markers", markers);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTargetChanged(const BossTargetChangedMessage& message);
    void EnableAll(bool value);

    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::gameplay
