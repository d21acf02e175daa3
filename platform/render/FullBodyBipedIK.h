#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/IKSolvers.h"

namespace rr::platform {

// The solver as a component. While enabled it solves once a frame in LateUpdate (after the frame's
// animation), first restoring the bones' default local poses when `fixTransforms` is set; code may
// also call `solver.Update()` itself. The default poses are taken when it wakes.
class FullBodyBipedIK final : public Behaviour {
    RR_COMPONENT(FullBodyBipedIK)

public:
    IKSolverFullBodyBiped solver;
    bool fixTransforms = true;

    void DeclareFields(FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("solver", solver);
        f("fixTransforms", fixTransforms);
    }

protected:
    void Awake() override { solver.StoreDefaultLocalState(); }
    void LateUpdate() override {
        if (fixTransforms) solver.FixTransforms();
        solver.Update();
    }
};

} // namespace rr::platform
