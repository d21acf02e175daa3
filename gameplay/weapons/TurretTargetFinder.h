#pragma once

#include "gameplay/weapons/TurretSettings.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/rx/ReactiveProperty.h"

#include <array>
#include <functional>
#include <memory>

namespace rr::gameplay {

// Picks a turret's target every `targetScanDelay` seconds: the nearest (or farthest) candidate
// between the radii and within the angle, from the first layer mask that has one, else from the
// zombie registry. Plain part of a TurretController; its scan clock is stepped by the controller.
struct TurretTargetFinder {
    static constexpr std::size_t kMaxCandidates = 200;

    platform::Ref<platform::Transform> scanCenter;
    std::shared_ptr<const TurretTargerFinderSettings> settings;
    // A candidate's object must pass this too.
    std::function<bool(platform::GameObject&)> additionalPredicate;
    // Null when there is none; subscribers hear only real changes.
    platform::rx::ReactiveProperty<platform::Ref<platform::Transform>> currentTarget;

    bool enabled() const { return enabled_; }
    // Ends the scan clock; true starts it again, the first scan `targetScanDelay` from now.
    void SetEnabled(bool value);
    // Runs a scan when the clock is due.
    void Tick(double now);
    // One scan now.
    void Scan();

    void DeclareFields(platform::FieldVisitor& f) { f("scanCenter", scanCenter); }

private:
    void Offer(const platform::Ref<platform::Transform>& candidate, const platform::Vector3& p);

    bool enabled_ = false;
    double due_ = 0.0;
    std::array<platform::Ref<platform::Collider>, kMaxCandidates> possibleTargets;
    platform::Ref<platform::Transform> localTarget;
    float targetDistance = 0.0f;
};

} // namespace rr::gameplay
