#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace rr::devtools {

// Shows how many zombies are visible; the label is written only when the count changes.
class ZombiesCounter final : public platform::Behaviour {
    RR_COMPONENT(ZombiesCounter)

public:
    std::int32_t counterValue = 0;
    platform::Ref<platform::Text> counter;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("counter", counter);
    }

protected:
    void Awake() override;
    void Update() override;
};

} // namespace rr::devtools
