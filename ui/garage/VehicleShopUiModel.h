/*
 * Holds the state of the garage's vehicle card and the commands its buttons send. A controller
 * writes the reactive fields, the constructor's subscriptions turn their notifications into a
 * single Update signal, and the view answers that signal by rereading the properties. Commands
 * travel the other way, from the view to whoever subscribed to them.
 */
#pragma once

#include "framework/views/IObservableUpdateNotification.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <string>

namespace rr::ui {

// What the garage's card offers for the vehicle it shows.
enum class VehicleShopState : std::int32_t { Available = 0, Locked = 1, Owned = 2, Active = 3 };

// Extends the update notification, so a view can listen to one signal instead of seven properties.
class IVehicleShopUiModel : public framework::IObservableUpdateNotification {
public:
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& Title() const = 0;
    // The unlock level for a vehicle locked by the configuration, else empty.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& LockTitle() const = 0;
    // Already formatted as text; the number itself is not kept in the model.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& Price() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& ActivateTitle() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& BuyTitle() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Id() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<VehicleShopState>& Status() const = 0;
    // Executed with the card's vehicle id.
    virtual platform::rx::ReactiveCommand<std::int32_t>& ActivateCommand() = 0;
    // Carries no id, unlike ActivateCommand: the subscriber reads Id() when it is executed.
    virtual platform::rx::ReactiveCommand<>& BuyCommand() = 0;
};

// Raises Update whenever a text, the status or the id changes.
class VehicleShopUiModel final : public IVehicleShopUiModel {
public:
    // Subscribes to the five texts, the status and the id.
    VehicleShopUiModel();
    // The callbacks capture this, so they are released before the members they use are destroyed.
    ~VehicleShopUiModel() override { subscriptions_.Dispose(); }
    // A copy would carry subscriptions whose callbacks still point at the source object, so the
    // model is shared by pointer instead.
    VehicleShopUiModel(const VehicleShopUiModel&) = delete;
    VehicleShopUiModel& operator=(const VehicleShopUiModel&) = delete;

    platform::rx::ReactiveProperty<std::string> title;
    platform::rx::ReactiveProperty<std::string> price;
    platform::rx::ReactiveProperty<std::string> activateTitle;
    platform::rx::ReactiveProperty<std::string> lockTitle;
    platform::rx::ReactiveProperty<std::string> buyTitle;
    // Reads 0 until the card is first filled, so 0 alone does not show that a vehicle was set.
    platform::rx::ReactiveProperty<std::int32_t> id{0};
    platform::rx::ReactiveProperty<VehicleShopState> status{VehicleShopState::Available};
    platform::rx::ReactiveCommand<std::int32_t> activateCommand;
    platform::rx::ReactiveCommand<> buyCommand;
    // Executed by the property callbacks; Update() exposes it as a plain observable, so listeners
    // can subscribe but not raise it.
    platform::rx::ReactiveCommand<> updateObservable;

    const platform::rx::IReadOnlyReactiveProperty<std::string>& Title() const override { return title; }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& LockTitle() const override { return lockTitle; }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& Price() const override { return price; }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& ActivateTitle() const override {
        return activateTitle;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& BuyTitle() const override { return buyTitle; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Id() const override { return id; }
    const platform::rx::IReadOnlyReactiveProperty<VehicleShopState>& Status() const override { return status; }
    platform::rx::ReactiveCommand<std::int32_t>& ActivateCommand() override { return activateCommand; }
    platform::rx::ReactiveCommand<>& BuyCommand() override { return buyCommand; }
    const platform::rx::IObservable<platform::rx::Unit>& Update() const override { return updateObservable; }

private:
    // Declared last, so it is also destroyed before the properties it is subscribed to.
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::ui
