#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace rr::devtools {

// Hides a debug object in the full game: shown as `IsActive` says with `forceMode`, otherwise only
// in a build of a single scene (a test build).
class DebugModeBehaviour final : public platform::Behaviour {
    RR_COMPONENT(DebugModeBehaviour)

public:
    bool forceMode = false;
    platform::Ref<platform::GameObject> target;
    bool IsActive = false;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("forceMode", forceMode);
        f("target", target);
        f("IsActive", IsActive);
    }

protected:
    void Start() override;
};

// Switches its own object off when it starts.
class DebugUI final : public platform::Behaviour {
    RR_COMPONENT(DebugUI)

protected:
    void Start() override { gameObject().SetActive(false); }
};

} // namespace rr::devtools
