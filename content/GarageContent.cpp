/*
 * Registers the garage's vehicle parts, weapons, cards and selector as templates. Register reads
 * each listed file once and passes its text to ForEachTemplate, which checks the shape and calls
 * back with each template's path and JSON text; the callback hands these to Resources.
 */
#include "content/GarageContent.h"

#include "content/GameContent.h"
// The component types the authored views and cards name register with their headers.
#include "gameplay/parts/CarElementAssembleController.h"
#include "gameplay/parts/CarModiferPickup.h"
#include "gameplay/parts/PartMover.h"
#include "gameplay/parts/TrackAnimator.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/Resources.h"
#include "ui/selectors/LineSelectorView.h"
#include "ui/selectors/VehicleSelectorItemView.h"
#include "ui/selectors/VehicleSelectorView.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr::content {
namespace {

// Each file maps template paths to templates.
constexpr const char* kFiles[] = {"vehicles/parts/pickup.json", "vehicles/parts/truck.json",
                                  "vehicles/parts/bus.json",    "vehicles/parts/weapons.json",
                                  "ui/garage_cards.json",       "ui/garage_selector.json"};

} // namespace

// A wrong outer shape rejects the whole text, while one bad template is reported and skipped and
// the rest still go through. Both strings given to the callback may be gone once it returns, so it
// must copy what it keeps.
void GarageContent::ForEachTemplate(std::string_view text, std::string_view source,
                                    const std::function<void(const std::string&, const std::string&)>& each) {
    const auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    // Empty text from a failed read does not parse and ends here too. The order matters:
    // contains() must hold before operator[] is used on the const object.
    if (!json.is_object() || !json.contains("templates") || !json["templates"].is_object()) {
        platform::AuthoringReport::Problem(fmt::format("{}: not an object of \"templates\" by path", source));
        return;
    }
    for (const auto& [key, value] : json.items())
        if (key != "templates" && key != "comment")
            platform::AuthoringReport::Problem(fmt::format("{}: unknown member \"{}\" ignored", source, key));
    for (const auto& [path, value] : json["templates"].items()) {
        if (!value.is_object()) {
            platform::AuthoringReport::Problem(fmt::format("{}: template \"{}\" is not an object", source, path));
            continue;
        }
        each(path, value.dump());
    }
}

void GarageContent::Register() {
    static const bool registered = [] {
        for (const char* file : kFiles)
            ForEachTemplate(GameContent::ReadText(file), file, [](const std::string& path, const std::string& json) {
                platform::Resources::RegisterTemplateJson(path, json);
            });
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
