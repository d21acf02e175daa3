/*
 * Turns the port declarations of a node type into templates and keeps them in one registry for the
 * whole process, keyed by type name. Templates() fills an entry on the first request and returns
 * that same entry later, whichever node asks. Store() copies the registry into two parallel lists,
 * from which OnAfterDeserialize() builds a separate map without touching the registry.
 */
#include "framework/nodes/NodeDataCache.h"

#include "framework/logging/GameLog.h"
#include "framework/nodes/GameBaseNode.h"

#include <fmt/format.h>
#include <stdexcept>

namespace rr::framework {

namespace {
std::map<std::string, std::vector<PortTemplate>, std::less<>>& Registry() {
    static std::map<std::string, std::vector<PortTemplate>, std::less<>> registry;
    return registry;
}
} // namespace

std::map<std::string, std::vector<PortTemplate>, std::less<>> PortDataCache::OnAfterDeserialize() const {
    if (keys.size() != values.size()) {
        throw std::runtime_error(fmt::format("there are {0} keys and {1} values after deserialization. Make "
                                             "sure that both key and value types "
                                             "are serializable.",
                                             keys.size(), values.size()));
    }
    std::map<std::string, std::vector<PortTemplate>, std::less<>> result;
    // A repeated key keeps its last list: keys {a, b, a} with values {x, y, z} give a = z and b =
    // y.
    for (std::size_t i = 0; i < keys.size(); ++i)
        result[keys[i]] = values[i];
    return result;
}

const std::vector<PortTemplate>& NodeDataCache::Templates(const GameBaseNode& node) {
    auto& registry = Registry();
    const std::string_view typeName = node.TypeName();
    // Once a type has its entry, DeclarePorts is not called again for it, so declarations must not
    // depend on the state of one instance. The returned reference outlasts later insertions
    // because a std::map does not move its elements.
    if (auto it = registry.find(typeName); it != registry.end()) return it->second;

    PortDeclarations declarations;
    node.DeclarePorts(declarations);
    std::vector<PortTemplate> templates;
    for (const auto& declaration : declarations.list) {
        if (declaration.input && declaration.output) {
            GameLog::LogError("Field " + declaration.name + " of type " + std::string(typeName) +
                              " cannot be both input and output.");
            continue;
        }
        // Dropped without a log entry, unlike a declaration with both.
        if (!declaration.input && !declaration.output) continue;
        PortTemplate t;
        t.fieldName = declaration.name;
        t.valueType = declaration.valueType;
        t.direction = declaration.input ? PortIO::Input : PortIO::Output;
        t.connectionType =
            declaration.input ? declaration.input->connectionType : declaration.output->connectionType;
        templates.push_back(std::move(t));
    }
    return registry.emplace(std::string(typeName), std::move(templates)).first->second;
}

PortDataCache NodeDataCache::Store() {
    PortDataCache cache;
    // Holds just the types asked for so far, sorted by name; keys[i] belongs to values[i].
    for (const auto& [key, list] : Registry()) {
        cache.keys.push_back(key);
        cache.values.push_back(list);
    }
    return cache;
}

} // namespace rr::framework
