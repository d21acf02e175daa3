#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "platform/core/Behaviour.h"
#include "platform/render/IKComponent.h"

#include <memory>
#include <vector>

namespace rr::gameplay {

// Runs a character's solvers in order after the frame's animation.
class IkHelper : public platform::Behaviour {
    RR_COMPONENT(IkHelper)

public:
    std::vector<platform::Ref<platform::IKComponent>> iks;
    bool updateEveryFrame = false;

    // Each solver in `iks` order: bones back to their defaults when it fixes transforms, then a solve.
    void UpdateAllIK();
    void EnableAll();
    // Also stops the per-frame updates.
    void DisableAll();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("iks", iks);
        f("updateEveryFrame", updateEveryFrame);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<framework::IDisposableItem> routine_;
};

} // namespace rr::gameplay
