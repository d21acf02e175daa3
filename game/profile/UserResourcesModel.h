#pragma once

#include "game/profile/RecordJson.h"
#include "game/profile/ResourceData.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::game {

// The amount held of one resource type.
class GameResourceModel final {
public:
    ResourceType type = ResourceType::Engine;
    std::int32_t count = 0;

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

// The resources part of the profile as the resources service sees it.
class IUserResourcesData {
public:
    virtual ~IUserResourcesData() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<ResourceData>& ResourceChanges() const = 0;
};

// Saved as "USER_RESOURCE".
class UserResourcesModel final : public IUserResourcesData {
public:
    platform::rx::ReactiveProperty<ResourceData> resourceChanges{ResourceData{}};
    std::vector<std::shared_ptr<GameResourceModel>> resources;

    const platform::rx::IReadOnlyReactiveProperty<ResourceData>& ResourceChanges() const override {
        return resourceChanges;
    }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

} // namespace rr::game
