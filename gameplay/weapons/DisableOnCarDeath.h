#pragma once

#include "platform/core/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

#include <vector>

namespace rr::gameplay {

// Switches the listed components off while the vehicle is dead and on again when it is revived.
class DisableOnCarDeath : public platform::Behaviour {
    RR_COMPONENT(DisableOnCarDeath)

public:
    std::vector<platform::Ref<platform::Behaviour>> behaviours;

    virtual void OnCarDeath();
    virtual void OnCarRevived();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::gameplay
