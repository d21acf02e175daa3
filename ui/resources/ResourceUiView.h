#pragma once

#include "framework/views/UiView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/resources/IResourceUiModel.h"
#include "ui/resources/ResourceIconsMap.h"

#include <memory>
#include <string>

namespace rr::ui {

// One line of resources: icon, title, amount and either a limit label or "amount/limit" through the
// template. The title alone does not redraw the line: it shows with the next redraw another value
// causes.
class ResourceUiView final : public framework::UiView<std::shared_ptr<IResourceUiModel>> {
    RR_COMPONENT(ResourceUiView)

public:
    std::shared_ptr<ResourceIconsMap> iconsMap;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> amount;
    platform::Ref<platform::Text> limit;
    platform::Ref<platform::Text> title;
    // The field "template".
    std::string template_ = "{0}/{1}";
    bool useTemplate = false;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnInitialize(const std::shared_ptr<IResourceUiModel>& model) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
