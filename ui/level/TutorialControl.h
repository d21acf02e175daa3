#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Animator.h"
#include "platform/rx/CompositeDisposable.h"

namespace rr::ui {

// The tutorial hint: disappears (its animator's "Disappear" trigger) at every press on the screen.
class TutorialControl : public platform::Behaviour {
    RR_COMPONENT(TutorialControl)

public:
    static constexpr const char* PressedOnScreenAnimatorTrigger = "Disappear";

    platform::Ref<platform::Animator> animator;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("animator", animator);
    }

protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::ui
