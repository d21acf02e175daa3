/*
 * Keeps a list of vehicles that have a model and an index into it. Initialize, MoveTo and Step
 * settle the index and then call Show, which has the model instantiated and publishes the vehicle.
 * Swipes drive the same steps while the component is enabled.
 */
#include "ui/selectors/VehicleSelectorTapToPlayView.h"

#include "framework/lifetime/RxExtension.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "ui/selectors/HorizontalSwipe.h"

#include <fmt/format.h>

namespace rr::ui {

void VehicleSelectorTapToPlayView::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("activeVehicleIndex", activeVehicleIndex);
    f("swipeLimit", swipeLimit);
    f("vehicleInstantiater", vehicleInstantiater);
}

void VehicleSelectorTapToPlayView::Initialize(const std::vector<VehiclePtr>& vehicles, std::int32_t activeVehicleId) {
    vehicleItems_.clear();
    // Positions count in this filtered list, not in the caller's: of A, B without a model and C, C
    // has position 1.
    for (const auto& vehicle : vehicles)
        if (vehicle && vehicle->VehicleView()) vehicleItems_.push_back(vehicle);
    // Set before the search, so a value still below 0 afterwards means the id was not found.
    activeVehicleIndex = -1;
    for (std::size_t i = 0; i < vehicleItems_.size(); ++i)
        if (vehicleItems_[i]->Id() == activeVehicleId) {
            activeVehicleIndex = static_cast<std::int32_t>(i);
            break;
        }
    if (activeVehicleIndex < 0) {
        platform::Log::Error(fmt::format(
            "VehicleSelectorTapToPlayView: vehicle {0} has no model to show; nothing is shown", activeVehicleId));
        return;
    }
    Show();
}

void VehicleSelectorTapToPlayView::MoveTo(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vehicleItems_.size()) {
        platform::Log::Error(fmt::format("VehicleSelectorTapToPlayView: no vehicle at position {0} of {1}", index,
                                         vehicleItems_.size()));
        // The vehicle on show and its index stay as they were.
        return;
    }
    activeVehicleIndex = index;
    Show();
}

void VehicleSelectorTapToPlayView::Step(int by) {
    if (vehicleItems_.empty()) return;
    // With 4 vehicles, a step forward from 3 gives 4, which wraps to 0, and a step back from 0
    // gives -1, which wraps to 3.
    activeVehicleIndex = platform::Mathf::RoundToInt(platform::Mathf::Repeat(
        static_cast<float>(activeVehicleIndex + by), static_cast<float>(vehicleItems_.size())));
    Show();
}

void VehicleSelectorTapToPlayView::Next() {
    Step(1);
}

void VehicleSelectorTapToPlayView::Previous() {
    Step(-1);
}

// Needs a valid activeVehicleIndex, as it does not check the range itself; its callers do that
// first.
void VehicleSelectorTapToPlayView::Show() {
    const auto& vehicle = vehicleItems_[static_cast<std::size_t>(activeVehicleIndex)];
    if (auto* display = vehicleInstantiater.get())
        display->Instantiate(vehicle->Id());
    else
        platform::Log::Error("VehicleSelectorTapToPlayView: no model display");
    // Published even without a display, so listeners still follow the selection.
    activeVehicle_.SetValue(vehicle);
}

void VehicleSelectorTapToPlayView::OnEnable() {
    swipeGesture = HorizontalSwipe::Subscribe([this] { return swipeLimit; }, [this](bool toTheLeft) {
        if (toTheLeft)
            Previous();
        else
            Next();
    });
}

void VehicleSelectorTapToPlayView::OnDisable() {
    // The swipe callbacks hold `this`, so they end here; OnEnable subscribes anew.
    swipeGesture = framework::RxExtension::Cancel(swipeGesture);
}

} // namespace rr::ui
