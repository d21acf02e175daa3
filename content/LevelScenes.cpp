/*
 * Registers a loadable scene for each level id and the vehicle templates, then fills a level in
 * when its scene is loaded. Register reads the shared base scene and the road layouts once, bakes
 * each level's start position into its own copy of the scene text and leaves text and layout in a
 * builder. When the builder runs, the authored objects come first, then the plain or the boss
 * road, then HUD and screens. The vehicle comes last, because it needs the start marker and the
 * camera found among the scene's roots.
 */
#include "content/LevelScenes.h"

#include "content/GameContent.h"
#include "content/GameScenes.h"
#include "content/boss/BossLevel.h"
#include "content/world/WorldContent.h"
#include "content/levels/RoadGenerator.h"
#include "content/survivors/SurvivorContent.h"
#include "content/ui/LevelHud.h"
#include "content/zombies/LevelEncounters.h"
#include "content/ui/LevelScreens.h"
#include "game/IGameManager.h"
#include "game/vehicles/IVehiclesController.h"
// The component types the authored level and vehicles name register with their headers.
#include "game/bridge/HealthScriptGraphValue.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/level/GameplayController.h"
#include "gameplay/level/Level.h"
#include "gameplay/vehicle/CameraFollow.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLoader.h"
#include "platform/fsm/MachineTemplate.h"
#include "platform/fsm/StateMachine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace rr::content {
namespace {

using platform::GameObject;
using platform::Ref;

constexpr const char* kLevelFile = "levels/level.json";
constexpr const char* kLayoutsFile = "levels/layouts.json";
// Owns the true value of the level-loaded flag and follows the level's state events.
constexpr const char* kMachineFile = "levels/level_machine.json";
constexpr const char* kMachine = "Fsm/Level";
constexpr const char* kFallbackVehicle = "Pickup";

struct VehicleTemplate {
    const char* name;
    const char* file;
};
// The name becomes the last part of the template path, and ActiveVehicleTemplate looks a vehicle
// up by its VehicleName(), so the two spellings have to match. kFallbackVehicle has to stay in
// this table too.
constexpr VehicleTemplate kVehicles[] = {
    {"Pickup", "vehicles/pickup.json"}, {"Truck", "vehicles/truck.json"}, {"Bus", "vehicles/bus.json"}};

// The active vehicle's template: its authored view, else the template named after it.
Ref<GameObject> ActiveVehicleTemplate() {
    // Each step may give null, for example when a level starts without a game manager. That case
    // goes straight to the fallback without a log; only a known vehicle with neither a view nor a
    // template is reported.
    auto manager = game::IGameManager::Instance();
    auto vehicles = manager ? manager->VehiclesController() : nullptr;
    auto vehicle = vehicles ? vehicles->GetActiveVehicle() : nullptr;
    if (vehicle) {
        if (auto view = vehicle->VehicleView()) return view;
        if (auto named = platform::Resources::Load<GameObject>(
                LevelScenes::VehicleTemplatePath(vehicle->VehicleName())))
            return named;
        platform::Log::Error(fmt::format("Content: no vehicle template for \"{}\"; the level gets the {}",
                                         vehicle->VehicleName(), kFallbackVehicle));
    }
    return platform::Resources::Load<GameObject>(LevelScenes::VehicleTemplatePath(kFallbackVehicle));
}

// The level's fixed objects with the start marker moved to where the road begins.
std::string LevelSceneText(const nlohmann::ordered_json& base, const RoadLayout& layout) {
    // Works on a copy, since the same base serves every level id in Register's loop.
    auto scene = base;
    for (auto& object : scene["objects"]) {
        // Only direct children of a top-level "Gameplay" object are looked at, so a "Start" nested
        // deeper keeps its authored place. CentreZ at x = length is the sine of 0, so a road of
        // length 200 puts the marker at (200, 0, 0) whatever its bends.
        if (object.value("name", "") != "Gameplay") continue;
        for (auto& child : object["children"])
            if (child.value("name", "") == "Start")
                child["transform"]["localPosition"] = {layout.length, 0.0f, layout.CentreZ(layout.length)};
    }
    return scene.dump();
}

void BuildLevel(platform::Scene scene, const std::string& text, const RoadLayout& layout) {
    // A level loaded on its own still finds the level globals.
    GameScenes::DeclareGlobals();
    // Has to run before the rest: the boss road looks up "Main Camera" by name, and the search
    // below needs the authored "Gameplay" root.
    platform::TemplateLoader::BuildScene(text, scene, kLevelFile);
    const bool boss = BossLevel::IsBossLevel(layout.id);
    if (boss) {
        BossLevel::Build(layout);
    } else {
        RoadGenerator::Build(layout);
        // The origin is where RoadGenerator::Build stands the finish. A boss level places its own
        // camp on its finish piece instead.
        WorldContent::PlaceFinishCamp(platform::Vector3::zero());
        SurvivorContent::PlaceSurvivors(layout);
        LevelEncounters::Place(layout.id, layout);
    }
    LevelHud::Build(scene);
    LevelScreens::Build(scene);

    std::vector<Ref<GameObject>> roots;
    scene.GetRootGameObjects(roots);
    Ref<platform::Transform> start;
    Ref<gameplay::CameraFollow> camera;
    // The first match wins. A "Gameplay" root without a "Start" child leaves start empty, so a
    // later one may still supply it. The camera component has to sit on a root itself, as children
    // are not searched for it.
    for (const auto& root : roots) {
        if (!start && root->name() == "Gameplay") start = root->transform().Find("Start");
        if (!camera) camera = root->GetComponent<gameplay::CameraFollow>();
    }
    auto vehicleTemplate = ActiveVehicleTemplate();
    // Without a vehicle or a start the level stays built but has nothing to drive. A missing
    // camera does not stop the spawn; the vehicle is then just not followed.
    if (!vehicleTemplate || !start) {
        platform::Log::Error(fmt::format("Content: level {} has no vehicle or start", layout.id));
        return;
    }
    auto vehicle = platform::Instantiate(vehicleTemplate, start->position(), start->rotation());
    if (camera && vehicle) camera->target = Ref<platform::Transform>(&vehicle->transform());
    // Arms the spawned vehicle and not its template, so the same vehicle on an ordinary level
    // carries no boss targets.
    if (boss) BossLevel::ArmVehicle(vehicle);
}

} // namespace

// Level 7 gives "Level_007"; the padding is part of the name, so code that loads a level should
// get the name from here.
std::string LevelScenes::SceneName(std::int32_t levelId) {
    return fmt::format("Level_{:03d}", levelId);
}

std::string LevelScenes::VehicleTemplatePath(const std::string& vehicleName) {
    return fmt::format("VehiclesPrefabs/Vehicles/{}", vehicleName);
}

void LevelScenes::Register() {
    // The static's initialiser runs on the first call only, which is what makes Register safe to
    // repeat.
    static const bool registered = [] {
        SurvivorContent::Register();
        WorldContent::Register();
        BossLevel::Register();
        LevelHud::Register();
        LevelScreens::Register();
        for (const auto& vehicle : kVehicles) {
            const std::string text = GameContent::ReadText(vehicle.file);
            // An unreadable file is logged and the loop goes on, so one bad vehicle does not keep
            // the others from registering. The seats are added to the text first and the reveal
            // zone to the result.
            if (text.empty()) platform::Log::Error(std::string("Content: cannot read ") + vehicle.file);
            platform::Resources::RegisterTemplateJson(
                VehicleTemplatePath(vehicle.name),
                LevelEncounters::WithRevealZone(SurvivorContent::WithSeats(vehicle.name, text)));
        }

        const std::string machine = GameContent::ReadText(kMachineFile);
        if (machine.empty()) platform::Log::Error(std::string("Content: cannot read ") + kMachineFile);
        platform::fsm::MachineTemplate::Register(kMachine, machine, kMachineFile);

        const auto base = GameContent::ReadJson(kLevelFile);
        if (!base.is_object() || !base.contains("objects"))
            platform::Log::Error(std::string("Content: ") + kLevelFile + " is not a scene");
        const auto layoutsJson = GameContent::ReadJson(kLayoutsFile);
        std::map<std::int32_t, RoadLayout> layouts;
        // Keyed by id: of two entries with the same id the later one wins, and ids outside 1 to
        // kLevelCount are never looked up.
        for (auto& layout : RoadLayout::ListFromJson(layoutsJson, kLayoutsFile))
            layouts[layout.id] = layout;

        for (std::int32_t id = 1; id <= kLevelCount; ++id) {
            RoadLayout layout;
            layout.id = id;
            if (auto found = layouts.find(id); found != layouts.end())
                layout = found->second;
            else
                platform::Log::Error(
                    fmt::format("Content: level {} has no layout; it gets a straight road", id));
            // With an unusable base file the scene is still registered, but empty, so loading it
            // by name works and BuildLevel then logs the missing start.
            const std::string text =
                base.is_object() ? LevelSceneText(base, layout) : std::string(R"({"objects":[]})");
            // Text and layout are captured by value, because the builder runs after these locals
            // are gone.
            platform::SceneManager::RegisterScene(
                SceneName(id), [text, layout](platform::Scene scene) { BuildLevel(scene, text, layout); });
        }
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
