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

// A limb chain lists its bones from the root: upper bone, middle bone, end bone. With all three set,
// the chain's end effector bends the limb to reach its goal; otherwise that effector moves its bone
// directly.
struct FBIKChain {
    std::vector<Ref<Transform>> nodes;
    IKBendConstraint bendConstraint;

    void DeclareFields(FieldVisitor& f) {
        f("nodes", nodes);
        f("bendConstraint", bendConstraint);
    }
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

// The full-body biped solver: nine effectors and five chains (indexed by the enums above). Each
// effector's goal is blended from where its bone is by positionWeight × IKPositionWeight (and the
// rotation by rotationWeight × IKPositionWeight). The body, shoulder and thigh effectors move their
// bones to the goal. A hand or foot effector whose limb chain has its three bones bends that limb
// with a two-bone solve: the limb keeps its bone lengths, reaches the goal when it can and points
// straight at it when it cannot, and bends in the plane of its current bend turned toward the
// chain's bend goal by the bend weight.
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

private:
    // True when the limb chain of a hand or foot effector has its three bones.
    bool SolveLimb(std::size_t effectorIndex, IKEffector& e, float wp, float wr);
};

// The look-at solver: turns its bones toward the target (or `IKPosition` without one) by
// IKPositionWeight: the `spine` bones, from the root up, each by its share of `bodyWeight`, then
// `head` all the way.
class IKSolverLookAt final : public IKSolver {
public:
    std::vector<Ref<Transform>> spine;
    Ref<Transform> head;
    Ref<Transform> target;
    Vector3 IKPosition;
    float bodyWeight = 0.5f;

    void SetLookAtWeight(float weight) { IKPositionWeight = weight; }

    void DeclareFields(FieldVisitor& f);

protected:
    void Solve() override;
    void CollectBones(std::vector<Ref<Transform>>& out) const override;
};

} // namespace rr::platform
