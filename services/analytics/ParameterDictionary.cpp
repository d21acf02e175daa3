/*
 * Turns a tree of analytics arguments into ordered JSON by recursion, and turns a finished JSON
 * value into flat text. Build handles the top level, where each node's key names an entry, and
 * BuildArg produces what stands under that key. Malformed trees end in an exception, so no partial
 * dictionary is returned.
 */
#include "services/analytics/ParameterDictionary.h"

#include "platform/io/JsonUtil.h"

#include <stdexcept>
#include <utility>

namespace rr::services {
namespace {

// Indexing alone would silently overwrite an earlier entry with the same key, so the key is looked
// up first.
void AddUnique(nlohmann::ordered_json& dictionary, const std::string& key, nlohmann::ordered_json value) {
    if (dictionary.contains(key))
        throw std::invalid_argument("An item with the same key has already been added: " + key);
    dictionary[key] = std::move(value);
}

} // namespace

nlohmann::ordered_json ParameterDictionary::Build(const std::vector<AnalyticsArg>& args, MissingText missing) {
    auto parameters = nlohmann::ordered_json::object();
    for (const auto& node : args)
        AddUnique(parameters, node.Key, BuildArg(node, missing));
    return parameters;
}

nlohmann::ordered_json ParameterDictionary::BuildArg(const AnalyticsArg& node, MissingText missing) {
    const auto value = node.Value();
    if (!node.HasChildren()) {
        if (value) return *value;
        return missing == MissingText::Empty ? nlohmann::ordered_json("") : nlohmann::ordered_json(nullptr);
    }
    if (!value) throw std::invalid_argument("key");
    const auto& children = *node.Nodes();
    auto result = nlohmann::ordered_json::object();
    // A single child's own key is dropped. With value "x", one child b=y gives {"x":"y"}, while
    // children b=y and c=z give {"x":{"b":"y","c":"z"}}. Adding a second child therefore changes
    // the shape of the result.
    if (children.size() == 1) {
        result[*value] = BuildArg(children.front(), missing);
        return result;
    }
    auto inner = nlohmann::ordered_json::object();
    for (const auto& child : children)
        AddUnique(inner, child.Key, BuildArg(child, missing));
    result[*value] = std::move(inner);
    return result;
}

std::string ParameterDictionary::TextForm(const nlohmann::ordered_json& value) {
    // Text is returned directly because serialising it as JSON would wrap it in quotes and escape
    // it.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) throw std::invalid_argument("value");
    return platform::JsonUtil::Dump(value);
}

} // namespace rr::services
