#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <vector>

namespace rr::gameplay {

// The vehicle's passenger display: one hidden figure per child, shown one by one as survivors land.
class PeopleInCar : public platform::Behaviour {
    RR_COMPONENT(PeopleInCar)

public:
    std::vector<platform::Ref<platform::GameObject>> peoples;
    std::int32_t peopleNumber = 0;

    // Shows the next passenger; the count is not used.
    void ShowPeopleToCar(std::int32_t count);

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("peopleNumber", peopleNumber);
    }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::gameplay
