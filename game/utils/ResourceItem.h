#pragma once

#include "game/utils/ResourceHandler.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"

#include <memory>
#include <string>
#include <type_traits>

namespace rr::game {

// A handle of an authored object template or asset under a resources folder.
class ResourceItem : public ResourceHandler<platform::GameObject> {
public:
    ResourceItem() = default;
    explicit ResourceItem(std::string resourceLocation) : ResourceHandler(std::move(resourceLocation)) {}

    // A template gives its component T (empty when it has none); an asset is given when it is a T.
    template <class T>
    auto Load() {
        if constexpr (std::is_base_of_v<platform::Asset, T>) {
            if (!cachedAsset) cachedAsset = platform::Resources::LoadAsset(resource);
            return std::dynamic_pointer_cast<T>(cachedAsset);
        } else if constexpr (std::is_same_v<T, platform::GameObject>) {
            return Value();
        } else {
            auto value = Value();
            return value ? value->template GetComponent<T>() : platform::Ref<T>();
        }
    }
    using ResourceHandler::Load;

private:
    std::shared_ptr<platform::Asset> cachedAsset;
};

// The vehicle selector's card view templates.
class VehicleSelectorResource : public ResourceItem {
public:
    static constexpr const char* vehiclesLocation = "VehiclesSelectorViews";
    VehicleSelectorResource() : ResourceItem(vehiclesLocation) {}
};

// An image asset by path.
class SpriteItem {
public:
    ResourceItem image;

    template <class T>
    auto Image() {
        return image.Load<T>();
    }

    void DeclareFields(platform::FieldVisitor& f) { f("image", image); }
};

// A scene by name.
class SceneItem : public IResourceHandler<std::string> {
public:
    SceneItem() = default;
    explicit SceneItem(std::string sceneName) : value(std::move(sceneName)) {}

    std::string Value() override { return value; }

    void DeclareFields(platform::FieldVisitor& f) { f("value", value); }

    std::string value;
    std::vector<std::string> sceneNames;
};

} // namespace rr::game
