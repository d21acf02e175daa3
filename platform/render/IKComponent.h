#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/IKSolvers.h"

namespace rr::platform {

// Base of the solver components, so a character's solvers can be kept in one list and updated in
// order. While enabled a solver component solves once a frame in LateUpdate (after the frame's
// animation); `UpdateSolver` does the same on demand: with `fixTransforms` it first puts the
// bones back to their default local poses (taken when the component wakes), then it solves.
class IKComponent : public Behaviour {
public:
    bool fixTransforms = true;

    virtual IKSolver& GetIKSolver() = 0;
    void UpdateSolver() {
        IKSolver& s = GetIKSolver();
        if (fixTransforms) s.FixTransforms();
        s.Update();
    }

    void DeclareFields(FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("fixTransforms", fixTransforms);
    }

protected:
    IKComponent() = default;
    void Awake() override { GetIKSolver().StoreDefaultLocalState(); }
    void LateUpdate() override { UpdateSolver(); }
};

} // namespace rr::platform
