/*
 * Shows the vehicle card and sends its button presses to the model. Initialization wires the
 * clicks and the model's Update signal; each signal requests a redraw, which rereads all the texts
 * and picks the visible button from the status. The view keeps no state of its own between
 * redraws.
 */
#include "ui/garage/VehicleShopUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"

namespace rr::ui {

using framework::StringComparison;
using framework::UiValueExtensions;

void VehicleShopUiView::OnInitialize(const std::shared_ptr<IVehicleShopUiModel>& model) {
    if (!model) return;
    using framework::RxLifetimeExtension;
    // Weak so that the click callbacks do not extend the model's life; a late click is dropped.
    std::weak_ptr<IVehicleShopUiModel> weak = model;
    if (buy) {
        RxLifetimeExtension::AddTo(buy->OnClickAsObservable().Subscribe([weak] {
            if (auto card = weak.lock()) card->BuyCommand().Execute();
        }),
                                   LifeTime());
    }
    if (activate) {
        RxLifetimeExtension::AddTo(activate->OnClickAsObservable().Subscribe([weak] {
            // The id is read at the click, so it matches the card even after it has moved to
            // another vehicle.
            if (auto card = weak.lock()) card->ActivateCommand().Execute(card->Id().Value());
        }),
                                   LifeTime());
    }
    // The callback uses this, so the subscription is bound to the view's lifetime.
    RxLifetimeExtension::AddTo(model->Update().Subscribe([this] { UpdateView(); }), LifeTime());
    UiView::OnInitialize(model);
}

framework::Routine VehicleShopUiView::OnUpdateView() {
    const auto& model = *ModelValue();
    const VehicleShopState status = model.Status().Value();
    UiValueExtensions::SetValue(title, model.Title().Value(), StringComparison::Ordinal);
    UiValueExtensions::SetValue(price, model.Price().Value(), StringComparison::Ordinal);
    // At most one of the three buttons is shown: buy for Available, activate for Owned,
    // lockedButton for Locked. Active hides them all.
    if (buy) buy->gameObject().SetActive(status == VehicleShopState::Available);
    if (activate) activate->gameObject().SetActive(status == VehicleShopState::Owned);
    UiValueExtensions::SetValue(buyTitle, model.BuyTitle().Value(), StringComparison::Ordinal);
    UiValueExtensions::SetValue(activateTitle, model.ActivateTitle().Value(), StringComparison::Ordinal);
    UiValueExtensions::SetValue(lockedTitle, model.LockTitle().Value(), StringComparison::Ordinal);
    if (lockedButton) {
        lockedButton->gameObject().SetActive(status == VehicleShopState::Locked);
        // The lock button only displays the lock, so it never takes a press.
        lockedButton->SetInteractable(false);
    }
    // Restarted on every redraw, whatever the status, so a mere text change also replays it.
    if (lockTween) {
        lockTween->Restart();
        lockTween->Play();
    }
    co_return;
}

void VehicleShopUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("title", title);
    f("price", price);
    f("buy", buy);
    f("activate", activate);
    f("lockedButton", lockedButton);
    f("lockedTitle", lockedTitle);
    f("buyTitle", buyTitle);
    f("activateTitle", activateTitle);
    f("lockTween", lockTween);
}

} // namespace rr::ui
