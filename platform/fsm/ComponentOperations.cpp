/*
 * Keeps one process-wide table from a component type's name to its finder function and its named
 * operations. Add fills the table, and the lookups read it without inserting, so an unknown type
 * or operation gives false, null or an empty Ref.
 */
#include "platform/fsm/ComponentOperations.h"

#include "platform/core/Log.h"

#include <fmt/format.h>
#include <map>

namespace rr::platform::fsm {
namespace {

struct TypeEntry {
    ComponentOperations::Finder finder = nullptr;
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, ComponentOperations::Operation, std::less<>> operations;
};

// Filled during static initialisation by the component headers: a function-local static.
std::map<std::string, TypeEntry, std::less<>>& Types() {
    static std::map<std::string, TypeEntry, std::less<>> types;
    return types;
}

} // namespace

void ComponentOperations::Add(std::string_view type, Finder finder, std::string_view operation, Operation op) {
    auto& entry = Types()[std::string(type)];
    // Each registration of a type sets the finder again, while a repeated operation leaves the
    // stored one untouched.
    entry.finder = finder;
    if (!entry.operations.emplace(std::string(operation), std::move(op)).second)
        Log::Error(fmt::format("ComponentOperations: {}.{} registered twice; the first is kept", type, operation));
}

bool ComponentOperations::HasType(std::string_view type) {
    return Types().find(type) != Types().end();
}

const ComponentOperations::Operation* ComponentOperations::Find(std::string_view type, std::string_view operation) {
    const auto t = Types().find(type);
    if (t == Types().end()) return nullptr;
    const auto o = t->second.operations.find(operation);
    // Map nodes stay put, so this pointer survives later registrations.
    return o == t->second.operations.end() ? nullptr : &o->second;
}

Ref<Component> ComponentOperations::FindComponent(std::string_view type, const GameObject& object) {
    const auto t = Types().find(type);
    return t == Types().end() ? Ref<Component>() : t->second.finder(object);
}

} // namespace rr::platform::fsm
