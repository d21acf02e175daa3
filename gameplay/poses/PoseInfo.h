#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/FullBodyBipedIK.h"
#include "platform/render/LookAtIK.h"

#include <vector>

namespace rr::gameplay {

// A captured pose: the local placement of every bone below the pose's root (in bone order, see
// CollectBones) and the solver set-up that goes with it. Authored as data; `UpdateInfo` captures one
// from a posed copy of a character.
class PoseInfo : public platform::Behaviour {
    RR_COMPONENT(PoseInfo)

public:
    std::vector<platform::Vector3> localPositions;
    std::vector<platform::Quaternion> localRotations;
    std::vector<platform::Vector3> localScales;
    platform::Ref<platform::FullBodyBipedIK> fullBodyBipedIk;
    platform::Ref<platform::LookAtIK> lookAtIK;
    bool lerpIK = true;
    bool isEmpty = true;
    bool havePositions = false;
    bool haveRotations = false;
    bool haveScales = false;

    // The root's descendants in depth-first pre-order, children in sibling order, the root left out.
    static void CollectBones(platform::Transform& root, std::vector<platform::Ref<platform::Transform>>& out);

    void UpdateInfo(bool writePositions, bool writeRotations, bool writeScales);
    void UpdateBools();
    void Clear();

    // The pose solver's chains and effectors; empty without a full-body solver.
    const std::vector<platform::FBIKChain>& ikChains() const;
    const std::vector<platform::IKEffector>& ikEffectors() const;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("localPositions", localPositions);
        f("localRotations", localRotations);
        f("localScales", localScales);
        f("fullBodyBipedIk", fullBodyBipedIk);
        f("lookAtIK", lookAtIK);
        f("lerpIK", lerpIK);
        f("isEmpty", isEmpty);
        f("havePositions", havePositions);
        f("haveRotations", haveRotations);
        f("haveScales", haveScales);
    }
};

} // namespace rr::gameplay
