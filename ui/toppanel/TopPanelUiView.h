#pragma once

#include "framework/views/UiView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/toppanel/ITopPanelUiModel.h"

#include <memory>
#include <string>

namespace rr::ui {

// The panel above every menu window: the gold, the settings button and the quests button with its
// lock and "Level {0}" hint. Once per run of the app it opens the quest log by itself, a second of
// game time after it is initialised, while quests are on and one of them is not done. Every scene
// field is optional.
class TopPanelUiView final : public framework::UiView<std::shared_ptr<ITopPanelUiModel>> {
    RR_COMPONENT(TopPanelUiView)

public:
    platform::Ref<platform::Button> settings;
    platform::Ref<platform::Button> questsButton;
    platform::Ref<platform::GameObject> questsButtonLock;
    std::string RestrictionFormat = "Level {0}";
    platform::Ref<platform::Text> QuestLockText;
    platform::Ref<platform::Text> countMoney;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<ITopPanelUiModel>& model) override;
    framework::Routine OnUpdateView() override;

private:
    void OpenQuestLogOnce(const std::shared_ptr<ITopPanelUiModel>& model) const;
};

} // namespace rr::ui
