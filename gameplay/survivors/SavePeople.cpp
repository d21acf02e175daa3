/*
 * Runs one survivor's wait and rescue. While it waits, a per-frame subscription keeps the
 * character turned to the vehicle; the first trigger contact by the player sets `seat`, which ends
 * the waiting for good. That contact hands the character to CarSurvivorsManager, stops the turning
 * and starts a timed rise in the vehicle's drag. Other systems learn of the survivor through
 * messages: one on Start, one on rescue.
 */
#include "gameplay/survivors/SavePeople.h"

#include "gameplay/level/CounterAnimation.h"
#include "gameplay/level/LevelMessages.h"
#include "gameplay/survivors/CarSurvivorsManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"

namespace rr::gameplay {

using platform::Ref;

void SavePeople::Awake() {
    if (auto* character = characterSave.get()) {
        animator = character->GetComponent<platform::Animator>();
        // The character's own animator is preferred; its children are searched only when it has
        // none.
        if (!animator) animator = character->GetComponentInChildren<platform::Animator>(true);
    }
    // The side comes from the sign of world z, with 0 counting as right, and replaces any authored
    // value. The icon and effect of the other side are switched off.
    sideR = transform().position().z >= 0.0f;
    auto show = [](const Ref<platform::GameObject>& object, bool active) {
        if (auto* o = object.get()) o->SetActive(active);
    };
    auto showEffect = [](const Ref<platform::Animation>& effect, bool active) {
        if (auto* e = effect.get()) e->gameObject().SetActive(active);
    };
    show(iconR, sideR);
    showEffect(collectedEffectR, sideR);
    show(iconL, !sideR);
    showEffect(collectedEffectL, !sideR);
}

void SavePeople::Start() {
    platform::rx::MessageBroker::Default().Publish(RegisterUnsavedPeopleMessage{1});
    // Until a vehicle arrives here `playerCar` is empty and FaceVehicle does nothing.
    subscriptions_.Add(PlayerCar::instance().Subscribe([this](const Ref<PlayerCar>& car) { playerCar = car; }));
}

void SavePeople::OnEnable() {
    // A survivor already picked up must not start turning again when the object is re-enabled.
    if (!seat) StartFacing();
}

void SavePeople::OnDisable() {
    StopFacing();
}

void SavePeople::OnDestroy() {
    StopFacing();
    subscriptions_.Clear();
    if (slowDown_) slowDown_->Dispose();
}

void SavePeople::StartFacing() {
    StopFacing();
    updateTask = platform::rx::Observable::EveryUpdate().Subscribe([this](std::int64_t) { FaceVehicle(); });
}

void SavePeople::StopFacing() {
    // The handle is emptied before the disposal, so repeated calls from disable, destroy and
    // pick-up do no harm.
    if (auto task = std::exchange(updateTask, nullptr)) task->Dispose();
}

void SavePeople::FaceVehicle() {
    auto* character = characterSave.get();
    auto* car = playerCar.get();
    if (!character || !car) return;
    platform::Transform& t = character->transform();
    t.LookAt(car->transform(), platform::Vector3::up());
    // LookAt may also tilt the character, so only its yaw is kept and the other angles are set to
    // 0. A yaw of 90 becomes 105 on the right side and 75 on the left.
    const float yaw = t.localEulerAngles().y + (sideR ? 15.0f : -15.0f);
    t.SetLocalRotation(platform::Quaternion::Euler(0.0f, yaw, 0.0f));
}

void SavePeople::OnTriggerEnter(platform::Collider& other) {
    // A vehicle with several colliders can enter more than once; `seat` lets only the first
    // contact count.
    if (!other.gameObject().CompareTag("Player") || seat) return;
    auto& bus = platform::rx::MessageBroker::Default();
    bus.Publish(PeopleSavedMessage{1, sideR});
    seat = true;
    timeSeatNow = carStopAnimationLength;
    if (auto* a = animator.get()) a->SetTrigger(kJumpHash);
    // Both effects are told to play, but Awake has left only this side's object active.
    if (auto* e = collectedEffectR.get()) e->Play();
    if (auto* e = collectedEffectL.get()) e->Play();
    auto* manager = CarSurvivorsManager::instance().get();
    if (manager && characterSave) manager->JumpToCar(Ref<platform::Transform>(&characterSave->transform()));
    else if (!manager) platform::Log::Error("SavePeople: no CarSurvivorsManager in the level");
    if (auto* o = spriteSos.get()) o->SetActive(false);
    if (auto* o = zone.get()) o->SetActive(false);
    // The jump sets the character's rotation on each update as well, so the facing has to end or
    // the two would fight over it.
    StopFacing();
    SlowDown(other);
    if (auto counter = CounterAnimation::GetPeopleCounter())
        counter->CreateAnimation(transform().position());
    else
        platform::Log::Warning("Can't find People Counter");
}

void SavePeople::SlowDown(platform::Collider& other) {
    auto body = other.attachedRigidbody();
    // The vehicle's colliders sit on its model, below the root that holds PlayerCar.
    auto car = other.gameObject().GetComponentInParent<PlayerCar>();
    if (!body || !car) {
        // The body's drag may hold another slow-down now; restoring it would brake for good.
        platform::Log::Error("SavePeople: the vehicle has no rigid body or PlayerCar to slow down");
        return;
    }
    const float startDrag = car->defaultDrag;
    // A running slow-down is dropped first, so that two tasks never write the drag in turn.
    if (slowDown_) slowDown_->Dispose();
    slowDown_ = std::make_shared<framework::AnimationTask>(carStopAnimationLength);
    slowDown_->Initialize();
    // Copied so that the callbacks hold all they need and do not reach back into this component.
    const platform::AnimationCurve curve = applyDrag;
    const float multiply = animationCurveMultiply;
    slowDown_->onUpdate()->Subscribe([body, startDrag, curve, multiply](framework::IAnimationTask* task) {
        // The curve's value is scaled and added to the base: 0.5 with a multiplier of 8 gives 4
        // more drag.
        if (auto* rb = body.get()) rb->SetDrag(startDrag + curve.Evaluate(task->progress()) * multiply);
    });
    // Returns the drag to its base even if the authored curve does not end at 0.
    slowDown_->onFinish()->Subscribe([body, startDrag](framework::IAnimationTask*) {
        if (auto* rb = body.get()) rb->SetDrag(startDrag);
    });
    slowDown_->Play();
}

} // namespace rr::gameplay
