/*
 * Reads the zombie spawners and hazards of each level from JSON into a map keyed by level id, and
 * builds the objects of one level on request. Register fills that map and the stored reveal zone
 * once per process; Place only looks the map up, so a level placed before Register gets nothing.
 * WithRevealZone calls Register itself and splices the stored zone into a vehicle's JSON. Entries
 * give x along the road and dz as an offset from the centre line, so the world z is known only
 * once Place has the layout.
 */
#include "content/zombies/LevelEncounters.h"

#include "content/AuthoredContentCheck.h"
#include "content/ContentBundle.h"
#include "content/GameContent.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/Transform.h"
// The component types the authored zombies and hazards name register with their headers.
#include "gameplay/explosions/ExplosionBarrel.h"
#include "gameplay/explosions/ExplosionObstacles.h"
#include "gameplay/explosions/ObstacleFromSky.h"
#include "gameplay/helpers/RXColliderCallbacksSender.h"
#include "gameplay/physicsdamage/ColliderHealthSystem.h"
#include "gameplay/physicsdamage/FakePhysicsWatcher.h"
#include "gameplay/physicsdamage/PhysicsDamageDealer.h"
#include "gameplay/ragdoll/FakeRigdollUpdater.h"
#include "gameplay/zombies/ExplodingZombie.h"
#include "gameplay/zombies/HugeZombie.h"
#include "gameplay/zombies/Zombie.h"
#include "gameplay/zombies/ZombieGroup.h"
#include "gameplay/zombies/ZombieShower.h"
#include "gameplay/zombies/ZombieSpawn.h"
#include "gameplay/zombies/ZombieWeapon.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshAnimationPlayer.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using nlohmann::ordered_json;
using platform::GameObject;
using platform::Ref;
using platform::Vector3;

constexpr const char* kBundles[] = {"zombies/zombies.json", "zombies/huge.json", "hazards/hazards.json"};
constexpr const char* kRevealZoneFile = "zombies/reveal_zone.json";
constexpr const char* kEncountersFile = "zombies/encounters.json";

// One spawner as authored. PlaceHazard fills this struct by position, so reordering the fields
// changes what it builds. The initial values double as the fallbacks for keys an entry leaves out.
struct Group {
    std::string kind;
    float x = 0.0f;
    float dz = 0.0f;
    std::int32_t count = 0;
    float width = 3.0f;
    float height = 3.0f;
    float radius = 1.0f;
    // Each authored pair holds x and z, and y is set to 0: [1.5, -2] is stored as (1.5, 0, -2).
    std::vector<Vector3> points;
    // Spawners of one named group stand under one object that marks them as a group.
    std::string group;
};

struct Hazard {
    std::string type;
    float x = 0.0f;
    float dz = 0.0f;
};

struct Encounters {
    std::vector<Group> groups;
    std::vector<Hazard> hazards;
};

std::map<std::int32_t, Encounters>& TheEncounters() {
    static std::map<std::int32_t, Encounters> encounters;
    return encounters;
}

// Stays null until ReadRevealZone succeeds, and WithRevealZone takes null to mean that there is no
// zone to append.
ordered_json& TheRevealZone() {
    static ordered_json zone;
    return zone;
}

// The zone is checked as the child of a vehicle, where its references point.
void CheckRevealZone(std::string_view text, std::string_view source) {
    // Exceptions are off, so malformed text gives a discarded value that is not an object and
    // takes the same exit as a missing zone.
    const auto json = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (!json.is_object() || !json.contains("zone")) {
        platform::AuthoringReport::Problem(fmt::format("{}: no \"zone\" object", source));
        return;
    }
    // An unknown member is reported but does not end the check; the zone is still tried below.
    for (const auto& [key, value] : json.items())
        if (key != "zone" && key != "comment")
            platform::AuthoringReport::Problem(fmt::format("{}: unknown member \"{}\" ignored", source, key));
    // The inner braces make "children" an array of one element, the zone.
    const ordered_json vehicle = {{"name", "Vehicle"}, {"children", {json["zone"]}}};
    // The template is built only to see whether it can be; the result is destroyed at once so the
    // check leaves no object behind.
    if (auto root = platform::TemplateLoader::LoadTemplate(vehicle.dump(), std::string(source)))
        platform::DestroyImmediate(root);
    else
        platform::AuthoringReport::Problem(fmt::format("{}: no template could be made", source));
}

void ReadRevealZone() {
    const auto json = GameContent::ReadJson(kRevealZoneFile);
    if (!json.is_object() || !json.contains("zone")) {
        platform::Log::Error(fmt::format("Content: {} has no zone", kRevealZoneFile));
        return;
    }
    TheRevealZone() = json["zone"];
}

void ReadEncounters() {
    const auto json = GameContent::ReadJson(kEncountersFile);
    if (!json.is_object() || !json.contains("levels")) {
        platform::Log::Error(fmt::format("Content: {} has no list of levels", kEncountersFile));
        return;
    }
    // Each level has its own try block, so a bad entry costs that level alone and the loop goes on
    // with the next.
    for (const auto& level : json["levels"]) {
        try {
            Encounters encounters;
            for (const auto& s : level.value("spawners", ordered_json::array())) {
                Group g;
                // Keys read with at() are required and throw when missing, which drops the whole
                // level; those read with value() fall back to a default.
                g.kind = s.at("kind").get<std::string>();
                g.x = s.at("x").get<float>();
                g.dz = s.value("dz", 0.0f);
                g.count = s.at("count").get<std::int32_t>();
                g.width = s.value("width", g.width);
                g.height = s.value("height", g.height);
                g.radius = s.value("radius", g.radius);
                g.group = s.value("group", std::string());
                for (const auto& p : s.value("points", ordered_json::array()))
                    g.points.emplace_back(p.at(0).get<float>(), 0.0f, p.at(1).get<float>());
                encounters.groups.push_back(std::move(g));
            }
            for (const auto& h : level.value("hazards", ordered_json::array()))
                encounters.hazards.push_back({h.at("type").get<std::string>(), h.at("x").get<float>(), h.value("dz", 0.0f)});
            // Stored only after every spawner and hazard has been read, so the map never holds
            // half a level. If an id occurs twice, the later entry replaces the earlier one.
            TheEncounters()[level.at("id").get<std::int32_t>()] = std::move(encounters);
        } catch (const std::exception& e) {
            platform::Log::Error(fmt::format("Content: {}: a level entry is skipped: {}", kEncountersFile, e.what()));
        }
    }
}

// Returns null for an unknown kind, which PlaceSpawner reports as an error instead of making a
// spawner.
const char* ParametersOf(const std::string& kind) {
    if (kind == "walker") return "Zombies/WalkerParameters";
    if (kind == "exploder") return "Zombies/ExploderParameters";
    if (kind == "huge") return "Zombies/HugeParameters";
    return nullptr;
}

Ref<GameObject> Root(const char* name) {
    return GameObject::Create(name);
}

// The group's object under the zombies' root, made on its first spawner.
Ref<GameObject> GroupRoot(const Ref<GameObject>& root, const std::string& name) {
    // A spawner without a group name stands directly under the root; the others share the object
    // found by their name.
    if (name.empty()) return root;
    if (auto found = root->transform().Find(name)) return Ref<GameObject>(&found->gameObject());
    auto group = GameObject::Create(name);
    group->transform().SetParent(&root->transform(), false);
    group->AddComponent<gameplay::ZombieGroup>();
    return group;
}

void PlaceSpawner(const Ref<GameObject>& zombies, const Group& group, const RoadLayout& layout, int index) {
    const auto root = GroupRoot(zombies, group.group);
    const char* path = ParametersOf(group.kind);
    auto kind = path ? platform::Resources::Load<gameplay::ZombieParameters>(path) : nullptr;
    if (!kind) {
        platform::Log::Error(fmt::format("Content: level {}: no zombie kind \"{}\"", layout.id, group.kind));
        return;
    }
    auto spawner = GameObject::Create(fmt::format("Spawn_{:02d}_{}", index, group.kind));
    spawner->transform().SetParent(&root->transform(), false);
    // With x 40, dz -2 and a road centre at z 5 for that x, the spawner stands at (40, 0, 3).
    spawner->transform().SetPosition({group.x, 0.0f, layout.CentreZ(group.x) + group.dz});
    auto spawn = spawner->AddComponent<gameplay::ZombieSpawn>();
    spawn->width = group.width;
    spawn->height = group.height;
    spawn->radius = group.radius;
    spawn->zombieSpawn.countZombie = group.count;
    spawn->zombieSpawn.zombie = kind;
    // The points were generated once and stored, so every run places the same zombies.
    spawn->spawnPoints = group.points;
}

void PlaceHazard(const Ref<GameObject>& root, const Hazard& hazard, const RoadLayout& layout, int index) {
    // An exploder is not a template but a spawner of one zombie, with a single point at zero and
    // no group name. Place passes the zombies' root for this type.
    if (hazard.type == "exploder") {
        Group single{"exploder", hazard.x, hazard.dz, 1, 1.0f, 1.0f, 1.0f, {Vector3::zero()}, {}};
        PlaceSpawner(root, single, layout, index);
        return;
    }
    // A type outside these three leaves the path null and the source empty, so it is logged and
    // skipped below.
    const char* path = hazard.type == "barrel"  ? "Hazards/Barrel"
                       : hazard.type == "box"   ? "Hazards/Box"
                       : hazard.type == "block" ? "Hazards/FallingBlock"
                                                : nullptr;
    auto source = path ? platform::Resources::Load<GameObject>(path) : Ref<GameObject>();
    if (!source) {
        platform::Log::Error(fmt::format("Content: level {}: no hazard \"{}\"", layout.id, hazard.type));
        return;
    }
    const Vector3 at(hazard.x, 0.0f, layout.CentreZ(hazard.x) + hazard.dz);
    auto placed = platform::Instantiate(source, at, platform::Quaternion::identity(), &root->transform());
    if (placed) placed->SetName(fmt::format("{}_{:02d}", source->name(), index));
}

} // namespace

void LevelEncounters::Register() {
    // The initialiser of a static local runs once, so later calls do nothing. That includes calls
    // after a failed read: the error is logged and the read is not tried again.
    static const bool registered = [] {
        for (const char* file : kBundles) {
            AuthoredContentCheck::Declare(file, AuthoredContentCheck::Kind::Data, ContentBundle::Check);
            ContentBundle::Register(file);
        }
        AuthoredContentCheck::Declare(kEncountersFile, AuthoredContentCheck::Kind::Data);
        ReadEncounters();
        AuthoredContentCheck::Declare(kRevealZoneFile, AuthoredContentCheck::Kind::Data, CheckRevealZone);
        ReadRevealZone();
        return true;
    }();
    (void)registered;
}

void LevelEncounters::Place(std::int32_t levelId, const RoadLayout& layout) {
    const auto found = TheEncounters().find(levelId);
    // Leaving before the roots are made keeps a level without an entry free of empty root objects.
    if (found == TheEncounters().end()) return;
    const auto zombies = Root(kZombiesRoot);
    const auto hazards = Root(kHazardsRoot);
    // One counter runs through both loops, so the numbers in the names do not repeat within a
    // level. With three spawners, 00 to 02, the first hazard gets 03. An entry that fails still
    // uses up its number.
    int index = 0;
    for (const auto& group : found->second.groups)
        PlaceSpawner(zombies, group, layout, index++);
    for (const auto& hazard : found->second.hazards)
        PlaceHazard(hazard.type == "exploder" ? zombies : hazards, hazard, layout, index++);
}

std::string LevelEncounters::WithRevealZone(const std::string& vehicleJson) {
    Register();
    auto vehicle = ordered_json::parse(vehicleJson, nullptr, false);
    // On failure the caller gets its own text back unchanged, so the vehicle can still be used
    // without the zone.
    if (!vehicle.is_object() || TheRevealZone().is_null()) {
        platform::Log::Error("Content: a vehicle gets no reveal zone");
        return vehicleJson;
    }
    // A vehicle without "children" works too: the lookup adds a null member, and push_back turns
    // null into an array.
    vehicle["children"].push_back(TheRevealZone());
    return vehicle.dump();
}

} // namespace rr::content
