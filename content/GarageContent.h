#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rr::content {

// What the garage shows: every vehicle's part views per part level, the turret views the vehicles
// share, the vehicles' selector cards and the card selector.
class GarageContent {
public:
    // Registers every template with the resources. Idempotent.
    static void Register();

    // The templates of one file that maps template paths to templates (an object with "templates"
    // and an optional "comment"), each as (path, template text); what does not read is reported
    // through the authoring report, naming `source`.
    static void ForEachTemplate(std::string_view text, std::string_view source,
                                const std::function<void(const std::string& path, const std::string& json)>& each);
};

} // namespace rr::content
