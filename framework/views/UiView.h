#pragma once

#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/Routine.h"
#include "framework/routines/RoutineType.h"
#include "framework/views/IUiView.h"
#include "framework/views/ScheduledViewModel.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace rr::framework {

// The base of the game's screen and widget views. A redraw is a routine in the phase `updateType`
// (the end of the frame by default): its first step enters OnUpdateView(), which draws in that same
// pass; the pass after restores the redraw from the finished drawing, and the one after that ends
// it (or draws once more for a request that came in meanwhile). With `immediateUpdate` the first
// step runs inside the request.
template <class TModel>
class UiView : public ScheduledViewModel<TModel>, public IUiView<TModel> {
public:
    RoutineType updateType = RoutineType::EndOfFrame;
    bool immediateUpdate = false;

    void UpdateView() override { ScheduledViewModel<TModel>::UpdateView(); }

    // The view's rectangle, empty when its object has none.
    platform::Ref<platform::RectTransform> RectTransform() const {
        return this->template GetComponent<platform::RectTransform>();
    }

    void DeclareFields(platform::FieldVisitor& f) override {
        ScheduledViewModel<TModel>::DeclareFields(f);
        f("updateType", updateType);
        f("immediateUpdate", immediateUpdate);
    }

protected:
    UiView() = default;

    std::shared_ptr<IDisposableItem> ScheduleUpdate() override {
        return GameRoutineExtension::ExecuteRoutine(Redraw(this->MakeRedrawRun()), updateType,
                                                    immediateUpdate);
    }

    // Copies the model into the widgets. The base draws nothing.
    virtual Routine OnUpdateView() { co_return; }

private:
    // `run` lives in the routine's frame and tells the view when the routine is gone.
    Routine Redraw([[maybe_unused]] typename ScheduledViewModel<TModel>::RedrawRun run) {
        do {
            this->BeginDrawing();
            co_yield OnUpdateView();
        } while (this->RedrawAgain());
        this->FinishUpdate();
    }
};

} // namespace rr::framework
