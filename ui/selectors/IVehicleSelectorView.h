#pragma once

#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace rr::ui {

// The vehicle on show in the garage, and the steps between vehicles.
class IVehicleSelectorView {
public:
    using VehiclePtr = std::shared_ptr<game::IVehicleItemData>;

    virtual ~IVehicleSelectorView() = default;
    virtual platform::rx::ReactiveProperty<VehiclePtr>& ActiveVehicle() = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    virtual void MoveTo(int index) = 0;
};

} // namespace rr::ui
