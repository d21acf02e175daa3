/*
 * Interns value types by name: Find only looks up, while Register creates the object on first
 * request and returns that same one afterwards.
 */
#include "framework/nodes/NodeValueType.h"

#include <map>
#include <memory>

namespace rr::framework {

namespace {
// Built on first call, so registering during static initialization works. Entries own their
// objects through pointers, keeping addresses stable as the map grows.
std::map<std::string, std::unique_ptr<NodeValueType>, std::less<>>& Types() {
    static std::map<std::string, std::unique_ptr<NodeValueType>, std::less<>> types;
    return types;
}
} // namespace

const NodeValueType* NodeValueType::Find(std::string_view qualifiedName) {
    auto& types = Types();
    auto it = types.find(qualifiedName);
    return it == types.end() ? nullptr : it->second.get();
}

const NodeValueType* NodeValueType::Register(std::string_view qualifiedName) {
    if (const auto* found = Find(qualifiedName)) return found;
    std::string key(qualifiedName);
    auto* type = new NodeValueType(key);
    Types().emplace(std::move(key), std::unique_ptr<NodeValueType>(type));
    return type;
}

} // namespace rr::framework
