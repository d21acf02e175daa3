// The resource record's behaviour: type lookup, checks and changes of amounts.
#include "framework/logging/GameLog.h"
#include "game/profile/UserResourcesModel.h"
#include "game/resources/GameResourceUtils.h"

#include <algorithm>
#include <limits>

namespace rr::game {

namespace {

// Clamps to the 32-bit range of the stored count: 2147483647 held plus a gain of 1 stays
// 2147483647.
std::int32_t Saturate(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

GameResourceModel* UserResourcesModel::Entry(ResourceType type) {
    if (!resourceMapBuilt) {
        resourceMapBuilt = true;
        resourceMap = {};
        // A later entry of the same type takes the slot, so lookups and changes go to the last
        // one. Null entries and unknown types stay in resources but get no slot.
        for (const auto& entry : resources)
            if (entry && IsKnownResourceType(entry->type))
                resourceMap[static_cast<std::size_t>(entry->type)] = entry;
        // Complete the record so every type appears in the next save.
        for (ResourceType value : GameResourceUtils::Values()) {
            auto& slot = resourceMap[static_cast<std::size_t>(value)];
            if (slot) continue;
            slot = std::make_shared<GameResourceModel>();
            slot->type = value;
            // Map and list share the one object, so a change made through the map shows in the
            // list.
            resources.push_back(slot);
        }
    }
    if (!IsKnownResourceType(type)) return nullptr;
    return resourceMap[static_cast<std::size_t>(type)].get();
}

const std::vector<std::shared_ptr<GameResourceModel>>& UserResourcesModel::Resources() {
    // Any type would do: the call is made for its side effect of building the map and completing
    // the list.
    Entry(ResourceType::Engine);
    return resources;
}

ResourceData UserResourcesModel::GetResource(ResourceType type) {
    const GameResourceModel* entry = Entry(type);
    return ResourceData{false, type, entry ? entry->count : 0};
}

bool UserResourcesModel::IsResourceEnough(const ResourceData& resource) {
    // The sum is 64-bit. With 100 held, a cost of 100 gives 0 and passes, one of 101 gives -1 and
    // fails; an unknown type counts as 0 held.
    return GetResource(resource.Type).Count + SignedValue(resource) >= 0;
}

void UserResourcesModel::ApplyResource(const ResourceData& data) {
    GameResourceModel* entry = Entry(data.Type);
    if (!entry) {
        framework::GameLog::LogErrorFormat("RESOURCE CHANGE ERROR. Unknown resource type {0}",
                                           static_cast<int>(data.Type));
        return;
    }
    std::int64_t amount = static_cast<std::int64_t>(entry->count) + SignedValue(data);
    if (amount < 0) {
        framework::GameLog::LogErrorFormat("RESOURCE CHANGE ERROR. Total amount less than zero TYPE {0}",
                                           ToString(data.Type));
        // With 50 held and a cost of 80 the sum is -30: it is logged, set to 0, and still stored
        // and published.
        amount = 0;
    }
    entry->count = Saturate(amount);
    resourceChanges.SetValueAndForceNotify(ResourceData{false, data.Type, entry->count});
}

} // namespace rr::game
