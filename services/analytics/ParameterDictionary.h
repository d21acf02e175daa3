#pragma once

#include "services/analytics/AnalyticsArg.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace rr::services {

// The services' building rule for a parameter tree: a leaf becomes its value text; a node with one
// child becomes { value: child }; with more, { value: { key: child, ... } }. A repeated key at one
// level, or a node with children and no value (it cannot be a key), throws std::invalid_argument.
class ParameterDictionary {
public:
    // What a leaf without a text becomes: "" for AppMetrica, null for the others, whose SDKs decide.
    enum class MissingText { Empty, Null };

    static nlohmann::ordered_json Build(const std::vector<AnalyticsArg>& args, MissingText missing);
    static nlohmann::ordered_json BuildArg(const AnalyticsArg& node, MissingText missing);

    // A value as an SDK taking flat texts receives it: a text as is, a nested dictionary as compact
    // JSON with its keys in order. A null (missing text) throws std::invalid_argument.
    static std::string TextForm(const nlohmann::ordered_json& value);
};

} // namespace rr::services
