#include "content/GarageContent.h"

#include "content/GameContent.h"
// The component types the authored views and cards name register with their headers.
#include "gameplay/parts/CarElementAssembleController.h"
#include "gameplay/parts/CarModiferPickup.h"
#include "gameplay/parts/PartMover.h"
#include "gameplay/parts/TrackAnimator.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "ui/selectors/LineSelectorView.h"
#include "ui/selectors/VehicleSelectorItemView.h"
#include "ui/selectors/VehicleSelectorView.h"

#include <nlohmann/json.hpp>

namespace rr::content {
namespace {

// Each file maps template paths to templates.
constexpr const char* kFiles[] = {"vehicles/parts/pickup.json", "vehicles/parts/truck.json",
                                  "vehicles/parts/bus.json",    "vehicles/parts/weapons.json",
                                  "ui/garage_cards.json",       "ui/garage_selector.json"};

void RegisterTemplates(const char* file) {
    const auto json = nlohmann::ordered_json::parse(GameContent::ReadText(file), nullptr, false);
    if (!json.is_object() || !json.contains("templates") || !json["templates"].is_object()) {
        platform::Log::Error(std::string("Content: ") + file + " holds no templates");
        return;
    }
    for (const auto& [path, value] : json["templates"].items())
        platform::Resources::RegisterTemplateJson(path, value.dump());
}

} // namespace

void GarageContent::Register() {
    static const bool registered = [] {
        for (const char* file : kFiles)
            RegisterTemplates(file);
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
