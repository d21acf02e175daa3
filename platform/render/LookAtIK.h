#pragma once

#include "platform/render/IKComponent.h"

namespace rr::platform {

// The look-at solver as a component (see IKComponent).
class LookAtIK final : public IKComponent {
    RR_COMPONENT(LookAtIK)

public:
    IKSolverLookAt solver;

    IKSolver& GetIKSolver() override { return solver; }

    void DeclareFields(FieldVisitor& f) override {
        IKComponent::DeclareFields(f);
        f("solver", solver);
    }
};

} // namespace rr::platform
