#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Vector3.h"

namespace rr::content {

// The scenery that is not a level's road: the menu world that scrolls behind the menu's vehicle
// (content/world/menu_world.json) and the finish camp with its opening gate
// (content/world/finish_camp.json).
class WorldContent {
public:
    static constexpr const char* kMenuWorldFile = "world/menu_world.json";
    static constexpr const char* kFinishCampFile = "world/finish_camp.json";
    static constexpr const char* kFinishCamp = "World/FinishCamp";

    // Registers the camp template and declares the files. Idempotent.
    static void Register();
    // Builds the menu world into the menu scene being loaded.
    static void BuildMenuWorld(platform::Scene scene);
    // A finish camp at `position` (under `parent` when given, at that local position).
    static platform::Ref<platform::GameObject> PlaceFinishCamp(platform::Vector3 position,
                                                              platform::Transform* parent = nullptr);
};

} // namespace rr::content
