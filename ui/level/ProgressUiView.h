#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/level/ProgressionUiModel.h"

namespace rr::ui {

// The progress bar: the two titles and a filled line; redrawn at most once a frame.
class ProgressUiView : public framework::UiView<ProgressionUiModelPtr> {
    RR_COMPONENT(ProgressUiView)

public:
    platform::Ref<platform::Text> startTitleText;
    platform::Ref<platform::Text> finishTitleText;
    platform::Ref<platform::Image> progressLine;

    void DeclareFields(platform::FieldVisitor& f) override {
        UiView::DeclareFields(f);
        f("startTitleText", startTitleText);
        f("finishTitleText", finishTitleText);
        f("progressLine", progressLine);
    }

protected:
    void OnInitialize(const ProgressionUiModelPtr& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
