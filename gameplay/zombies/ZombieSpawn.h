#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "gameplay/zombies/ZombieParameters.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::gameplay {

// A kind of zombie and how many of it.
struct ZombieSpawnElement {
    std::int32_t countZombie = 0;
    std::shared_ptr<ZombieParameters> zombie;

    void DeclareFields(platform::FieldVisitor& f) {
        f("countZombie", countZombie);
        f("zombie", zombie);
    }
};

enum class VolumeMode : std::int32_t { Box = 0, Circle = 1 };

// Places one kind of zombie on stored points around itself once the vehicle comes within the
// kind's show distance, a few per frame, nearest to the approaching vehicle first.
class ZombieSpawn : public platform::Behaviour {
    RR_COMPONENT(ZombieSpawn)

public:
    // Candidates tried per point: 10, 100, 500, 1000.
    enum class CalculatePower : std::int32_t { Low = 0, Medium = 1, High = 2, Ultra = 3 };

    static constexpr const char* kDoesNotFitError =
        "Заданное количество зомби не поместилось в области. Установите большее количество итерация "
        "для просчета заполнения или увеличте область спавна!\nКоличество не поместившихся: ";

    VolumeMode Volume = VolumeMode::Box;
    float width = 3.0f;
    float height = 3.0f;
    std::int32_t spawnPerUpdateCount = 20;
    // Most zombies placed on a device without GPU instancing.
    std::int32_t noInestanceSupportLimit = 10;
    ZombieSpawnElement zombieSpawn;
    platform::Quaternion defaultRotation = platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Relative to the spawner, y = 0, nearest to the vehicle (largest x) first.
    std::vector<platform::Vector3> spawnPoints;
    CalculatePower IterationQuality = CalculatePower::Medium;
    std::int32_t attempts = 10;
    // Least distance between two points.
    float radius = 10.0f;
    bool recalculatePoints = false;

    // Whether the kind's pools were preloaded (once per kind).
    static bool IsPreloaded(const ZombieParameters& kind);

    static std::int32_t AttemptsOf(CalculatePower power);

    // Generates the points when there are none (or when forced) and returns them.
    const std::vector<platform::Vector3>& GenerateSpawnPoints(bool forceGenerate);
    void FindPointLocation(std::int32_t attemptsCount, float sqrRadiusDistance);
    void SpawnZombie(const platform::Vector3& point);
    void Preload();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopRoutine();

    std::shared_ptr<framework::IDisposableItem> routine_;
};

} // namespace rr::gameplay
