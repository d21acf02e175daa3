/*
 * Starts one sub-machine of the template per array element and keeps the runs in runs_ until the
 * next entry removes them. A run gets its element first, then the control's overrides, and is
 * enabled and started last, so it starts with its inputs in place. An element that does not fit is
 * logged, and its run starts all the same.
 */
#include "game/actions/ArrayForeachByTemplate.h"

#include "platform/core/Log.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmParamReader.h"

#include <fmt/format.h>

namespace rr::game {

void ArrayForeachByTemplate::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("array", array);
    p.Param("fsmTemplateControl", fsmTemplateControl);
    p.Param("storeItem", storeItem);
    p.Param("finishEvent", finishEvent);
    // The variable can only be looked up once a template is set, since its definition is reached
    // through it.
    if (!storeItem.empty() && fsmTemplateControl.IsSet() &&
        !fsmTemplateControl.Template()->Definition()->variables.Find(storeItem))
        p.Error("storeItem", fmt::format("the template has no variable \"{}\"", storeItem));
}

void ArrayForeachByTemplate::ReleaseRuns() {
    for (const auto& run : runs_)
        Fsm().RemoveSubFsm(run);
    runs_.clear();
}

void ArrayForeachByTemplate::OnEnter() {
    ReleaseRuns();
    if (array.IsNone() || !fsmTemplateControl.IsSet()) {
        Finish();
        return;
    }
    // By index: a run may change this machine's variables, the array included.
    for (std::size_t i = 0; i < array.Items().size(); ++i) {
        const auto run = fsmTemplateControl.CreateSubFsm(Fsm());
        // A failed creation ends the loop, but the runs already started stay and finishEvent is
        // still sent.
        if (!run) break;
        if (!storeItem.empty() && !run->Variables().Set(storeItem, array.Items()[i]))
            platform::Log::Warning(
                fmt::format("machine \"{}\": ArrayForeachByTemplate: element {} does not fit "
                            "the template variable \"{}\"",
                            Fsm().Name(), i, storeItem));
        fsmTemplateControl.ApplyOverrides(*run);
        run->SetEnabled(true);
        runs_.push_back(run);
        run->Start();
    }
    SendEvent(finishEvent);
    Finish();
}

} // namespace rr::game
