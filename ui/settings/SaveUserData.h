#pragma once

#include "platform/core/Behaviour.h"
#include "platform/fsm/ComponentOperations.h"

namespace rr::ui {

// A scene button's target: saves the profile.
class SaveUserData final : public platform::Behaviour {
    RR_COMPONENT(SaveUserData)

public:
    // Without a game there is nothing to save (logged).
    void Save();

private:
    static inline const bool rrOperations_ =
        platform::fsm::ComponentOperations::Register<SaveUserData>("Save", &SaveUserData::Save);
};

} // namespace rr::ui
