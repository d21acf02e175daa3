/*
 * Supplies two pieces of scenery by different routes: the menu world is built straight from its
 * scene text, while the finish camp is registered as a template and instantiated on request.
 * Register therefore has to run before a camp is placed; building the menu world does not depend
 * on it.
 */
#include "content/world/WorldContent.h"

#include "content/AuthoredContentCheck.h"
#include "content/GameContent.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
// The component types the files name register with their headers.
#include "gameplay/utility/CampDoorOpen.h"
#include "gameplay/world/MenuVehicle.h"
#include "gameplay/world/MenuWorldGenerate.h"

#include <string>

namespace rr::content {
void WorldContent::Register() {
    static const bool registered = [] {
        using Kind = AuthoredContentCheck::Kind;
        AuthoredContentCheck::Declare(kMenuWorldFile, Kind::Scene);
        AuthoredContentCheck::Declare(kFinishCampFile, Kind::Template);
        platform::Resources::RegisterTemplateJson(kFinishCamp, GameContent::ReadTextOrLog(kFinishCampFile));
        return true;
    }();
    (void)registered;
}

void WorldContent::BuildMenuWorld(platform::Scene scene) {
    // Read on the first call and reused afterwards; an empty text builds nothing.
    static const std::string text = GameContent::ReadTextOrLog(kMenuWorldFile);
    if (!text.empty()) platform::TemplateLoader::BuildScene(text, scene, kMenuWorldFile);
}

platform::Ref<platform::GameObject> WorldContent::PlaceFinishCamp(platform::Vector3 position,
                                                                 platform::Transform* parent) {
    auto camp = platform::Resources::Load<platform::GameObject>(kFinishCamp);
    if (!camp) {
        platform::Log::Error("Content: no finish camp template");
        return {};
    }
    // The position is set after instantiation and replaces the one the template's root came with.
    // Without a parent, the local position is also the world position. The result can be null, so
    // callers have to test it.
    auto placed = parent ? platform::Instantiate(camp, parent, false) : platform::Instantiate(camp);
    if (placed) placed->transform().SetLocalPosition(position);
    return placed;
}

} // namespace rr::content
