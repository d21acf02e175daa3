#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/core/Resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rr::game {

template <class TValue>
using ResourceValue = decltype(platform::Resources::Load<TValue>(""));

// What a handle hands out: a template handle, a shared asset, a scene name.
template <class TResult>
class IResourceHandler {
public:
    virtual ~IResourceHandler() = default;
    virtual TResult Value() = 0;
};

// An authored path into the resources, loaded on first use and kept. A path that names no asset of
// the right type gives empty, and the next use tries again.
template <class TValue>
class ResourceHandler : public IResourceHandler<ResourceValue<TValue>> {
public:
    static constexpr std::string_view LocationTemplate = "{0}/{1}";
    static constexpr std::string_view EmptyName = "(null)";

    struct Choice {
        std::string label;
        std::string path;
    };

    ResourceHandler() = default;
    explicit ResourceHandler(std::string resourceLocation) : location(std::move(resourceLocation)) {}
    virtual ~ResourceHandler() = default;

    ResourceValue<TValue> Value() override { return Load(); }
    virtual bool Validate(const ResourceValue<TValue>&) const { return true; }
    virtual std::string GetResourceLocation() const { return location; }
    virtual ResourceValue<TValue> Load() {
        if (!cachedValue) cachedValue = platform::Resources::Load<TValue>(resource);
        return cachedValue;
    }

    // The authoring list of choices: "(null)" for no asset, then every fitting asset under the location.
    void LoadResourceItems() {
        resourceLocations.clear();
        resourceLocations.push_back({std::string(EmptyName), ""});
        const std::string folder = GetResourceLocation();
        for (const std::string& path : platform::Resources::PathsUnder(folder)) {
            auto item = platform::Resources::Load<TValue>(path);
            if (!item || !Validate(item)) continue;
            std::string name = folder.empty() ? path : path.substr(std::min(path.size(), folder.size() + 1));
            std::string value =
                folder.empty() ? name : fmt::format(fmt::runtime(LocationTemplate), folder, name);
            resourceLocations.push_back({value, value});
        }
    }

    void DeclareFields(platform::FieldVisitor& f) {
        f("location", location);
        f("resource", resource);
    }

    std::string location;
    std::string resource;
    ResourceValue<TValue> cachedValue{};
    std::vector<Choice> resourceLocations;
};

} // namespace rr::game
