/*
 * Builds a pooled card for each vehicle, hands the cards to the layout and translates the layout's
 * active card back into a vehicle. Next, Previous and MoveTo only drive the layout; the active
 * vehicle follows through the subscription made in Initialize.
 */
#include "ui/selectors/VehicleSelectorView.h"

#include "framework/lifetime/RxExtension.h"
#include "framework/pools/ObjectPoolExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/selectors/HorizontalSwipe.h"

#include <fmt/format.h>

namespace rr::ui {

using platform::Ref;

void VehicleSelectorView::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("levelSelector", levelSelector);
    f("swipeLimit", swipeLimit);
}

void VehicleSelectorView::Initialize(const std::vector<VehiclePtr>& vehicles) {
    for (const auto& vehicle : vehicles) {
        if (!vehicle) continue;
        const auto card = framework::ObjectPoolExtension::Spawn<VehicleSelectorItemView>(vehicle->VehicleSelectorView());
        if (!card) {
            platform::Log::Error(
                fmt::format("VehicleSelectorView: vehicle {0} has no selector card; it is left out", vehicle->Id()));
            continue;
        }
        const SelectorViewBase::Item item(card);
        // Keyed by the same item the layout later publishes as its active view, which is how the
        // subscription finds the vehicle.
        itemsMap[item] = vehicle;
        // Hidden until the layout has placed the card and switches it on again.
        card->gameObject().SetActive(false);
        selectorItems.push_back(item);
        items.push_back(card);
    }
    auto* layout = levelSelector.get();
    // Without a layout the cards stay hidden and no subscription is made.
    if (!layout) {
        platform::Log::Error("VehicleSelectorView: no layout; no cards are shown");
        return;
    }
    layout->Initialize(selectorItems);
    activeVehicle_.SetValue(vehicles.empty() ? nullptr : vehicles.front());
    subscriptions_.Add(layout->ActiveView().Subscribe([this](const SelectorViewBase::Item& card) {
        // An empty or unknown card gives a null vehicle.
        const auto found = itemsMap.find(card);
        activeVehicle_.SetValue(found == itemsMap.end() ? nullptr : found->second);
    }));
}

void VehicleSelectorView::Next() {
    // The layout decides what happens at the ends: a ring wraps around, a row stays put.
    if (auto* layout = levelSelector.get()) layout->Next();
}

void VehicleSelectorView::Previous() {
    if (auto* layout = levelSelector.get()) layout->Previous();
}

void VehicleSelectorView::MoveTo(int index) {
    if (auto* layout = levelSelector.get()) layout->RotateTo(index);
}

void VehicleSelectorView::OnEnable() {
    swipeGesture = HorizontalSwipe::Subscribe([this] { return swipeLimit; }, [this](bool toTheLeft) {
        if (toTheLeft)
            Next();
        else
            Previous();
    });
}

void VehicleSelectorView::OnDisable() {
    swipeGesture = framework::RxExtension::Cancel(swipeGesture);
}

void VehicleSelectorView::OnDestroy() {
    // Unlike the swipes, the layout subscription outlasts OnDisable, so the active vehicle is kept
    // up to date while the component is disabled. Its callback holds `this`, so it is cut on
    // destruction.
    subscriptions_.Dispose();
}

} // namespace rr::ui
