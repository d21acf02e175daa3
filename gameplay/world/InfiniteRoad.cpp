#include "gameplay/world/InfiniteRoad.h"

#include "game/IGameManager.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace rr::gameplay {

using platform::Vector3;

void InfiniteRoad::Awake() {
    if (!roadTemplate) {
        platform::Log::Error("InfiniteRoad: no road template; there is no road");
    } else {
        CreateNewRoadPart(direction * (spawnDistance * -0.5f));
        for (std::int32_t i = 1; i < roadPartsCount; ++i) {
            const auto& far = roadParts[static_cast<std::size_t>(farRoadPartID)];
            CreateNewRoadPart(far.endTransform ? far.endTransform->position() : Vector3::zero());
            ++farRoadPartID;
        }
    }
    auto manager = game::IGameManager::Instance();
    vehiclesController = manager ? manager->VehiclesController() : nullptr;
    if (!vehiclesController) {
        platform::Log::Error("InfiniteRoad: no vehicles service; the road stands still");
        return;
    }
    subscription_ = vehiclesController->ActiveVehicle().Subscribe([this](std::int32_t id) { CarChanged(id); });
}

InfiniteRoad::RoadPart InfiniteRoad::CreateNewRoadPart(Vector3 position) {
    RoadPart part;
    auto piece = platform::Instantiate(roadTemplate, position, platform::Quaternion::identity());
    if (piece) {
        auto& root = piece->transform();
        part.beginTransform = &root;
        if (root.childCount() > 0) {
            part.endTransform = root.GetChild(0);
        } else {
            platform::Log::Error("InfiniteRoad: the road template has no child to mark its end");
            part.endTransform = &root;
        }
        part.roadLength = Vector3::Distance(part.beginTransform->position(), part.endTransform->position());
    }
    roadParts.push_back(part);
    return part;
}

void InfiniteRoad::CarChanged(std::int32_t /*newCarID*/) {
    auto vehicle = vehiclesController ? vehiclesController->GetActiveVehicle() : nullptr;
    auto parameters = vehicle ? vehicle->Parameters() : nullptr;
    if (!parameters) {
        platform::Log::Error("InfiniteRoad: the active vehicle has no parameters; the speed stays");
        return;
    }
    speed = parameters->maxSpeed * speedFactor;
}

void InfiniteRoad::Update() {
    if (roadParts.empty()) return;
    const Vector3 step = direction * (-speed * platform::Time::deltaTime());
    for (auto& part : roadParts)
        if (auto* begin = part.beginTransform.get()) begin->SetPosition(begin->position() + step);
    const auto count = static_cast<std::int32_t>(roadParts.size());
    if (farRoadPartID < 0) farRoadPartID = count - 1;
    if (closestRoadPartID < 0) closestRoadPartID = count - 1;
    const auto* farEnd = roadParts[static_cast<std::size_t>(farRoadPartID)].endTransform.get();
    if (!farEnd || farEnd->position().magnitude() > spawnDistance) return;
    if (auto* closest = roadParts[static_cast<std::size_t>(closestRoadPartID)].beginTransform.get())
        closest->SetPosition(farEnd->position());
    --farRoadPartID;
    --closestRoadPartID;
}

void InfiniteRoad::OnDestroy() {
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

} // namespace rr::gameplay
