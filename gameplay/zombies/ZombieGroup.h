#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace rr::gameplay {

// Marks a group of zombies; it lists its direct children when it starts.
class ZombieGroup : public platform::Behaviour {
    RR_COMPONENT(ZombieGroup)

public:
    std::vector<platform::Ref<platform::GameObject>> zombie;

protected:
    void Start() override;
};

// Marks a crowd of zombies; it has no behaviour.
class ZombieCrowd : public platform::Behaviour {
    RR_COMPONENT(ZombieCrowd)
};

} // namespace rr::gameplay
