/*
 * Captures the local transforms of a hierarchy into flat lists, with optional handles to its
 * solvers. CollectBones defines the order shared by capturing and applying, and UpdateBools
 * derives the flags that tell which lists hold data.
 */
#include "gameplay/poses/PoseInfo.h"

#include "game/utils/EngineExtensions.h"
#include "platform/core/GameObject.h"

namespace rr::gameplay {

void PoseInfo::CollectBones(platform::Transform& root, std::vector<platform::Ref<platform::Transform>>& out) {
    out.clear();
    game::EngineExtensions::DoForAllChilds(
        root, [&](platform::Transform& bone) { out.emplace_back(&bone); }, false);
}

void PoseInfo::UpdateInfo(bool writePositions, bool writeRotations, bool writeScales) {
    std::vector<platform::Ref<platform::Transform>> bones;
    CollectBones(transform(), bones);
    // All three lists are emptied, including those not requested, so a skipped channel loses its
    // old data and its flag turns false.
    localPositions.clear();
    localRotations.clear();
    localScales.clear();
    fullBodyBipedIk = {};
    lookAtIK = {};
    for (const auto& bone : bones) {
        if (writePositions) localPositions.push_back(bone->localPosition());
        if (writeRotations) localRotations.push_back(bone->localRotation());
        if (writeScales) localScales.push_back(bone->localScale());
    }
    // The handles were reset above, so with lerpIK off the pose ends up without solvers.
    if (lerpIK) {
        fullBodyBipedIk = gameObject().GetComponent<platform::FullBodyBipedIK>();
        lookAtIK = gameObject().GetComponent<platform::LookAtIK>();
    }
    UpdateBools();
}

// Must run after each change of the lists, as PoseApplier decides by these flags.
void PoseInfo::UpdateBools() {
    havePositions = !localPositions.empty();
    haveRotations = !localRotations.empty();
    haveScales = !localScales.empty();
    isEmpty = !havePositions && !haveRotations && !haveScales;
}

// Only the transforms go; the solver handles stay.
void PoseInfo::Clear() {
    localPositions.clear();
    localRotations.clear();
    localScales.clear();
    UpdateBools();
}

const std::vector<platform::FBIKChain>& PoseInfo::ikChains() const {
    // A shared empty list allows returning a reference when there is no solver, so callers simply
    // loop zero times.
    static const std::vector<platform::FBIKChain> kNone;
    const auto* ik = fullBodyBipedIk.get();
    return ik ? ik->solver.chain : kNone;
}

const std::vector<platform::IKEffector>& PoseInfo::ikEffectors() const {
    static const std::vector<platform::IKEffector> kNone;
    const auto* ik = fullBodyBipedIk.get();
    return ik ? ik->solver.effectors : kNone;
}

} // namespace rr::gameplay
