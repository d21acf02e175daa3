/*
 * Merges changes of the four line values into one `update` signal and moves models in and out of
 * the class pool. The subscriptions last as long as the object, not one use, so a reused model
 * still raises `update`.
 */
#include "ui/resources/ResourceUiModel.h"

#include "framework/pools/ClassPool.h"

namespace rr::ui {

ResourceUiModel::ResourceUiModel() {
    const auto raise = [this](const auto&) { update.OnNext(platform::rx::Unit{}); };
    subscriptions_ = {resource.Subscribe(raise), amount.Subscribe(raise), limit.Subscribe(raise),
                      title.Subscribe(raise)};
}

// The callbacks hold a raw `this`, so they are cut before the object goes.
ResourceUiModel::~ResourceUiModel() {
    for (auto& subscription : subscriptions_)
        if (subscription) subscription->Dispose();
}

std::shared_ptr<ResourceUiModel> ResourceUiModel::Spawn(game::ResourceType type, std::int32_t amount,
                                                       std::int32_t limit) {
    // The title is not touched here, so a caller that shows one sets it after Spawn.
    auto model = framework::ClassPool::Spawn<ResourceUiModel>();
    model->resource.SetValue(type);
    model->amount.SetValue(amount);
    model->limit.SetValue(limit);
    return model;
}

void ResourceUiModel::MakeDespawn() {
    if (auto self = weak_from_this().lock()) framework::ClassPool::Despawn<ResourceUiModel>(std::move(self));
}

} // namespace rr::ui
