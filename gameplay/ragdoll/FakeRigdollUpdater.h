#pragma once

#include "gameplay/ragdoll/FollowBones.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>

namespace rr::gameplay {

// Runs the bone follower on the first frame and every `updatePeriod`-th frame after it.
class FakeRigdollUpdater : public platform::Behaviour {
    RR_COMPONENT(FakeRigdollUpdater)

public:
    // Below 1 is read as 1.
    std::int32_t updatePeriod = 3;
    std::int32_t counter = 0;
    platform::Ref<FollowBones> followBones;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Tick();
    void Stop();

    platform::rx::DisposablePtr routine_;
};

} // namespace rr::gameplay
