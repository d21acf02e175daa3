#pragma once

#include "framework/animation/AnimationTask.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <memory>

namespace rr::gameplay {

// A survivor's zone beside the road. The survivor announces itself, turns to face the vehicle while
// it waits, and is saved once when the vehicle drives into the zone: it jumps aboard, the vehicle is
// slowed for a moment and the HUD's people counter gets a burst of particles.
class SavePeople : public platform::Behaviour {
    RR_COMPONENT(SavePeople)

public:
    // The character's Jump trigger.
    static constexpr std::int32_t kJumpHash = 125937960;

    platform::Ref<platform::GameObject> characterSave;
    platform::Ref<platform::GameObject> spriteSos;
    platform::Ref<platform::GameObject> zone;
    platform::Ref<platform::GameObject> iconL;
    platform::Ref<platform::GameObject> iconR;
    platform::Ref<platform::Animation> collectedEffectL;
    platform::Ref<platform::Animation> collectedEffectR;
    bool sideR = true;
    float carStopAnimationLength = 2.0f;
    platform::AnimationCurve applyDrag;
    float animationCurveMultiply = 8.0f;
    bool seat = false;
    float timeSeatNow = 0.0f;
    platform::Ref<platform::Animator> animator;
    platform::Ref<PlayerCar> playerCar;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("characterSave", characterSave);
        f("spriteSos", spriteSos);
        f("zone", zone);
        f("iconL", iconL);
        f("iconR", iconR);
        f("collectedEffectL", collectedEffectL);
        f("collectedEffectR", collectedEffectR);
        f("sideR", sideR);
        f("carStopAnimationLength", carStopAnimationLength);
        f("applyDrag", applyDrag);
        f("animationCurveMultiply", animationCurveMultiply);
        f("seat", seat);
        f("timeSeatNow", timeSeatNow);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    void StartFacing();
    void StopFacing();
    void FaceVehicle();
    void SlowDown(platform::Collider& other);

    platform::rx::DisposablePtr updateTask;
    platform::rx::CompositeDisposable subscriptions_;
    // One per pick-up; each runs to its end on its own.
    std::shared_ptr<framework::AnimationTask> slowDown_;
};

} // namespace rr::gameplay
