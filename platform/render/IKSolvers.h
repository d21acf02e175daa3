#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace rr::platform {

class Transform;

// One end point of a full-body solver: the bone it moves and where to. With a target the effector
// follows the target's position and rotation; without one, `position` and `rotation`.
struct IKEffector {
    Ref<Transform> bone;
    Ref<Transform> target;
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;

    void DeclareFields(FieldVisitor& f) {
        f("bone", bone);
        f("target", target);
        f("position", position);
        f("rotation", rotation);
        f("positionWeight", positionWeight);
        f("rotationWeight", rotationWeight);
    }
};

// Which way a limb bends: towards `bendGoal`, by `weight`.
struct IKBendConstraint {
    Ref<Transform> bendGoal;
    float weight = 0.0f;

    void DeclareFields(FieldVisitor& f) {
        f("bendGoal", bendGoal);
        f("weight", weight);
    }
};

struct FBIKChain {
    IKBendConstraint bendConstraint;

    void DeclareFields(FieldVisitor& f) { f("bendConstraint", bendConstraint); }
};

enum class FullBodyBipedEffector {
    Body = 0,
    LeftShoulder = 1,
    RightShoulder = 2,
    LeftThigh = 3,
    RightThigh = 4,
    LeftHand = 5,
    RightHand = 6,
    LeftFoot = 7,
    RightFoot = 8
};
enum class FullBodyBipedChain { Body = 0, LeftArm = 1, RightArm = 2, LeftLeg = 3, RightLeg = 4 };

// The common part of the solvers: the master weight, the bones' default local poses (restored by
// FixTransforms) and the records of what was asked of it.
class IKSolver {
public:
    virtual ~IKSolver() = default;

    float IKPositionWeight = 1.0f;

    // Solves once.
    void Update();
    // Puts the solver's bones back to the local poses stored by StoreDefaultLocalState.
    void FixTransforms();
    void StoreDefaultLocalState();

    std::int64_t updateCount() const { return updateCount_; }
    std::int64_t fixCount() const { return fixCount_; }

protected:
    IKSolver() = default;
    IKSolver(const IKSolver&) = default;
    IKSolver& operator=(const IKSolver&) = default;

    virtual void Solve() = 0;
    virtual void CollectBones(std::vector<Ref<Transform>>& out) const = 0;

private:
    struct DefaultPose {
        Ref<Transform> bone;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    std::vector<DefaultPose> defaults_;
    std::vector<Ref<Transform>> scratch_;
    std::int64_t updateCount_ = 0;
    std::int64_t fixCount_ = 0;
};

// The full-body biped solver's data model: nine effectors and five chains (indexed by the enums
// above). The simple solve moves each effector's bone towards its goal: position by
// positionWeight × IKPositionWeight, rotation by rotationWeight × IKPositionWeight. Bend goals are
// kept for the pose tools; the simple solve does not bend limbs.
class IKSolverFullBodyBiped final : public IKSolver {
public:
    IKSolverFullBodyBiped();

    std::vector<IKEffector> effectors;
    std::vector<FBIKChain> chain;

    // A list that authored data made shorter is grown back to reach the entry.
    IKEffector& GetEffector(FullBodyBipedEffector e);
    FBIKChain& GetChain(FullBodyBipedChain c);

    void DeclareFields(FieldVisitor& f);

protected:
    void Solve() override;
    void CollectBones(std::vector<Ref<Transform>>& out) const override;
};

// The look-at solver: turns `head` to face the target (or `IKPosition` without one) by
// IKPositionWeight.
class IKSolverLookAt final : public IKSolver {
public:
    Ref<Transform> head;
    Ref<Transform> target;
    Vector3 IKPosition;

    void SetLookAtWeight(float weight) { IKPositionWeight = weight; }

    void DeclareFields(FieldVisitor& f);

protected:
    void Solve() override;
    void CollectBones(std::vector<Ref<Transform>>& out) const override;
};

} // namespace rr::platform
