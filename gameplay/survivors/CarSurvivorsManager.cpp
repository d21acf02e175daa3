/*
 * Carries a survivor from where it stands to a seat, or to a vanishing place when no seat is free.
 * JumpToCar claims the seat and starts a timed task; the task's update callback moves the
 * survivor, and its finish callback hands over to Land, which seats or despawns it and publishes
 * the boarding message. The seat index chosen at the start travels with the task, with -1 meaning
 * no seat.
 */
#include "gameplay/survivors/CarSurvivorsManager.h"

#include "framework/pools/ObjectPoolExtension.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "platform/rx/MessageBroker.h"

#include <algorithm>

namespace rr::gameplay {

using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

Ref<CarSurvivorsManager>& CarSurvivorsManager::instance() {
    // The initialiser runs once, so a single reset hook is registered; the hook empties the
    // reference so that it does not outlive an engine reset.
    static Ref<CarSurvivorsManager> current = [] {
        platform::Engine::AddResetHook([] { instance() = {}; });
        return Ref<CarSurvivorsManager>();
    }();
    return current;
}

platform::AnimationCurve CarSurvivorsManager::DefaultJumpCurve() {
    platform::AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.5f, 1.0f);
    curve.AddKey(1.0f, 0.0f);
    return curve;
}

void CarSurvivorsManager::Awake() {
    instance() = Ref<CarSurvivorsManager>(this);
}

void CarSurvivorsManager::OnDestroy() {
    // The tasks' callbacks capture `this`, so none may run on after the manager is gone.
    for (auto& jump : jumps_) jump->Dispose();
}

void CarSurvivorsManager::JumpToCar(const Ref<Transform>& survivor) {
    Transform* s = survivor.get();
    if (!s) return;
    // Finished tasks are dropped on the next jump, which keeps the list from growing with every
    // survivor.
    std::erase_if(jumps_, [](const auto& jump) { return jump->progress() >= 1.0f; });

    int seatIndex = -1;
    for (std::size_t i = 0; i < survivorJumpPlaces.size(); ++i)
        if (survivorJumpPlaces[i].isEmpty()) {
            seatIndex = static_cast<int>(i);
            break;
        }

    // Detached before the start values are read: without a parent the local scale equals the world
    // scale, so it can be blended with the target's `lossyScale`.
    s->SetParent(static_cast<Transform*>(nullptr), true);
    const Vector3 startPosition = s->position();
    const Quaternion startRotation = s->rotation();
    const Vector3 startScale = s->localScale();

    Ref<Transform> target;
    if (seatIndex >= 0) {
        // Written in place: the next survivor finds this seat taken.
        SurvivorJumpPlace& seat = survivorJumpPlaces[static_cast<std::size_t>(seatIndex)];
        target = seat.jumpTo;
        seat.currentSurvivor = survivor;
    } else {
        target = disapearPlace;
    }

    auto jump = std::make_shared<framework::AnimationTask>(charJumpAnimationLength);
    jump->Initialize();
    jump->onUpdate()->Subscribe([this, survivor, target, startPosition, startRotation,
                                 startScale](framework::IAnimationTask* task) {
        Transform* s = survivor.get();
        // The target is read anew on each update, so the jump ends at the seat even while the
        // vehicle moves.
        const Transform* to = target.get();
        if (!s || !to) return;
        const float p = task->progress();
        const float a = charLerpPosCurve.Evaluate(p);
        // The hop is added on top of the straight path. With the default curves and multiplier,
        // progress 0.5 puts the survivor halfway along and 1 unit above the line.
        s->SetPosition(Vector3::Lerp(startPosition, to->position(), a) +
                       Vector3::up() * (charJumpCurve.Evaluate(p) * charJumpCurveMult));
        s->SetRotation(Quaternion::Lerp(startRotation, to->rotation(), a));
        s->SetLocalScale(Vector3::Lerp(startScale, to->lossyScale(), a));
    });
    jump->onFinish()->Subscribe(
        [this, survivor, seatIndex](framework::IAnimationTask*) { Land(survivor, seatIndex); });
    jumps_.push_back(jump);
    jump->Play();
}

// Has three outcomes: seated, despawned, or nothing to move because the survivor is already gone.
// The message at the end goes out in each of them.
void CarSurvivorsManager::Land(const Ref<Transform>& survivor, int seatIndex) {
    Transform* s = survivor.get();
    if (s && seatIndex >= 0) {
        const SurvivorJumpPlace& seat = survivorJumpPlaces[static_cast<std::size_t>(seatIndex)];
        if (const PoseInfo* pose = seat.pose.get()) {
            // Held in the member because a local applier would be destroyed at the end of this
            // block, before a blend over time could finish.
            appliers_.push_back(std::make_unique<PoseApplier>(survivor));
            appliers_.back()->SetPoseSmooth(*pose, applyPoseLength, applyPoseCurve, startApplyIkAtProgress,
                                            applyIkTime, applyIkCurve);
        }
        // An enabled animator would go on writing the bones that the pose sets.
        if (auto animator = s->gameObject().GetComponentInChildren<platform::Animator>(true))
            animator->SetEnabled(false);
        if (Transform* place = seat.jumpTo.get()) {
            // Parent first, then zero the local placement: the survivor sits exactly on the seat
            // whatever value the position curve ended at, and then rides along with it.
            s->SetParent(place, true);
            s->SetLocalPosition(Vector3::zero());
            s->SetLocalRotation(Quaternion::identity());
        }
    } else if (s) {
        if (disapearFX) {
            // Under the vehicle, not at the scene root: on its return the copy then goes home under its
            // pool instead of staying in the level, which would leave a dead copy in the pool's cache
            // once the level unloads.
            auto puff = framework::ObjectPoolExtension::Spawn(disapearFX, s->position() + Vector3::up() * 1.5f,
                                                              Quaternion::identity(), &transform(), true);
            if (puff) puff->SetActive(true);
        }
        framework::ObjectPoolExtension::Despawn(Ref<platform::GameObject>(&s->gameObject()));
    }
    platform::rx::MessageBroker::Default().Publish(PeopleAddToCar{1});
}

} // namespace rr::gameplay
