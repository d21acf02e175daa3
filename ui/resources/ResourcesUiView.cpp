/*
 * Shows a reactive collection of models on a fixed set of line views. Adding, removing, replacing,
 * moving and resetting all ask for the same full pass, so no code has to track which line a change
 * touched.
 */
#include "ui/resources/ResourcesUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"

#include <algorithm>

namespace rr::ui {

void ResourcesUiView::OnInitialize(const std::shared_ptr<ResourceUiModels>& models) {
    if (models) {
        using framework::RxLifetimeExtension;
        const auto redraw = [this](const auto&) { UpdateView(); };
        RxLifetimeExtension::AddTo(models->ObserveAdd().Subscribe(redraw), LifeTime());
        RxLifetimeExtension::AddTo(models->ObserveRemove().Subscribe(redraw), LifeTime());
        RxLifetimeExtension::AddTo(models->ObserveReplace().Subscribe(redraw), LifeTime());
        RxLifetimeExtension::AddTo(models->ObserveMove().Subscribe(redraw), LifeTime());
        RxLifetimeExtension::AddTo(models->ObserveReset().Subscribe(redraw), LifeTime());
    }
    UiView::OnInitialize(models);
}

framework::Routine ResourcesUiView::OnUpdateView() {
    auto& models = *ModelValue();
    const std::size_t shown = std::min(resourcesViews.size(), static_cast<std::size_t>(std::max(models.Count(), 0)));
    for (std::size_t i = 0; i < resourcesViews.size(); ++i) {
        const auto& line = resourcesViews[i];
        if (!line) continue;
        if (i < shown) {
            line->gameObject().SetActive(true);
            line->Initialize(models[static_cast<int>(i)]);
        } else {
            line->Release();
            line->gameObject().SetActive(false);
        }
    }
    co_return;
}

} // namespace rr::ui
