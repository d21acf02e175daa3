#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <cstdint>

namespace rr::ui {

// Shows one of three vehicle pictures.
class SetCarInChapter final : public platform::Behaviour {
    RR_COMPONENT(SetCarInChapter)

public:
    platform::Ref<platform::GameObject> car1;
    platform::Ref<platform::GameObject> car2;
    platform::Ref<platform::GameObject> car3;

    // 0, 1 or 2 shows that picture; any other index hides all three.
    void SetCar(std::int32_t index);

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("car1", car1);
        f("car2", car2);
        f("car3", car3);
    }

protected:
    void Start() override { SetCar(-1); }
};

} // namespace rr::ui
