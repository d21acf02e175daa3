#pragma once

#include "game/profile/RecordJson.h"
#include "game/profile/ResourceData.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <array>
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
    virtual const std::vector<std::shared_ptr<GameResourceModel>>& Resources() = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<ResourceData>& ResourceChanges() const = 0;
    // {Increase false, type, amount held}.
    virtual ResourceData GetResource(ResourceType type) = 0;
    // True when applying `resource` leaves the amount at zero or more.
    virtual bool IsResourceEnough(const ResourceData& resource) = 0;
    // Adds the signed amount (saturating; never below zero) and announces the new amount.
    virtual void ApplyResource(const ResourceData& data) = 0;
};

// Saved as "USER_RESOURCE".
class UserResourcesModel final : public IUserResourcesData {
public:
    platform::rx::ReactiveProperty<ResourceData> resourceChanges{ResourceData{}};
    std::vector<std::shared_ptr<GameResourceModel>> resources;

    const platform::rx::IReadOnlyReactiveProperty<ResourceData>& ResourceChanges() const override {
        return resourceChanges;
    }
    // Resource behaviour (lookup, checks, changes) is defined in game/resources/UserResourcesRecord.cpp.
    const std::vector<std::shared_ptr<GameResourceModel>>& Resources() override;
    ResourceData GetResource(ResourceType type) override;
    bool IsResourceEnough(const ResourceData& resource) override;
    void ApplyResource(const ResourceData& data) override;

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);

private:
    // Entry per known type, built on first use (not saved); a later entry of a type wins.
    GameResourceModel* Entry(ResourceType type);
    std::array<std::shared_ptr<GameResourceModel>, 8> resourceMap;
    bool resourceMapBuilt = false;
};

} // namespace rr::game
