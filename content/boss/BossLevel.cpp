/*
 * Builds the boss levels, with one table deciding both which levels have a boss and how much
 * health it gets. Build lays a row of equal road pieces around the start, parks a separate finish
 * piece far away, hands both to a BossLevelController and stands the boss beside the road.
 * ArmVehicle is a later, separate step, because the vehicle is spawned only after the road is
 * built. Both load templates that Register has to have put into the resources.
 */
#include "content/boss/BossLevel.h"

#include "content/AuthoredContentCheck.h"
#include "content/ContentBundle.h"
#include "content/GameContent.h"
#include "content/world/WorldContent.h"
#include "gameplay/boss/BossLevelController.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/level/Finish.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/fsm/MachineTemplate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
// The component types the files name register with their headers.
#include "gameplay/boss/BossController.h"
#include "gameplay/boss/MarkerActivator.h"
#include "gameplay/boss/MarkerGroup.h"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

constexpr const char* kBossFile = "boss/boss.json";
constexpr const char* kTargetsFile = "boss/vehicle_targets.json";
constexpr const char* kMachineFile = "boss/boss_death_machine.json";
// The boss turret's settings.
constexpr const char* kTurretFile = "boss/boss_turret.json";
// Borders every 10 m, as on the other roads.
constexpr float kBorderStep = 10.0f;
// Far from the road until the boss dies.
constexpr float kFinishParkedX = -10000.0f;

struct BossOfLevel {
    std::int32_t levelId;
    float health;
};
// A level is a boss level by being listed here with health above 0, so adding a row is enough to
// switch its road and spawn a boss.
constexpr BossOfLevel kBosses[] = {{5, 150.0f}, {10, 250.0f}, {15, 350.0f}};

Ref<GameObject> Child(const Ref<GameObject>& parent, std::string name, Vector3 local) {
    auto child = GameObject::Create(std::move(name));
    // The parent is set without keeping the world position, and the local position after it, so
    // `local` is an offset from the parent.
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition(local);
    return child;
}

// One piece beginning at x: entry and exit points and the borders along it.
Ref<gameplay::RoadPart> MakePiece(const Ref<GameObject>& road, std::string name, float x, const RoadLayout& layout) {
    auto piece = Child(road, std::move(name), {x, 0.0f, 0.0f});
    auto part = piece->AddComponent<gameplay::RoadPart>();
    part->beginTransform = &Child(piece, "Begin", Vector3::zero())->transform();
    // Pieces run toward smaller x, the way the vehicle drives: one that begins at 220 ends at 180.
    part->endTransform = &Child(piece, "End", {-BossLevel::kPieceLength, 0.0f, 0.0f})->transform();
    int index = 0;
    // Starts half a step in, so each border is centred on its 10 m: a 40 m piece gets borders at
    // 5, 15, 25 and 35 m, indexed 0 to 3 on both sides.
    for (float along = kBorderStep / 2.0f; along < BossLevel::kPieceLength; along += kBorderStep, ++index) {
        // AddBorder sets a world position even though the border is a child of the piece, hence x
        // - along and not just -along. The piece must already stand at x, or the borders would
        // shift when it is moved there.
        RoadGenerator::AddBorder(piece, layout, x - along, index, -1);
        RoadGenerator::AddBorder(piece, layout, x - along, index, 1);
    }
    return part;
}

} // namespace

void BossLevel::Register() {
    static const bool registered = [] {
        using Kind = AuthoredContentCheck::Kind;
        AuthoredContentCheck::Declare(kBossFile, Kind::Template);
        AuthoredContentCheck::Declare(kTargetsFile, Kind::Template);
        AuthoredContentCheck::Declare(kMachineFile, Kind::Machine);
        // The turret settings are plain data and not a template, so they are checked and
        // registered through ContentBundle.
        AuthoredContentCheck::Declare(kTurretFile, Kind::Data, ContentBundle::Check);
        ContentBundle::Register(kTurretFile);
        platform::fsm::MachineTemplate::Register(kDeathMachine, GameContent::ReadTextOrLog(kMachineFile), kMachineFile);
        platform::Resources::RegisterTemplateJson(kBoss, GameContent::ReadTextOrLog(kBossFile));
        platform::Resources::RegisterTemplateJson(kVehicleTargets, GameContent::ReadTextOrLog(kTargetsFile));
        return true;
    }();
    (void)registered;
}

bool BossLevel::IsBossLevel(std::int32_t levelId) {
    // Level 10 gives 250 and is a boss level; level 7 is not in the table, gives 0 and is not.
    return BossHealth(levelId) > 0.0f;
}

float BossLevel::BossHealth(std::int32_t levelId) {
    for (const auto& boss : kBosses)
        if (boss.levelId == levelId) return boss.health;
    return 0.0f;
}

void BossLevel::Build(const RoadLayout& layout) {
    // The pieces run straight: their borders follow a layout without bends.
    RoadLayout straight;
    // Bends and amplitude are left at their defaults, and the layout's walls are not carried over,
    // since pieces have only borders.
    straight.id = layout.id;
    straight.length = layout.length;
    straight.halfWidth = layout.halfWidth;

    // Has to stay at the origin: the pieces are placed relative to it while their borders get
    // world positions from the same x.
    auto road = GameObject::Create(kRoot);
    // The driver's centre line: one point on the road's axis holds for its whole length.
    Child(Child(road, RoadGenerator::kCentreLine, Vector3::zero()), "P000", {layout.length, 0.0f, 0.0f});

    std::vector<Ref<gameplay::RoadPart>> pieces;
    // The first piece begins half a piece behind the start, so the vehicle spawns in its middle.
    // With a length of 200 the pieces begin at 220, 180, 140, 100 and 60, and the last one ends at
    // 20.
    for (int i = 0; i < kPieces; ++i)
        pieces.push_back(MakePiece(road, fmt::format("Piece{}", i),
                                   layout.length + kPieceLength / 2.0f - kPieceLength * static_cast<float>(i), straight));
    // Kept out of `pieces` and handed over separately, so it is not part of the running road.
    auto finish = MakePiece(road, "FinishPiece", kFinishParkedX, straight);
    auto& finishRoot = finish->gameObject();
    auto line = Child(Ref<GameObject>(&finishRoot), "Finish", {-kPieceLength / 2.0f, 0.0f, 0.0f});
    auto box = line->AddComponent<platform::BoxCollider>();
    // Spans the road and the 3 m border on each side: a half width of 4 gives 14 m. With the
    // centre 1 m up, the 4 m height reaches from -1 to 3.
    box->SetSize({2.0f, 4.0f, 2.0f * (layout.halfWidth + 3.0f)});
    box->SetCenter({0.0f, 1.0f, 0.0f});
    box->SetIsTrigger(true);
    line->AddComponent<gameplay::Finish>();
    // Parented to the finish piece at the same offset as the finish line, so the camp moves along
    // with the piece.
    WorldContent::PlaceFinishCamp({-kPieceLength / 2.0f, 0.0f, 0.0f}, &finishRoot.transform());

    auto controller = road->AddComponent<gameplay::BossLevelController>();
    controller->roadParts = pieces;
    controller->finish = finish;
    if (auto cameraObject = GameObject::Find("Main Camera"))
        controller->mainCamera = cameraObject->GetComponent<platform::Camera>();
    else
        platform::Log::Error(fmt::format("Content: boss level {} has no \"Main Camera\"", layout.id));

    auto bossTemplate = platform::Resources::Load<GameObject>(kBoss);
    if (!bossTemplate) {
        platform::Log::Error("Content: no boss template");
        return;
    }
    // Level with the start on the +z side. With a half width of 4 it stands at z = 10, clear of
    // the border that ends at 7.
    const Vector3 beside{layout.length, 0.0f, layout.halfWidth + 6.0f};
    auto boss = platform::Instantiate(bossTemplate, beside, bossTemplate->transform().rotation());
    // Set on the spawned boss, so one template serves every boss level with its own health.
    const float health = BossHealth(layout.id);
    if (auto bossHealth = boss ? boss->GetComponent<gameplay::HealthSystemComponent>() : nullptr)
        bossHealth->InitializeHealth(health, health);
}

void BossLevel::ArmVehicle(const Ref<GameObject>& vehicle) {
    auto targets = platform::Resources::Load<GameObject>(kVehicleTargets);
    auto health = vehicle ? vehicle->GetComponent<gameplay::HealthSystemComponent>() : nullptr;
    if (!targets || !health) {
        platform::Log::Error("Content: the boss's targets cannot be put on the vehicle");
        return;
    }
    // The targets become children of the vehicle and so travel with it. The proxies are aimed on
    // this copy, which leaves the shared template pointing at no particular vehicle.
    auto placed = platform::Instantiate(targets, &vehicle->transform(), false);
    std::vector<Ref<gameplay::HealthSystemComponentProxy>> proxies;
    placed->GetComponentsInChildren(proxies, true);
    for (const auto& proxy : proxies) proxy->target = health;
}

} // namespace rr::content
