/*
 * Wires the quest log's close button to the model's Close for as long as the view's lifetime
 * lasts.
 */
#include "ui/questlog/QuestLogView.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

void QuestLogView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("closeButton", closeButton);
}

void QuestLogView::OnInitialize(const std::shared_ptr<IQuestLogViewModel>& model) {
    UiView::OnInitialize(model);
    if (!model || !closeButton) return;
    // The callback shares ownership of the model, so the model stays alive while the subscription
    // does.
    framework::RxLifetimeExtension::AddTo(closeButton->OnClickAsObservable().Subscribe([model] { model->Close(); }),
                                          LifeTime());
}

} // namespace rr::ui
