#pragma once

#include "platform/core/Behaviour.h"
#include "platform/fsm/StateMachine.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/questlog/IQuestLogViewModel.h"
#include "ui/questlog/QuestLogView.h"
#include "ui/toppanel/TopPanelUiModel.h"
#include "ui/toppanel/TopPanelUiView.h"

#include <memory>

namespace rr::ui {

// The level-end scene's quest log with the gold above it: shown when it starts; closing it hides it
// and hands the screen back to the scene's machine ("OpenWinMenu").
class QuestLogScreenController final : public platform::Behaviour {
    RR_COMPONENT(QuestLogScreenController)

public:
    static constexpr const char* kCloseEvent = "OpenWinMenu";
    // Seconds between redraws of the gold.
    static constexpr double kGoldRedrawSeconds = 0.5;

    platform::Ref<QuestLogView> questLogView;
    platform::Ref<platform::fsm::StateMachine> screenMachine;
    platform::Ref<TopPanelUiView> topPanel;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<LevelProgressQuestLogViewModel> model_;
    std::shared_ptr<TopPanelUiModel> topPanelModel_;
    platform::rx::CompositeDisposable subscriptions_;
    bool redrawing_ = false;
};

} // namespace rr::ui
