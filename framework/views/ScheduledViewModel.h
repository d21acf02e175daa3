#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "framework/views/ComponentViewModel.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace rr::framework {

// A component view that never draws on a change: a change requests a redraw, requests coalesce into
// one pending redraw, and the subclass schedules it (ScheduleUpdate). A hidden view schedules nothing
// and catches up when it is enabled again.
//
// A request that arrives after the pending redraw has begun drawing, while its handle is still
// pending, is remembered: the redraw draws once more at the end of its run, so the view always ends
// showing the model's latest values.
template <class TModel>
class ScheduledViewModel : public ComponentViewModel<TModel> {
public:
    ~ScheduledViewModel() override { CancelUpdate(); }

    const TModel& ModelValue() const { return this->Model().Value(); }

    // Requests a redraw.
    virtual void UpdateView() {
        if (scheduling_ || (updateDisposable && !updateDisposable->IsDisposed())) {
            if (drawStarted_) redrawAgain_ = true;
            return;
        }
        CancelUpdate();
        if (!Validate()) return;
        drawStarted_ = false;
        redrawAgain_ = false;
        scheduling_ = true;
        auto handle = ScheduleUpdate();
        scheduling_ = false;
        updateDisposable = std::move(handle);
    }

protected:
    ScheduledViewModel() = default;

    // There is a model to draw and the view is shown. An empty model pointer counts as no model.
    virtual bool Validate() const {
        const auto& model = this->Model();
        if (!model.HasValue()) return false;
        if constexpr (std::is_pointer_v<TModel> || requires(const TModel& m) { m.get() == nullptr; }) {
            if (model.Value() == nullptr) return false;
        }
        return this->isActiveAndEnabled();
    }

    // Starts the redraw and returns its stop handle. The redraw calls BeginDrawing() as it starts to
    // draw, and FinishUpdate() at its end unless RedrawAgain() asks it to draw once more.
    virtual std::shared_ptr<IDisposableItem> ScheduleUpdate() = 0;

    void OnInitialize(const TModel&) override { UpdateView(); }
    void OnRelease() override { CancelUpdate(); }
    void OnEnable() override { UpdateView(); }

    void BeginDrawing() {
        drawStarted_ = true;
        redrawAgain_ = false;
    }
    // Whether a request arrived since the last drawing began (and the view can still draw); clears it.
    bool RedrawAgain() {
        const bool again = redrawAgain_ && Validate();
        redrawAgain_ = false;
        return again;
    }
    // The redraw's last step: the handle goes back to its pool and the view may schedule again.
    void FinishUpdate() { CancelUpdate(); }

    std::shared_ptr<IDisposableItem> updateDisposable;

private:
    // Stops a pending redraw. The handle is this view's alone, so it goes back to its pool: a view
    // redrawing every frame allocates nothing.
    void CancelUpdate() {
        drawStarted_ = false;
        redrawAgain_ = false;
        if (auto handle = std::exchange(updateDisposable, nullptr)) handle->MakeDespawn();
    }

    bool scheduling_ = false;
    bool drawStarted_ = false;
    bool redrawAgain_ = false;
};

} // namespace rr::framework
