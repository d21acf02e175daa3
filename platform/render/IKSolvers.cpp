/*
 * Poses bones toward goals with two solvers: one places limbs and single bones at effectors, the
 * other turns a spine and head toward a point. The base class counts updates and keeps default
 * local poses of the bones each solver lists in CollectBones. StoreDefaultLocalState has to run
 * before FixTransforms can restore anything. Solving writes world positions and rotations straight
 * to the transforms, so each step starts from the pose left by the one before.
 */
#include "platform/render/IKSolvers.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace rr::platform {

void IKSolver::Update() {
    ++updateCount_;
    Solve();
}

void IKSolver::StoreDefaultLocalState() {
    // Replaces earlier defaults. A bone listed both by an effector and by a chain is stored twice
    // with the same pose, so restoring it twice changes nothing.
    scratch_.clear();
    CollectBones(scratch_);
    defaults_.clear();
    for (const auto& bone : scratch_)
        if (Transform* t = bone.get())
            defaults_.push_back(DefaultPose{bone, t->localPosition(), t->localRotation()});
}

void IKSolver::FixTransforms() {
    ++fixCount_;
    for (const auto& d : defaults_) {
        // Bones that no longer exist are skipped; the others still return to their stored pose.
        if (Transform* t = d.bone.get()) {
            t->SetLocalPosition(d.localPosition);
            t->SetLocalRotation(d.localRotation);
        }
    }
}

IKSolverFullBodyBiped::IKSolverFullBodyBiped() : effectors(9), chain(5) {}

IKEffector& IKSolverFullBodyBiped::GetEffector(FullBodyBipedEffector e) {
    auto i = static_cast<std::size_t>(e);
    // Grows a list that has become too short, for instance after loading fewer entries. Growth may
    // move the elements, so references from earlier calls must not be kept across it.
    if (effectors.size() <= i) effectors.resize(i + 1);
    return effectors[i];
}

FBIKChain& IKSolverFullBodyBiped::GetChain(FullBodyBipedChain c) {
    auto i = static_cast<std::size_t>(c);
    if (chain.size() <= i) chain.resize(i + 1);
    return chain[i];
}

namespace {

constexpr float kEpsilon = 1e-5f;

// Any direction square to `axis` (a unit vector).
Vector3 AnyPerpendicular(const Vector3& axis) {
    Vector3 p = Vector3::ProjectOnPlane(Vector3::up(), axis);
    // Up leaves almost nothing when the axis is nearly vertical; forward is then far from parallel
    // to it.
    if (p.sqrMagnitude() < kEpsilon) p = Vector3::ProjectOnPlane(Vector3::forward(), axis);
    return p.normalized();
}

// Turns `bone` in world space so that the direction `from` becomes `to`. Small turns are made too:
// a solve that is nearly done would otherwise stop a millimetre short.
void TurnBone(Transform& bone, const Vector3& from, const Vector3& to) {
    if (from.sqrMagnitude() < kEpsilon * kEpsilon || to.sqrMagnitude() < kEpsilon * kEpsilon) return;
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    const float d = Vector3::Dot(a, b);
    Quaternion turn;
    // For opposite directions the cross product vanishes and `s` below nears zero, so the axis has
    // to be chosen separately.
    if (d <= -1.0f + 1e-6f) {
        turn = Quaternion::AngleAxis(180.0f, AnyPerpendicular(a));
    } else {
        const Vector3 c = Vector3::Cross(a, b);
        if (c.sqrMagnitude() == 0.0f) return;
        // Half-angle form without trigonometry: s is twice the cosine of half the angle, and the
        // cross product's length is the sine of the full angle. For a 90 degree turn d = 0 and s =
        // 1.414, so the vector part has length 0.707 and w is 0.707.
        const float s = std::sqrt((1.0f + d) * 2.0f);
        turn = Quaternion::Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
    }
    bone.SetRotation(turn * bone.rotation());
}

} // namespace

void IKSolverFullBodyBiped::Solve() {
    const float master = Mathf::Clamp01(IKPositionWeight);
    // Effectors run in index order, so a later one works on bones that earlier ones may already
    // have moved.
    for (std::size_t i = 0; i < effectors.size(); ++i) {
        IKEffector& e = effectors[i];
        if (Transform* target = e.target.get()) {
            // A live target overwrites the effector's own goal on each solve. Without one, the
            // last position and rotation stay in force.
            e.position = target->position();
            e.rotation = target->rotation();
        }
        const float wp = Mathf::Clamp01(e.positionWeight) * master;
        const float wr = Mathf::Clamp01(e.rotationWeight) * master;
        // A limb that was solved is finished, even at zero weight. Moving its end bone directly as
        // well would pull it off the limb; that is only the fallback for effectors without a
        // usable three-node chain.
        if (SolveLimb(i, e, wp, wr)) continue;
        Transform* bone = e.bone.get();
        if (!bone) continue;
        if (wp > 0.0f) bone->SetPosition(Vector3::Lerp(bone->position(), e.position, wp));
        if (wr > 0.0f) bone->SetRotation(Quaternion::Slerp(bone->rotation(), e.rotation, wr));
    }
}

// Two-bone solve for a hand or foot effector. It returns false, with nothing moved, if the
// effector is no limb end or its chain lacks one of the first three nodes. The bones moved are the
// chain's nodes, not `e.bone`.
bool IKSolverFullBodyBiped::SolveLimb(std::size_t effectorIndex, IKEffector& e, float wp, float wr) {
    constexpr auto kFirstEnd = static_cast<std::size_t>(FullBodyBipedEffector::LeftHand);
    constexpr auto kLastEnd = static_cast<std::size_t>(FullBodyBipedEffector::RightFoot);
    if (effectorIndex < kFirstEnd || effectorIndex > kLastEnd) return false;
    // LeftHand .. RightFoot end the chains LeftArm .. RightLeg.
    const std::size_t chainIndex = effectorIndex - kFirstEnd + static_cast<std::size_t>(FullBodyBipedChain::LeftArm);
    if (chainIndex >= chain.size()) return false;
    const FBIKChain& limb = chain[chainIndex];
    if (limb.nodes.size() < 3) return false;
    Transform* upper = limb.nodes[0].get();
    Transform* middle = limb.nodes[1].get();
    Transform* end = limb.nodes[2].get();
    if (!upper || !middle || !end) return false;

    if (wp > 0.0f) {
        const Vector3 a = upper->position();
        const Vector3 b = middle->position();
        const Vector3 c = end->position();
        const float l1 = (b - a).magnitude();
        const float l2 = (c - b).magnitude();
        // The position weight shortens the way to the goal: at 0.5 the limb is solved for the
        // point halfway between its present end and the effector.
        const Vector3 goal = Vector3::Lerp(c, e.position, wp);
        const Vector3 toGoal = goal - a;
        const float distance = toGoal.magnitude();
        // These lengths are divisors below, so a collapsed limb or a goal at its root leaves the
        // position alone.
        if (l1 > kEpsilon && l2 > kEpsilon && distance > kEpsilon) {
            const Vector3 axis = toGoal / distance;
            // The bend plane: the limb's current bend, turned toward the bend goal.
            Vector3 bend = Vector3::ProjectOnPlane(b - a, axis);
            // A straight limb shows no bend direction, so some perpendicular has to stand in.
            bend = bend.sqrMagnitude() < kEpsilon * kEpsilon ? AnyPerpendicular(axis) : bend.normalized();
            const IKBendConstraint& constraint = limb.bendConstraint;
            const float bendWeight = Mathf::Clamp01(constraint.weight);
            if (Transform* goalBone = constraint.bendGoal.get(); goalBone && bendWeight > 0.0f) {
                const Vector3 toBendGoal = Vector3::ProjectOnPlane(goalBone->position() - a, axis);
                if (toBendGoal.sqrMagnitude() > kEpsilon * kEpsilon) {
                    const Vector3 blended = Vector3::Lerp(bend, toBendGoal.normalized(), bendWeight);
                    // Opposite directions at weight 0.5 cancel to zero; the current bend is kept
                    // then.
                    if (blended.sqrMagnitude() > kEpsilon * kEpsilon) bend = blended.normalized();
                }
            }
            // Out of reach the limb lies straight toward the goal; too close it folds as far as it can.
            const float reach = Mathf::Clamp(distance, std::fabs(l1 - l2), l1 + l2);
            // Law of cosines for the angle at the upper joint. With both bones 1 long and the goal
            // at distance 1 the cosine is 0.5 and the sine 0.866, so the middle joint lies 0.5
            // along the axis and 0.866 toward the bend. At distance 3, reach is 2 and the cosine
            // 1: a straight limb.
            const float cosUpper = Mathf::Clamp((l1 * l1 + reach * reach - l2 * l2) / (2.0f * l1 * reach), -1.0f, 1.0f);
            const float sinUpper = std::sqrt(std::max(0.0f, 1.0f - cosUpper * cosUpper));
            const Vector3 newMiddle = a + axis * (l1 * cosUpper) + bend * (l1 * sinUpper);
            TurnBone(*upper, b - a, newMiddle - a);
            // Positions are read again because turning the upper bone has carried the middle and
            // end along.
            const Vector3 middleAt = middle->position();
            TurnBone(*middle, end->position() - middleAt, a + axis * reach - middleAt);
        }
    }
    // The end's rotation comes after the two turns, which would otherwise carry it away from its
    // goal.
    if (wr > 0.0f) end->SetRotation(Quaternion::Slerp(end->rotation(), e.rotation, wr));
    return true;
}

void IKSolverFullBodyBiped::CollectBones(std::vector<Ref<Transform>>& out) const {
    for (const IKEffector& e : effectors)
        if (e.bone) out.push_back(e.bone);
    for (const FBIKChain& c : chain)
        for (const auto& node : c.nodes)
            if (node) out.push_back(node);
}

void IKSolverFullBodyBiped::DeclareFields(FieldVisitor& f) {
    f("IKPositionWeight", IKPositionWeight);
    f("effectors", effectors);
    f("chain", chain);
}

void IKSolverLookAt::Solve() {
    // The target's position is copied even at zero weight; without a target the last IKPosition
    // remains the goal.
    if (Transform* t = target.get()) IKPosition = t->position();
    const float w = Mathf::Clamp01(IKPositionWeight);
    if (w <= 0.0f) return;
    // Each spine bone turns its forward toward the goal by an equal share of the body weight.
    const float share = spine.empty() ? 0.0f : Mathf::Clamp01(bodyWeight) / static_cast<float>(spine.size());
    for (const auto& bone : spine) {
        Transform* s = bone.get();
        if (!s || share <= 0.0f) continue;
        const Vector3 dir = IKPosition - s->position();
        if (dir.sqrMagnitude() < 1e-12f) continue;
        const Quaternion full = Quaternion::FromToRotation(s->forward(), dir);
        // Three spine bones with a body weight of 0.6 get 0.2 each, and an overall weight of 0.5
        // makes that 0.1 of the turn still needed. The partial turn is applied in world space, in
        // front of the bone's rotation.
        s->SetRotation(Quaternion::Slerp(Quaternion::identity(), full, share * w) * s->rotation());
    }
    Transform* h = head.get();
    if (!h) return;
    const Vector3 dir = IKPosition - h->position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    // The head goes last, since spine turns may carry it. It ignores `bodyWeight`, so at full
    // weight it faces the goal whatever the spine did.
    h->SetRotation(Quaternion::Slerp(h->rotation(), Quaternion::LookRotation(dir), w));
}

void IKSolverLookAt::CollectBones(std::vector<Ref<Transform>>& out) const {
    for (const auto& bone : spine)
        if (bone) out.push_back(bone);
    if (head) out.push_back(head);
}

void IKSolverLookAt::DeclareFields(FieldVisitor& f) {
    f("IKPositionWeight", IKPositionWeight);
    f("spine", spine);
    f("bodyWeight", bodyWeight);
    f("head", head);
    f("target", target);
    f("IKPosition", IKPosition);
}

} // namespace rr::platform
