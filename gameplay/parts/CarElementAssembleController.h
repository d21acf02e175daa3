#pragma once

#include "game/profile/VehicleUpgradeModel.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/rx/CompositeDisposable.h"

#include <vector>

namespace rr::gameplay {

class PartMover;

// At the root of a part view: when asked, its pieces fly apart along their up axes and snap back,
// one after another.
class CarElementAssembleController : public platform::Behaviour {
    RR_COMPONENT(CarElementAssembleController)

public:
    // Stop handles of the running piece routines.
    platform::rx::CompositeDisposable disposable;
    // In stagger order.
    std::vector<platform::Ref<PartMover>> readyParts;
    float offset = 1.2f;
    platform::Vector3 offsetRotation{0.0f, 0.0f, 0.0f};
    platform::Vector3 offsetScale{0.0f, 0.0f, 0.0f};
    float parDelayOffset = 0.05f;
    float switchPointDelay = 0.0f;
    float offsetNormalize = 0.5f;
    float assembleSpeedPosition = 10.0f;
    float assembleSpeedPositionFast = 20.0f;
    float assembleSpeedRotation = 7.0f;
    float assembleSpeedScale = 10.0f;
    game::VehicleItemType type = game::VehicleItemType::Engine;

    // Restarts the animation of every piece; nothing while the view is inactive.
    void Assemble();
    void ResetParts();
    void Prepare();
    void StartAssemble();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    void LogEmptyItem() const;
};

} // namespace rr::gameplay
