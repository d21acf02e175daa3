#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "framework/views/ComponentViewModel.h"

#include <cstdint>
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
// showing the model's latest values. A redraw that ends without finishing (its drawing threw) no
// longer counts as pending, so the next request schedules a new one.
template <class TModel>
class ScheduledViewModel : public ComponentViewModel<TModel> {
    struct RedrawState {
        std::uint64_t serial = 0;
        bool ended = false;
    };

public:
    ~ScheduledViewModel() override { CancelUpdate(); }

    const TModel& ModelValue() const { return this->Model().Value(); }

    // Requests a redraw.
    virtual void UpdateView() {
        if (scheduling_ && scheduleCancelled_) {
            // Rebound inside the first step of the redraw being scheduled: that one is stopped as
            // soon as its handle is known, and this request is scheduled after it.
            requestedAfterCancel_ = true;
            return;
        }
        if (scheduling_ || (updateDisposable && !updateDisposable->IsDisposed() && !redrawState_->ended)) {
            if (drawStarted_) redrawAgain_ = true;
            return;
        }
        CancelUpdate();
        if (!Validate()) return;
        drawStarted_ = false;
        redrawAgain_ = false;
        ++redrawState_->serial;
        redrawState_->ended = false;
        scheduling_ = true;
        scheduleCancelled_ = false;
        requestedAfterCancel_ = false;
        auto handle = ScheduleUpdate();
        scheduling_ = false;
        if (!std::exchange(scheduleCancelled_, false)) {
            updateDisposable = std::move(handle);
            return;
        }
        // Released or rebound while its first step ran inside ScheduleUpdate: the redraw stops now.
        if (handle) handle->MakeDespawn();
        if (std::exchange(requestedAfterCancel_, false)) UpdateView();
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

    // Held by a redraw routine for as long as it exists: when the routine goes away, finished or not,
    // the view stops waiting for it. It holds no reference to the view, which may be gone by then.
    class RedrawRun {
    public:
        explicit RedrawRun(std::shared_ptr<RedrawState> state)
            : state_(std::move(state)), serial_(state_->serial) {}
        RedrawRun(RedrawRun&& other) noexcept
            : state_(std::exchange(other.state_, nullptr)), serial_(other.serial_) {}
        RedrawRun(const RedrawRun&) = delete;
        RedrawRun& operator=(const RedrawRun&) = delete;
        RedrawRun& operator=(RedrawRun&&) = delete;
        ~RedrawRun() {
            if (state_ && state_->serial == serial_) state_->ended = true;
        }

    private:
        std::shared_ptr<RedrawState> state_;
        std::uint64_t serial_;
    };
    RedrawRun MakeRedrawRun() const { return RedrawRun(redrawState_); }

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
        // The redraw being scheduled has no handle yet: UpdateView stops it once it has.
        if (scheduling_) {
            scheduleCancelled_ = true;
            requestedAfterCancel_ = false;
        }
        if (auto handle = std::exchange(updateDisposable, nullptr)) handle->MakeDespawn();
    }

    std::shared_ptr<RedrawState> redrawState_ = std::make_shared<RedrawState>();
    bool scheduling_ = false;
    // Set when the redraw being scheduled is stopped before its handle is known, and when a redraw is
    // requested after that.
    bool scheduleCancelled_ = false;
    bool requestedAfterCancel_ = false;
    bool drawStarted_ = false;
    bool redrawAgain_ = false;
};

} // namespace rr::framework
