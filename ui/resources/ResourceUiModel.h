#pragma once

#include "platform/rx/IDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "ui/resources/IResourceUiModel.h"

#include <array>
#include <memory>

namespace rr::ui {

// The pooled line model of every resource list: take one with ClassPool::Spawn, fill the fields,
// give it back with MakeDespawn. Nothing is reset on the way: a reused model keeps the values of
// its previous use, so a writer sets every field its screen relies on.
class ResourceUiModel final : public IResourceUiModel, public std::enable_shared_from_this<ResourceUiModel> {
public:
    ResourceUiModel();
    ~ResourceUiModel() override;
    ResourceUiModel(const ResourceUiModel&) = delete;
    ResourceUiModel& operator=(const ResourceUiModel&) = delete;

    platform::rx::Subject<platform::rx::Unit> update;
    platform::rx::ReactiveProperty<game::ResourceType> resource{game::ResourceType::Engine};
    platform::rx::ReactiveProperty<std::int32_t> amount{0};
    // Above 0 the amount is shown against it.
    platform::rx::ReactiveProperty<std::int32_t> limit{0};
    platform::rx::ReactiveProperty<std::string> title;

    const platform::rx::IObservable<platform::rx::Unit>& Update() const override { return update; }
    const platform::rx::IReadOnlyReactiveProperty<game::ResourceType>& Resource() const override {
        return resource;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Amount() const override { return amount; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Limit() const override { return limit; }
    const platform::rx::IReadOnlyReactiveProperty<std::string>& Title() const override { return title; }

    // A model from the class pool (or a new one) showing `amount` of `type`, against `limit` when
    // that is above 0.
    static std::shared_ptr<ResourceUiModel> Spawn(game::ResourceType type, std::int32_t amount, std::int32_t limit);

    // Back to the class pool; a model not held by a shared_ptr has no pool to go to.
    void MakeDespawn() override;

private:
    std::array<platform::rx::DisposablePtr, 4> subscriptions_;
};

} // namespace rr::ui
