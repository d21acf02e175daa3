/*
 * Declares the controller that stands between the game and the player's resource record. The
 * public checks and changes share two private steps: copy the request into a pooled list, then
 * test that list against the record. The object keeps a shared pointer to the record and a
 * one-entry scratch list, so it holds no amounts of its own.
 */
#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/profile/UserResourcesModel.h"
#include "game/resources/IGameResourceController.h"
#include "platform/rx/IDisposable.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace rr::game {

class GameResourceController final : public framework::GameController, public IGameResourceController {
public:
    explicit GameResourceController(std::shared_ptr<IUserResourcesData> data);

    // The base is named explicitly, since an unqualified call would come straight back to this
    // override.
    void Dispose() override { framework::GameController::Dispose(); }
    const std::shared_ptr<framework::ILifeTime>& LifeTime() const override {
        return framework::GameController::LifeTime();
    }

    const platform::rx::IReadOnlyReactiveProperty<ResourceData>& ResourceChanges() const override;
    bool IsEnoughResources(std::span<const ResourceData> resources) override;
    bool IsEnoughResources(const ResourceData& resource) override;
    bool TryApplyResources(std::span<const ResourceData> resources) override;
    bool TryApplyResource(const ResourceData& resource) override;
    ResourceData GetResource(ResourceType type) override;

    // Calls the observer with the amount held now, then with every notice of that type.
    platform::rx::DisposablePtr SubscribeToResouce(std::function<void(const ResourceData&)> resourceObserver,
                                                   ResourceType resourceType);

private:
    using Transaction = std::vector<ResourceData>;

    // The caller must hand the list back with DespawnCollection once it is done with it.
    std::shared_ptr<Transaction> CreateResourceTransaction(std::span<const ResourceData> resources) const;
    bool IsEnoughResourcesByTransaction(const Transaction& transaction);

    // Not null after construction: the constructor throws otherwise.
    std::shared_ptr<IUserResourcesData> data_;
    // Reused by every TryApplyResource; its entry is copied into a transaction before anything runs.
    std::vector<ResourceData> single_;
};

} // namespace rr::game
