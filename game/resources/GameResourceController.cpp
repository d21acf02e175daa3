/*
 * Checks and changes the player's resource amounts on top of a shared record. A request, be it a
 * list or one entry, is copied into a pooled list and tested as a whole; the Try methods then
 * apply it entry by entry if the test passes. The pooled list is handed back before the call
 * returns. The amounts live in the record, which also sends the change notices that subscribers
 * filter by type.
 */
#include "game/resources/GameResourceController.h"

#include "framework/pools/ClassPool.h"
#include "framework/pools/ClassPoolExtensions.h"
#include "game/resources/GameResourceUtils.h"

#include <array>
#include <stdexcept>

namespace rr::game {

GameResourceController::GameResourceController(std::shared_ptr<IUserResourcesData> data)
    : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("GameResourceController needs a resource record");
    single_.reserve(1);
}

const platform::rx::IReadOnlyReactiveProperty<ResourceData>& GameResourceController::ResourceChanges() const {
    return data_->ResourceChanges();
}

std::shared_ptr<GameResourceController::Transaction>
GameResourceController::CreateResourceTransaction(std::span<const ResourceData> resources) const {
    // assign replaces whatever a recycled list still holds, so no entry of an earlier request
    // remains in this one.
    auto transaction = framework::ClassPool::Spawn<Transaction>();
    transaction->assign(resources.begin(), resources.end());
    return transaction;
}

bool GameResourceController::IsEnoughResourcesByTransaction(const Transaction& transaction) {
    // Costs of one type are summed, so two costs of 60 against 100 held are refused. Gains of the same
    // request are not counted toward its costs.
    std::array<std::int64_t, kResourceTypeCount> costs{};
    for (const ResourceData& entry : transaction) {
        if (!data_->IsResourceEnough(entry)) return false;
        const std::int64_t value = SignedValue(entry);
        // The type check also guards the index below: an unknown type would fall outside the costs
        // array. A Count of 0 gives 0 and is skipped like a gain.
        if (value >= 0 || !IsKnownResourceType(entry.Type)) continue;
        std::int64_t& cost = costs[static_cast<std::size_t>(entry.Type)];
        cost -= value;
        // Equality passes: costs of 30 and 70 against 100 held sum to 100 and leave 0.
        if (cost > data_->GetResource(entry.Type).Count) return false;
    }
    return true;
}

bool GameResourceController::IsEnoughResources(std::span<const ResourceData> resources) {
    auto transaction = CreateResourceTransaction(resources);
    const bool enough = IsEnoughResourcesByTransaction(*transaction);
    framework::ClassPoolExtensions::DespawnCollection(std::move(transaction));
    return enough;
}

bool GameResourceController::IsEnoughResources(const ResourceData& resource) {
    return IsEnoughResources(std::span<const ResourceData>(&resource, 1));
}

bool GameResourceController::TryApplyResources(std::span<const ResourceData> resources) {
    auto transaction = CreateResourceTransaction(resources);
    const bool enough = IsEnoughResourcesByTransaction(*transaction);
    // Entries are applied only after the whole list has passed, so a refused request changes no
    // amount. The loop walks the copy, so an observer that calls TryApplyResource, and so refills
    // single_, does not disturb it.
    if (enough)
        for (const ResourceData& entry : *transaction)
            data_->ApplyResource(entry);
    framework::ClassPoolExtensions::DespawnCollection(std::move(transaction));
    return enough;
}

bool GameResourceController::TryApplyResource(const ResourceData& resource) {
    single_.clear();
    single_.push_back(resource);
    return TryApplyResources(single_);
}

ResourceData GameResourceController::GetResource(ResourceType type) {
    return data_->GetResource(type);
}

platform::rx::DisposablePtr
GameResourceController::SubscribeToResouce(std::function<void(const ResourceData&)> resourceObserver,
                                           ResourceType resourceType) {
    if (!resourceObserver) throw std::invalid_argument("SubscribeToResouce needs an observer");
    // This call comes before the move below, which leaves the function unusable here. The filter
    // captures the type by value because it outlives this method.
    resourceObserver(GetResource(resourceType));
    return data_->ResourceChanges()
        .Where([resourceType](const ResourceData& notice) { return notice.Type == resourceType; })
        .Subscribe(std::move(resourceObserver));
}

} // namespace rr::game
