#pragma once

#include "platform/core/Behaviour.h"

namespace rr::platform {

// Sizes its own rectangle to the layout group on its object: to the group's min or preferred size
// on each axis that is not Unconstrained. Runs as part of the layout passes (LayoutRebuilder),
// before the group places its children.
class ContentSizeFitter final : public Behaviour {
    RR_COMPONENT(ContentSizeFitter)

public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }

    void DeclareFields(FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("horizontalFit", horizontalFit);
        f("verticalFit", verticalFit);
    }

private:
    void Fit(int axis);
};

} // namespace rr::platform
