#include "ui/resources/ResourceUiModel.h"

#include "framework/pools/ClassPool.h"

namespace rr::ui {

ResourceUiModel::ResourceUiModel() {
    const auto raise = [this](const auto&) { update.OnNext(platform::rx::Unit{}); };
    subscriptions_ = {resource.Subscribe(raise), amount.Subscribe(raise), limit.Subscribe(raise),
                      title.Subscribe(raise)};
}

ResourceUiModel::~ResourceUiModel() {
    for (auto& subscription : subscriptions_)
        if (subscription) subscription->Dispose();
}

void ResourceUiModel::MakeDespawn() {
    if (auto self = weak_from_this().lock()) framework::ClassPool::Despawn<ResourceUiModel>(std::move(self));
}

} // namespace rr::ui
