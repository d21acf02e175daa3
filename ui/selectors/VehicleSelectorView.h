#pragma once

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"
#include "ui/selectors/IVehicleSelectorView.h"
#include "ui/selectors/SelectorViewBase.h"
#include "ui/selectors/VehicleSelectorItemView.h"

#include <unordered_map>
#include <vector>

namespace rr::ui {

// The older garage selector: one card per vehicle on a selector layout, turned by swipes.
class VehicleSelectorView : public platform::Behaviour, public IVehicleSelectorView {
    RR_COMPONENT(VehicleSelectorView)

public:
    platform::Ref<SelectorViewBase> levelSelector;
    // Screen units of horizontal travel that make a swipe.
    float swipeLimit = 100.0f;
    std::unordered_map<SelectorViewBase::Item, VehiclePtr> itemsMap;
    std::vector<SelectorViewBase::Item> selectorItems;
    std::vector<platform::Ref<VehicleSelectorItemView>> items;
    platform::rx::DisposablePtr swipeGesture;

    // A vehicle without a card template is left out (logged).
    void Initialize(const std::vector<VehiclePtr>& vehicles);

    platform::rx::ReactiveProperty<VehiclePtr>& ActiveVehicle() override { return activeVehicle_; }
    void Next() override;
    void Previous() override;
    void MoveTo(int index) override;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::rx::ReactiveProperty<VehiclePtr> activeVehicle_;
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::ui
