#pragma once

#include "framework/views/UiView.h"
#include "platform/rx/ReactiveCollection.h"
#include "ui/resources/IResourceUiModel.h"
#include "ui/resources/ResourceUiView.h"

#include <memory>
#include <vector>

namespace rr::ui {

using ResourceUiModels = platform::rx::IReadOnlyReactiveCollection<std::shared_ptr<IResourceUiModel>>;

// A list of resource lines over a fixed set of line views: line i shows model i, unused lines are
// released and hidden, models beyond the lines are not shown. Any change of the collection redraws
// the list, a reset too, so no line stays bound to models its writer has given back.
class ResourcesUiView final : public framework::UiView<std::shared_ptr<ResourceUiModels>> {
    RR_COMPONENT(ResourcesUiView)

public:
    std::vector<platform::Ref<ResourceUiView>> resourcesViews;

    void DeclareFields(platform::FieldVisitor& f) override {
        UiView::DeclareFields(f);
        f("resourcesViews", resourcesViews);
    }

protected:
    void OnInitialize(const std::shared_ptr<ResourceUiModels>& models) override;
    framework::Routine OnUpdateView() override;
};

} // namespace rr::ui
