#pragma once

#include "platform/render/IKComponent.h"

namespace rr::platform {

// The full-body biped solver as a component (see IKComponent).
class FullBodyBipedIK final : public IKComponent {
    RR_COMPONENT(FullBodyBipedIK)

public:
    IKSolverFullBodyBiped solver;

    IKSolver& GetIKSolver() override { return solver; }

    void DeclareFields(FieldVisitor& f) override {
        IKComponent::DeclareFields(f);
        f("solver", solver);
    }
};

} // namespace rr::platform
