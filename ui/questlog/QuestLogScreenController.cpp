/*
 * Starts the quest log with a close handler and feeds the gold amount to the top panel. Changes
 * reach topPanelModel_ from the resource service, while a repeating timer, started by the first
 * change, redraws the panel. The timer and the gold subscription share subscriptions_, which ends
 * both on destruction.
 */
#include "ui/questlog/QuestLogScreenController.h"

#include "game/IGameManager.h"
#include "game/resources/IGameResourceController.h"
#include "platform/core/GameObject.h"
#include "platform/rx/Observable.h"

namespace rr::ui {

void QuestLogScreenController::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("questLogView", questLogView);
    f("screenMachine", screenMachine);
    f("topPanel", topPanel);
}

void QuestLogScreenController::Start() {
    model_ = std::make_shared<LevelProgressQuestLogViewModel>();
    model_->AddOnClose([this] {
        if (auto* machine = screenMachine.get()) machine->SendEvent(kCloseEvent);
        if (auto* view = questLogView.get()) view->gameObject().SetActive(false);
    });
    // The view gets its model before it is made active, so the close button is wired by the time
    // this call shows the window.
    if (auto* view = questLogView.get()) {
        view->Initialize(model_);
        view->gameObject().SetActive(true);
    }

    topPanelModel_ = std::make_shared<TopPanelUiModel>();
    const auto manager = game::IGameManager::Instance();
    const auto resources = manager ? manager->ResourceController() : nullptr;
    if (resources) {
        // Puts the amount held now into the model before the panel is initialised with it, so the
        // panel does not start from the model's default.
        topPanelModel_->gold.SetValue(resources->GetResource(game::ResourceType::Gold).Count);
        subscriptions_.Add(resources->ResourceChanges()
                               .Where([](const game::ResourceData& r) { return r.Type == game::ResourceType::Gold; })
                               .Subscribe([this](const game::ResourceData& gold) {
                                   topPanelModel_->gold.SetValue(gold.Count);
                                   // One timer for the showing: a timer per gold change piled up.
                                   if (redrawing_) return;
                                   // Stays set from here on: after three gold changes there is
                                   // still one timer, ticking every 0.5 seconds, and each tick
                                   // redraws with whatever amount the model holds by then.
                                   redrawing_ = true;
                                   subscriptions_.Add(platform::rx::Observable::Interval(kGoldRedrawSeconds)
                                                          .Subscribe([this](std::int64_t) {
                                                              if (auto* panel = topPanel.get()) panel->UpdateView();
                                                          }));
                               }));
    }
    if (auto* panel = topPanel.get()) panel->Initialize(topPanelModel_);
}

void QuestLogScreenController::OnDestroy() {
    // The gold and timer callbacks capture this, so they have to end before the object does.
    subscriptions_.Dispose();
}

} // namespace rr::ui
