/*
 * Moves a character's bones to a stored pose, at once or through an animation task, and can then
 * fade its IK solvers in. SetPoseSmooth records start and target values in a Blend, subscribes a
 * writer to the task and, once a given progress is reached, calls LerpIK, which plays a second
 * task for the solver weights. Bones are matched to the pose purely by index in CollectBones
 * order, so the pose must come from a hierarchy with the same order. The two member lists keep the
 * running tasks and their state alive.
 */
#include "gameplay/poses/PoseApplier.h"

#include "framework/logging/GameLog.h"
#include "gameplay/poses/IkHelper.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace rr::gameplay {

using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

// One smooth application: the bones, what they held when it began and where they go.
struct PoseApplier::Blend {
    std::shared_ptr<framework::AnimationTask> task;
    std::vector<Ref<Transform>> bones;
    // Each from/to pair has equal length and index i belongs to bones[i]. A pair may be shorter
    // than the bone list, and an empty one leaves that channel untouched.
    std::vector<Vector3> fromPositions, toPositions;
    std::vector<Quaternion> fromRotations, toRotations;
    std::vector<Vector3> fromScales, toScales;
    // NaN differs from every number, so the first Write is never skipped.
    float lastBlend = std::nanf("");
    bool ikStarted = false;

    // Does nothing when the curve repeats its last value. Handles are resolved on each write
    // because a bone may be destroyed during the blend.
    void Write(float blend) {
        if (blend == lastBlend) return;
        lastBlend = blend;
        for (std::size_t i = 0; i < fromPositions.size(); ++i)
            if (Transform* bone = bones[i].get())
                bone->SetLocalPosition(Vector3::Lerp(fromPositions[i], toPositions[i], blend));
        for (std::size_t i = 0; i < fromRotations.size(); ++i)
            if (Transform* bone = bones[i].get())
                bone->SetLocalRotation(Quaternion::Lerp(fromRotations[i], toRotations[i], blend));
        for (std::size_t i = 0; i < fromScales.size(); ++i)
            if (Transform* bone = bones[i].get())
                bone->SetLocalScale(Vector3::Lerp(fromScales[i], toScales[i], blend));
    }
};

// SetPoseSmooth calls this before building anything new. LerpIK must not: it can run inside a
// blend's own update, where erasing a finished blend would destroy the state that update is using.
void PoseApplier::DropFinished() {
    std::erase_if(blends_, [](const auto& b) { return b->task->progress() >= 1.0f; });
    std::erase_if(ikTasks_, [](const auto& t) { return t->progress() >= 1.0f; });
}

void PoseApplier::SetPoseImmediately(const PoseInfo& pose) {
    if (pose.isEmpty) {
        framework::GameLog::LogError("PoseInfo is empty", Ref<platform::Object>(const_cast<PoseInfo*>(&pose)));
        return;
    }
    Transform* root = self.get();
    if (!root) return;
    std::vector<Ref<Transform>> bones;
    PoseInfo::CollectBones(*root, bones);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Transform& bone = *bones[i];
        // The size check lets a shorter pose through: 40 stored positions on 50 bones leave the
        // last 10 where they are.
        if (pose.havePositions && i < pose.localPositions.size()) bone.SetLocalPosition(pose.localPositions[i]);
        if (pose.haveRotations && i < pose.localRotations.size()) bone.SetLocalRotation(pose.localRotations[i]);
        if (pose.haveScales && i < pose.localScales.size()) bone.SetLocalScale(pose.localScales[i]);
    }
}

void PoseApplier::SetPoseSmooth(const PoseInfo& pose, float lerpTransformsLength,
                                const platform::AnimationCurve& lerpTransformsCurve, float startLerpIkAtProgress,
                                float lerpIkLength, const platform::AnimationCurve& lerpIkCurve) {
    DropFinished();
    Transform* root = self.get();
    if (!root) return;
    // Solvers left running would pull the limbs away from a pose that does not use them.
    if (!pose.lerpIK)
        if (auto helper = root->gameObject().GetComponent<IkHelper>()) helper->DisableAll();

    auto blend = std::make_shared<Blend>();
    PoseInfo::CollectBones(*root, blend->bones);
    // A pose captured from a bigger skeleton only reaches the bones this character has.
    const std::size_t boneCount = blend->bones.size();
    if (pose.havePositions) {
        // A pose of 60 positions on 50 bones gives 50 pairs. The start values are read now, so the
        // blend sets out from wherever the bones currently are.
        const std::size_t n = std::min(pose.localPositions.size(), boneCount);
        for (std::size_t i = 0; i < n; ++i) blend->fromPositions.push_back(blend->bones[i]->localPosition());
        blend->toPositions.assign(pose.localPositions.begin(), pose.localPositions.begin() + static_cast<std::ptrdiff_t>(n));
    }
    if (pose.haveRotations) {
        const std::size_t n = std::min(pose.localRotations.size(), boneCount);
        for (std::size_t i = 0; i < n; ++i) blend->fromRotations.push_back(blend->bones[i]->localRotation());
        blend->toRotations.assign(pose.localRotations.begin(), pose.localRotations.begin() + static_cast<std::ptrdiff_t>(n));
        framework::GameLog::LogRuntime(fmt::format("{}  {}", pose.localRotations.size(), boneCount));
    }
    if (pose.haveScales) {
        const std::size_t n = std::min(pose.localScales.size(), boneCount);
        for (std::size_t i = 0; i < n; ++i) blend->fromScales.push_back(blend->bones[i]->localScale());
        blend->toScales.assign(pose.localScales.begin(), pose.localScales.begin() + static_cast<std::ptrdiff_t>(n));
    }

    blend->task = std::make_shared<framework::AnimationTask>(lerpTransformsLength);
    blend->task->Initialize();
    // The writer gets a raw pointer: a shared one stored in the task's subscription would make
    // blend and task keep each other alive. The entry in blends_ provides the lifetime instead.
    Blend* state = blend.get();
    // Copied because the subscription outlives this call, and the caller's curve may not.
    const platform::AnimationCurve curve = lerpTransformsCurve;
    blend->task->onUpdate()->Subscribe(
        [state, curve](framework::IAnimationTask* task) { state->Write(curve.Evaluate(task->progress())); });

    if (startLerpIkAtProgress >= 0.0f && pose.lerpIK) {
        framework::GameLog::LogRuntime("StartLerpIK Subscribe");
        // The pose is a scene component: reach it through a handle, it may be gone by then.
        Ref<PoseInfo> target(const_cast<PoseInfo*>(&pose));
        // An empty curve is replaced by a straight 0 to 1 ramp, so the solver weight follows the
        // progress.
        const platform::AnimationCurve ikCurve =
            lerpIkCurve.length() > 0 ? lerpIkCurve : platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        blend->task->onUpdate()->Subscribe(
            [this, state, target, startLerpIkAtProgress, lerpIkLength, ikCurve](framework::IAnimationTask* task) {
                // Starts the fade once, at the first update that reaches the threshold: with 0.75,
                // an update at 0.70 is passed over and one at 0.76 starts it. The flag keeps later
                // updates from starting another.
                if (state->ikStarted || task->progress() < startLerpIkAtProgress) return;
                state->ikStarted = true;
                framework::GameLog::LogRuntime("Started LerpIK");
                if (const PoseInfo* p = target.get()) LerpIK(*p, lerpIkLength, ikCurve);
            });
    }
    blends_.push_back(blend);
    // Played last, when the subscriptions are in place and the blend is owned by the list.
    blend->task->Play();
}

// Takes targets from the pose, sets the overall weights to zero, enables the solvers and then
// raises the weights along the curve. It can also be called directly, without a transform blend.
void PoseApplier::LerpIK(const PoseInfo& pose, float animationLength, const platform::AnimationCurve& animationCurve) {
    Transform* root = self.get();
    if (!root) return;
    auto fullBody = root->gameObject().GetComponent<platform::FullBodyBipedIK>();
    auto lookAt = root->gameObject().GetComponent<platform::LookAtIK>();
    // Logged without returning: if just one of the two solvers exists, it is still blended.
    if (!fullBody || !lookAt)
        framework::GameLog::LogError(fmt::format("{} has no full-body or look-at solver to blend", root->gameObject().name()));

    if (lookAt) {
        // Zeroed before the solver is enabled, so it does not snap to its target on its first
        // solve.
        lookAt->solver.SetLookAtWeight(0.0f);
        if (const auto* poseLook = pose.lookAtIK.get()) lookAt->solver.target = poseLook->solver.target;
    }
    if (fullBody) {
        auto& solver = fullBody->solver;
        solver.IKPositionWeight = 0.0f;
        const auto& effectors = pose.ikEffectors();
        // Bounded by both lists, so a pose without a solver gives no iterations and the character
        // keeps its own targets. The effector weights are copied in full at once; the fade comes
        // only from the solver's overall weight.
        for (std::size_t k = 0; k < std::min(effectors.size(), solver.effectors.size()); ++k) {
            solver.effectors[k].target = effectors[k].target;
            solver.effectors[k].positionWeight = effectors[k].positionWeight;
            solver.effectors[k].rotationWeight = effectors[k].rotationWeight;
        }
        const auto& chains = pose.ikChains();
        for (std::size_t k = 0; k < std::min(chains.size(), solver.chain.size()); ++k) {
            solver.chain[k].bendConstraint.bendGoal = chains[k].bendConstraint.bendGoal;
            solver.chain[k].bendConstraint.weight = chains[k].bendConstraint.weight;
        }
        fullBody->SetEnabled(true);
    }
    if (lookAt) lookAt->SetEnabled(true);

    auto task = std::make_shared<framework::AnimationTask>(animationLength);
    task->Initialize();
    const platform::AnimationCurve curve = animationCurve;
    // The solvers are captured as handles and resolved on each update, since either may disappear
    // during the fade.
    task->onUpdate()->Subscribe([fullBody, lookAt, curve](framework::IAnimationTask* t) {
        const float weight = curve.Evaluate(t->progress());
        if (auto* ik = fullBody.get()) ik->solver.IKPositionWeight = weight;
        if (auto* look = lookAt.get()) look->solver.SetLookAtWeight(weight);
    });
    ikTasks_.push_back(task);
    task->Play();
}

} // namespace rr::gameplay
