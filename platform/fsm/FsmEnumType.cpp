/*
 * Translates between an enumeration's value names and numbers by scanning its entries, and keeps
 * registered types in one process-wide map.
 */
#include "platform/fsm/FsmEnumType.h"

#include <map>

namespace rr::platform::fsm {

namespace {
std::map<std::string, FsmEnumTypePtr, std::less<>>& Registry() {
    static std::map<std::string, FsmEnumTypePtr, std::less<>> registry;
    return registry;
}
} // namespace

FsmEnumType::FsmEnumType(std::string name, std::vector<Entry> entries)
    : name_(std::move(name)), entries_(std::move(entries)) {}

// If two entries share a value, the first one listed gives the name. The view points into this
// type's entries and must not outlive it.
std::string_view FsmEnumType::NameOf(std::int32_t value) const {
    for (const auto& [name, v] : entries_)
        if (v == value) return name;
    return {};
}

std::optional<std::int32_t> FsmEnumType::ValueOf(std::string_view name) const {
    for (const auto& [n, v] : entries_)
        if (n == name) return v;
    return std::nullopt;
}

FsmEnumTypePtr FsmEnumType::Register(std::string name, std::vector<Entry> entries) {
    auto type = std::make_shared<const FsmEnumType>(name, std::move(entries));
    // Replacing swaps only the map's pointer; holders of the earlier type keep it alive.
    Registry()[std::move(name)] = type;
    return type;
}

FsmEnumTypePtr FsmEnumType::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

} // namespace rr::platform::fsm
