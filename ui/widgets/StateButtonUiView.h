#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/widgets/IStateButtonUiModel.h"

#include <memory>

namespace rr::ui {

// Shows the enabled or the disabled button by the model's state; while the model is not active the
// whole button is transparent and refuses taps, and the buttons keep the look they had.
class StateButtonUiView final : public framework::UiView<std::shared_ptr<IStateButtonUiModel>> {
    RR_COMPONENT(StateButtonUiView)

public:
    platform::Ref<platform::Button> enabledButton;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Button> disabledButton;

    void DeclareFields(platform::FieldVisitor& f) override {
        UiView::DeclareFields(f);
        f("enabledButton", enabledButton);
        f("canvasGroup", canvasGroup);
        f("disabledButton", disabledButton);
    }

protected:
    void OnInitialize(const std::shared_ptr<IStateButtonUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
