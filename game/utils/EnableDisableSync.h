/*
 * Passes this component's enabled state on to a list of others, with one switch for each
 * direction.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

namespace rr::game {

// Mirrors its own enabling and disabling onto other components.
class EnableDisableSync : public platform::Behaviour {
    RR_COMPONENT(EnableDisableSync)

public:
    // The two switches are independent: with only this one set, the others are turned on together
    // with this component but stay on when it is disabled.
    bool enableOthers = false;
    bool disableOthers = false;
    std::vector<platform::Ref<platform::Behaviour>> others;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("enableOthers", enableOthers);
        f("disableOthers", disableOthers);
        f("others", others);
    }

protected:
    void OnEnable() override { SetOthers(enableOthers, true); }
    void OnDisable() override { SetOthers(disableOthers, false); }

private:
    // When the direction is not wanted, the others keep the state they have. Empty entries in the
    // list are skipped.
    void SetOthers(bool wanted, bool enabled) {
        if (!wanted) return;
        for (const auto& other : others)
            if (other) other->SetEnabled(enabled);
    }
};

} // namespace rr::game
