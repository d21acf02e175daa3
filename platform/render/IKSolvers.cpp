#include "platform/render/IKSolvers.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace rr::platform {

void IKSolver::Update() {
    ++updateCount_;
    Solve();
}

void IKSolver::StoreDefaultLocalState() {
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
        if (Transform* t = d.bone.get()) {
            t->SetLocalPosition(d.localPosition);
            t->SetLocalRotation(d.localRotation);
        }
    }
}

IKSolverFullBodyBiped::IKSolverFullBodyBiped() : effectors(9), chain(5) {}

IKEffector& IKSolverFullBodyBiped::GetEffector(FullBodyBipedEffector e) {
    auto i = static_cast<std::size_t>(e);
    if (effectors.size() <= i) effectors.resize(i + 1);
    return effectors[i];
}

FBIKChain& IKSolverFullBodyBiped::GetChain(FullBodyBipedChain c) {
    auto i = static_cast<std::size_t>(c);
    if (chain.size() <= i) chain.resize(i + 1);
    return chain[i];
}

void IKSolverFullBodyBiped::Solve() {
    const float master = Mathf::Clamp01(IKPositionWeight);
    for (IKEffector& e : effectors) {
        if (Transform* target = e.target.get()) {
            e.position = target->position();
            e.rotation = target->rotation();
        }
        Transform* bone = e.bone.get();
        if (!bone) continue;
        const float wp = Mathf::Clamp01(e.positionWeight) * master;
        const float wr = Mathf::Clamp01(e.rotationWeight) * master;
        if (wp > 0.0f) bone->SetPosition(Vector3::Lerp(bone->position(), e.position, wp));
        if (wr > 0.0f) bone->SetRotation(Quaternion::Slerp(bone->rotation(), e.rotation, wr));
    }
}

void IKSolverFullBodyBiped::CollectBones(std::vector<Ref<Transform>>& out) const {
    for (const IKEffector& e : effectors)
        if (e.bone) out.push_back(e.bone);
}

void IKSolverFullBodyBiped::DeclareFields(FieldVisitor& f) {
    f("IKPositionWeight", IKPositionWeight);
    f("effectors", effectors);
    f("chain", chain);
}

void IKSolverLookAt::Solve() {
    Transform* h = head.get();
    if (!h) return;
    if (Transform* t = target.get()) IKPosition = t->position();
    const Vector3 dir = IKPosition - h->position();
    const float w = Mathf::Clamp01(IKPositionWeight);
    if (dir.sqrMagnitude() < 1e-12f || w <= 0.0f) return;
    h->SetRotation(Quaternion::Slerp(h->rotation(), Quaternion::LookRotation(dir), w));
}

void IKSolverLookAt::CollectBones(std::vector<Ref<Transform>>& out) const {
    if (head) out.push_back(head);
}

void IKSolverLookAt::DeclareFields(FieldVisitor& f) {
    f("IKPositionWeight", IKPositionWeight);
    f("head", head);
    f("target", target);
    f("IKPosition", IKPosition);
}

} // namespace rr::platform
