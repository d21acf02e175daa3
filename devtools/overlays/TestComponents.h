#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>

namespace rr::devtools {

// A counter a test scene's button adds to.
class tester final : public platform::Behaviour {
    RR_COMPONENT(tester)

public:
    std::int32_t q = 0;
    void Add() { ++q; }
};

// A test scene's button: loads the active scene again, replacing every loaded scene.
class ReloadAction final : public platform::Behaviour {
    RR_COMPONENT(ReloadAction)

public:
    void Reload();
};

} // namespace rr::devtools
