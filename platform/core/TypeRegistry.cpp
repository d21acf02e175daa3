#include "platform/core/TypeRegistry.h"

#include "platform/core/Asset.h"
#include "platform/core/Component.h"

#include <map>

namespace rr::platform {

namespace {
template <class F>
std::map<std::string, F, std::less<>>& Table() {
    static std::map<std::string, F, std::less<>> table;
    return table;
}
} // namespace

void TypeRegistry::AddComponent(std::string_view name, ComponentFactory factory) {
    Table<ComponentFactory>()[std::string(name)] = factory;
}

void TypeRegistry::AddAsset(std::string_view name, AssetFactory factory) {
    Table<AssetFactory>()[std::string(name)] = factory;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) {
    auto& t = Table<ComponentFactory>();
    auto it = t.find(name);
    return it != t.end() && it->second ? it->second() : nullptr;
}

std::shared_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name) {
    auto& t = Table<AssetFactory>();
    auto it = t.find(name);
    return it != t.end() && it->second ? it->second() : nullptr;
}

bool TypeRegistry::HasComponent(std::string_view name) {
    return Table<ComponentFactory>().contains(name);
}
bool TypeRegistry::HasAsset(std::string_view name) {
    return Table<AssetFactory>().contains(name);
}

} // namespace rr::platform
