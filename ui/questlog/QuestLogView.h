#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Button.h"
#include "ui/questlog/IQuestLogViewModel.h"

#include <memory>

namespace rr::ui {

// The quest log window's frame; the quests inside are the scene's own. Without a model its close
// button does nothing.
class QuestLogView final : public framework::UiView<std::shared_ptr<IQuestLogViewModel>> {
    RR_COMPONENT(QuestLogView)

public:
    platform::Ref<platform::Button> closeButton;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<IQuestLogViewModel>& model) override;
};

} // namespace rr::ui
