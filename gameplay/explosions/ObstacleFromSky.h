#pragma once

#include "gameplay/helpers/RXColliderCallbacksSender.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/rx/CompositeDisposable.h"

#include <memory>

namespace rr::gameplay {

// An obstacle that shows a warning when the vehicle nears and falls when it comes closer. Each
// volume fires once; once disabled the obstacle stays disarmed.
class ObstacleFromSky : public platform::Behaviour {
    RR_COMPONENT(ObstacleFromSky)

public:
    platform::Ref<RXColliderCallbacksSender> warningAppearColliderCallbacksSender;
    platform::Ref<RXColliderCallbacksSender> appearColliderCallbacksSender;
    platform::LayerMask canTriggerLayerMask;
    platform::Ref<platform::Animator> warningAnimator;
    platform::Ref<platform::Animator> obstacleAnimator;
    platform::Ref<platform::Rigidbody> obstacleRigidbody;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Arm(RXColliderCallbacksSender& sender, void (ObstacleFromSky::*step)());
    void Warn();
    void Appear();

    std::shared_ptr<platform::rx::CompositeDisposable> disposables =
        std::make_shared<platform::rx::CompositeDisposable>();
};

} // namespace rr::gameplay
