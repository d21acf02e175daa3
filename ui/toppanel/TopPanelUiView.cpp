/*
 * Binds the top panel's widgets to its model: clicks become commands, while the gold and the two
 * quest flags drive the text, the button and its lock. OnInitialize also starts a delayed routine
 * that may open the quest log by itself. A static flag on QuestController, shared by the click
 * handler and OpenQuestLogOnce, keeps that from happening after the log was already opened.
 */
#include "ui/toppanel/TopPanelUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"
#include "game/quests/QuestController.h"
#include "ui/widgets/UiTextFormat.h"

namespace rr::ui {

using framework::RxLifetimeExtension;

void TopPanelUiView::OnInitialize(const std::shared_ptr<ITopPanelUiModel>& model) {
    if (!model) return;
    // The first delivery also draws the panel.
    RxLifetimeExtension::AddTo(model->Gold().Subscribe([this](std::int32_t) { UpdateView(); }), LifeTime());
    if (settings) {
        RxLifetimeExtension::AddTo(settings->OnClickAsObservable().Subscribe([model] { model->MenuCommand().Execute(); }),
                                   LifeTime());
    }
    if (questsButton) {
        RxLifetimeExtension::AddTo(questsButton->OnClickAsObservable().Subscribe([model] {
            model->QuestsCommand().Execute();
            // A manual opening counts too, so the delayed routine will not open the log again.
            game::QuestController::WindowOpenedInSession = true;
        }),
                                   LifeTime());
    }
    RxLifetimeExtension::AddTo(model->QuestsActive().Subscribe([this](bool active) {
        if (questsButton) questsButton->gameObject().SetActive(active);
    }),
                               LifeTime());
    RxLifetimeExtension::AddTo(model->QuestsAvailable().Subscribe([this](bool available) {
        if (questsButtonLock) questsButtonLock->SetActive(!available);
        if (questsButton) questsButton->SetInteractable(available);
    }),
                               LifeTime());
    // The start level is shown plus one, in step with the controller's check: a start level of 5
    // needs six completed levels and reads "Level 6" with the default template.
    if (QuestLockText)
        QuestLockText->SetText(UiTextFormat::Format(RestrictionFormat, model->QuestsAvailableLevel() + 1));

    bool waited = false;
    // The lambda is mutable and keeps its own copy of waited between calls: the first call yields
    // for a second, the next one tries the quest log and ends the routine.
    StartRoutine([this, model, waited]() mutable {
        if (!waited) {
            waited = true;
            return platform::RoutineYield::Seconds(1.0f);
        }
        OpenQuestLogOnce(model);
        return platform::RoutineYield::Done();
    });
}

void TopPanelUiView::OpenQuestLogOnce(const std::shared_ptr<ITopPanelUiModel>& model) const {
    auto controller = game::QuestController::Find();
    if (!controller || !questsButton || game::QuestController::WindowOpenedInSession) return;
    if (!controller->IsQuestsAvailable() || !controller->IsQuestsActive()) return;
    const auto& service = controller->GetQuestService();
    if (!service) return;
    // The first quest that is not done is enough. If none is found the flag stays unset, so a
    // panel initialised later in the session can try again.
    for (const auto& quest : service->Models().Items()) {
        if (quest && quest->State() != game::QuestState::Done) {
            game::QuestController::WindowOpenedInSession = true;
            model->QuestsCommand().Execute();
            return;
        }
    }
}

framework::Routine TopPanelUiView::OnUpdateView() {
    framework::UiValueExtensions::SetValue(countMoney, ModelValue()->Gold().Value());
    co_return;
}

void TopPanelUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("settings", settings);
    f("questsButton", questsButton);
    f("questsButtonLock", questsButtonLock);
    f("RestrictionFormat", RestrictionFormat);
    f("QuestLockText", QuestLockText);
    f("countMoney", countMoney);
}

} // namespace rr::ui
