#pragma once

#include "gameplay/survivors/SavePeople.h"
#include "platform/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace rr::gameplay {

// Groups the survivors of one stretch of road: one SavePeople per direct child, in child order.
class SavePeopleManager : public platform::Behaviour {
    RR_COMPONENT(SavePeopleManager)

public:
    std::vector<platform::Ref<SavePeople>> savePeople;
    std::int32_t peopleCount = 0;

protected:
    void Awake() override;
};

} // namespace rr::gameplay
