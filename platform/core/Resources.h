#pragma once

#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rr::platform {

// Object templates and shared assets by path. Paths are names in this registry, not file paths.
// A source (builder or authored JSON) is registered once and survives Engine::Reset; the template or
// asset it builds is made on first Load and kept until the next reset. Unknown paths give empty.
class Resources {
public:
    using TemplateBuilder = std::function<Ref<GameObject>()>;
    using AssetBuilder = std::function<std::shared_ptr<Asset>()>;

    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static void RegisterTemplateJson(std::string path, std::string json);
    static void RegisterAsset(std::string path, AssetBuilder builder);
    static void RegisterAssetJson(std::string path, std::string json);
    // Ready-made items, dropped at the next Engine::Reset.
    static void Add(std::string path, const Ref<GameObject>& templateObject);
    static void Add(std::string path, std::shared_ptr<Asset> asset);
    static bool Has(std::string_view path);

    // T = GameObject: the template; T a component: that component of the template's root object;
    // T an asset type: the asset. Empty for an unknown path or a different type.
    template <class T>
    static auto Load(std::string_view path) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            return std::dynamic_pointer_cast<T>(LoadAsset(path));
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return LoadTemplate(path);
        } else {
            Ref<GameObject> t = LoadTemplate(path);
            return t ? t->template GetComponent<T>() : Ref<T>();
        }
    }
    // Every item directly or indirectly under the folder `path` ("a/b" holds "a/b/c" and "a/b/c/d"),
    // in path order.
    template <class T>
    static void LoadAll(std::string_view folder, std::vector<decltype(Load<T>(""))>& out) {
        out.clear();
        for (const std::string& p : PathsUnder(folder)) {
            if (auto item = Load<T>(p)) out.push_back(std::move(item));
        }
    }

    static Ref<GameObject> LoadTemplate(std::string_view path);
    static std::shared_ptr<Asset> LoadAsset(std::string_view path);
    static std::vector<std::string> PathsUnder(std::string_view folder);
};

} // namespace rr::platform
