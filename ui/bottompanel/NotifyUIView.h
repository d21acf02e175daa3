/*
 * Declares the view that puts an INotificationUiModel on screen through an image and a text, both
 * visited by DeclareFields().
 */
#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/bottompanel/MenuBottomPanelUiModel.h"

#include <memory>

namespace rr::ui {

// The badge: hidden at 0, else the count.
class NotifyUIView final : public framework::UiView<std::shared_ptr<INotificationUiModel>> {
    RR_COMPONENT(NotifyUIView)

public:
    platform::Ref<platform::Image> upgradeNotifyImage;
    platform::Ref<platform::Text> upgradeNotifyCount;

    void DeclareFields(platform::FieldVisitor& f) override {
        // The base class's own fields come first; a derived override hides them unless it makes
        // this call.
        UiView::DeclareFields(f);
        f("upgradeNotifyImage", upgradeNotifyImage);
        f("upgradeNotifyCount", upgradeNotifyCount);
    }

protected:
    void OnInitialize(const std::shared_ptr<INotificationUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
