#pragma once

#include "gameplay/parts/VehicleInstantiater.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"
#include "ui/selectors/IVehicleSelectorView.h"

#include <cstdint>
#include <vector>

namespace rr::ui {

// The current garage switcher: keeps no cards and replaces the vehicle model shown in the menu
// scene on every step.
class VehicleSelectorTapToPlayView : public platform::Behaviour, public IVehicleSelectorView {
    RR_COMPONENT(VehicleSelectorTapToPlayView)

public:
    // Position of the vehicle on show in `vehicleItems`; -1 while none is shown.
    std::int32_t activeVehicleIndex = -1;
    float swipeLimit = 100.0f;
    platform::Ref<gameplay::VehicleInstantiater> vehicleInstantiater;
    platform::rx::DisposablePtr swipeGesture;

    // The vehicles with a model, in map order.
    const std::vector<VehiclePtr>& vehicleItems() const { return vehicleItems_; }

    // Shows the active vehicle; one that is not offered (no model) is logged and nothing is shown.
    void Initialize(const std::vector<VehiclePtr>& vehicles, std::int32_t activeVehicleId);

    platform::rx::ReactiveProperty<VehiclePtr>& ActiveVehicle() override { return activeVehicle_; }
    // Both wrap around the ends.
    void Next() override;
    void Previous() override;
    // An index outside the offered vehicles is logged and ignored.
    void MoveTo(int index) override;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(int by);
    void Show();

    std::vector<VehiclePtr> vehicleItems_;
    platform::rx::ReactiveProperty<VehiclePtr> activeVehicle_;
};

} // namespace rr::ui
