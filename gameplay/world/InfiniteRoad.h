#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::game {
class IVehiclesController;
}

namespace rr::gameplay {

// A chain of road pieces flowing past a standing vehicle at the active vehicle's top speed; the
// piece that has passed is moved to the far end.
class InfiniteRoad : public platform::Behaviour {
    RR_COMPONENT(InfiniteRoad)

public:
    struct RoadPart {
        platform::Ref<platform::Transform> beginTransform;
        platform::Ref<platform::Transform> endTransform;
        float roadLength = 0.0f;
    };

    // One piece; its first child marks the piece's end.
    platform::Ref<platform::GameObject> roadTemplate;
    std::int32_t roadPartsCount = 3;
    // The chain extends along it; the pieces move the opposite way.
    platform::Vector3 direction;
    float spawnDistance = 100.0f;
    float speedFactor = 1.0f;
    float speed = 0.0f;
    std::vector<RoadPart> roadParts;
    std::int32_t farRoadPartID = 0;
    std::int32_t closestRoadPartID = 0;
    std::shared_ptr<game::IVehiclesController> vehiclesController;

    InfiniteRoad() { roadParts.reserve(2); }

    RoadPart CreateNewRoadPart(platform::Vector3 position);
    void CarChanged(std::int32_t newCarID);

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("roadTemplate", roadTemplate);
        f("roadPartsCount", roadPartsCount);
        f("direction", direction);
        f("spawnDistance", spawnDistance);
        f("speedFactor", speedFactor);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::gameplay
