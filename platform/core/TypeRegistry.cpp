#include "platform/core/TypeRegistry.h"

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

#include <fmt/format.h>
#include <map>

namespace rr::platform {

namespace {
template <class F>
struct Entry {
    F factory = nullptr;
    bool clash = false; // two different types registered this name
};

template <class F>
std::map<std::string, Entry<F>, std::less<>>& Table() {
    static std::map<std::string, Entry<F>, std::less<>> table;
    return table;
}

template <class F>
void Add(std::string_view name, F factory) {
    auto [it, inserted] = Table<F>().try_emplace(std::string(name));
    if (!inserted && it->second.factory != factory) it->second.clash = true;
    it->second.factory = factory;
}

template <class F>
F Find(std::string_view name, const char* kind) {
    auto& t = Table<F>();
    auto it = t.find(name);
    if (it == t.end()) return nullptr;
    if (it->second.clash) {
        Log::Error(fmt::format("{} type name '{}' is claimed by two types; rename one", kind, name));
        return nullptr;
    }
    return it->second.factory;
}
} // namespace

void TypeRegistry::AddComponent(std::string_view name, ComponentFactory factory) {
    Add(name, factory);
}

void TypeRegistry::AddAsset(std::string_view name, AssetFactory factory) {
    Add(name, factory);
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) {
    auto f = Find<ComponentFactory>(name, "component");
    return f ? f() : nullptr;
}

std::shared_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name) {
    auto f = Find<AssetFactory>(name, "asset");
    return f ? f() : nullptr;
}

bool TypeRegistry::HasComponent(std::string_view name) {
    return Table<ComponentFactory>().contains(name);
}
bool TypeRegistry::HasAsset(std::string_view name) {
    return Table<AssetFactory>().contains(name);
}

} // namespace rr::platform
