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
#include "gameplay/zombies/ExplodingZombie.h"
#include "gameplay/zombies/Zombie.h"
#include "gameplay/zombies/ZombieSpawn.h"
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

constexpr const char* kBundles[] = {"zombies/zombies.json", "hazards/hazards.json"};
constexpr const char* kEncountersFile = "zombies/encounters.json";

struct Group {
    std::string kind;
    float x = 0.0f;
    float dz = 0.0f;
    std::int32_t count = 0;
    float width = 3.0f;
    float height = 3.0f;
    float radius = 1.0f;
    std::vector<Vector3> points;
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

void ReadEncounters() {
    const auto json = GameContent::ReadJson(kEncountersFile);
    if (!json.is_object() || !json.contains("levels")) {
        platform::Log::Error(fmt::format("Content: {} has no list of levels", kEncountersFile));
        return;
    }
    for (const auto& level : json["levels"]) {
        try {
            Encounters encounters;
            for (const auto& s : level.value("spawners", ordered_json::array())) {
                Group g;
                g.kind = s.at("kind").get<std::string>();
                g.x = s.at("x").get<float>();
                g.dz = s.value("dz", 0.0f);
                g.count = s.at("count").get<std::int32_t>();
                g.width = s.value("width", g.width);
                g.height = s.value("height", g.height);
                g.radius = s.value("radius", g.radius);
                for (const auto& p : s.value("points", ordered_json::array()))
                    g.points.emplace_back(p.at(0).get<float>(), 0.0f, p.at(1).get<float>());
                encounters.groups.push_back(std::move(g));
            }
            for (const auto& h : level.value("hazards", ordered_json::array()))
                encounters.hazards.push_back({h.at("type").get<std::string>(), h.at("x").get<float>(), h.value("dz", 0.0f)});
            TheEncounters()[level.at("id").get<std::int32_t>()] = std::move(encounters);
        } catch (const std::exception& e) {
            platform::Log::Error(fmt::format("Content: {}: a level entry is skipped: {}", kEncountersFile, e.what()));
        }
    }
}

const char* ParametersOf(const std::string& kind) {
    if (kind == "walker") return "Zombies/WalkerParameters";
    if (kind == "exploder") return "Zombies/ExploderParameters";
    return nullptr;
}

Ref<GameObject> Root(const char* name) {
    return GameObject::Create(name);
}

void PlaceSpawner(const Ref<GameObject>& root, const Group& group, const RoadLayout& layout, int index) {
    const char* path = ParametersOf(group.kind);
    auto kind = path ? platform::Resources::Load<gameplay::ZombieParameters>(path) : nullptr;
    if (!kind) {
        platform::Log::Error(fmt::format("Content: level {}: no zombie kind \"{}\"", layout.id, group.kind));
        return;
    }
    auto spawner = GameObject::Create(fmt::format("Spawn_{:02d}_{}", index, group.kind));
    spawner->transform().SetParent(&root->transform(), false);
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
    if (hazard.type == "exploder") {
        Group single{"exploder", hazard.x, hazard.dz, 1, 1.0f, 1.0f, 1.0f, {Vector3::zero()}};
        PlaceSpawner(root, single, layout, index);
        return;
    }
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
    static const bool registered = [] {
        for (const char* file : kBundles) {
            AuthoredContentCheck::Declare(file, AuthoredContentCheck::Kind::Data, ContentBundle::Check);
            ContentBundle::Register(file);
        }
        AuthoredContentCheck::Declare(kEncountersFile, AuthoredContentCheck::Kind::Data);
        ReadEncounters();
        return true;
    }();
    (void)registered;
}

void LevelEncounters::Place(std::int32_t levelId, const RoadLayout& layout) {
    const auto found = TheEncounters().find(levelId);
    if (found == TheEncounters().end()) return;
    const auto zombies = Root(kZombiesRoot);
    const auto hazards = Root(kHazardsRoot);
    int index = 0;
    for (const auto& group : found->second.groups)
        PlaceSpawner(zombies, group, layout, index++);
    for (const auto& hazard : found->second.hazards)
        PlaceHazard(hazard.type == "exploder" ? zombies : hazards, hazard, layout, index++);
}

} // namespace rr::content
