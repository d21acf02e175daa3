/*
 * Steers the vehicle through one scripted finger, deciding anew on each late update. Step first
 * lets the end-screen and menu pressers act, then, with a drivable car and a road, presses
 * mid-screen and from the next frame on drags. Each drag comes from a chain: ChooseLane picks an
 * offset from the centre line, TargetAngle turns it into a steering angle, and Step turns that
 * into a pointer x. The road is driven towards falling x, and lanes are offsets in z from the
 * points FindRoad has cached, so that call has to succeed before the others mean anything.
 */
#include "app/Autopilot.h"

#include "content/zombies/LevelEncounters.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/zombies/AbstractZombie.h"
#include "gameplay/zombies/ExplodingZombie.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rr::app {
namespace {

using platform::Vector2;
using platform::Vector3;

// After the vehicle's own late step, so the drag answers this frame's position.
constexpr int kHookOrder = 1000;
// What the driver looks at ahead, in metres.
constexpr float kSeeFrom = 2.0f;
constexpr float kSeeTo = 40.0f;
// A zombie this close to the lane's line is run over; a hazard this close hurts or slows.
constexpr float kZombieReach = 1.6f;
// Wider than a lane step, so one hazard marks many lanes: at offset 1.0 it marks -2.0 to 3.0 and
// leaves only -3.0 and -2.5 free of it.
constexpr float kHazardReach = 3.2f;
constexpr float kHazardCost = 5.0f;
// A survivor's zone reaches from the road's middle to past its edge on the survivor's side: the
// driver keeps to that side to pick the survivor up.
constexpr float kSurvivorReach = 2.5f;
// At equal distance one survivor outweighs three hazards and balances four.
constexpr float kSurvivorValue = 20.0f;
// Larger than the greatest centre cost (0.02 × 3.0 = 0.06), so on an empty road the vehicle keeps
// its lane instead of drifting back to the middle.
constexpr float kStayBonus = 0.25f;
constexpr float kCentreCost = 0.02f;

} // namespace

Autopilot::Autopilot(bool doubleRewards)
    : input_(std::make_shared<platform::ScriptedInput>()), screens_(doubleRewards) {
    centre_.reserve(512);
    platform::Input::SetSource(input_);
    // The hook holds a bare pointer to this object; the id is kept so that the destructor can take
    // the hook out before the object goes.
    hook_ = platform::Engine::AddFrameHook(platform::FramePhase::LateUpdate, kHookOrder, [this] { Step(); });
}

Autopilot::~Autopilot() {
    platform::Engine::RemoveFrameHook(hook_);
}

// While road_ tests true the cached points are reused. Otherwise everything is looked up again and
// the lane returns to the centre. Hazards and survivors may be absent; ChooseLane checks for each.
bool Autopilot::FindRoad() {
    if (road_) return true;
    // Cleared before the search, so a failed one leaves CentreZ answering 0 and not the previous
    // road's line.
    centre_.clear();
    road_ = platform::GameObject::Find(kCentreLine);
    if (!road_) return false;
    hazards_ = platform::GameObject::Find(content::LevelEncounters::kHazardsRoot);
    survivors_ = platform::GameObject::Find(kSurvivorsRoot);
    lane_ = 0.0f;
    auto& line = road_->transform();
    for (std::size_t i = 0; i < line.childCount(); ++i) {
        const Vector3 p = line.ChildAt(i).position();
        // The y of the stored Vector2 is the world's z.
        centre_.emplace_back(p.x, p.z);
    }
    return true;
}

float Autopilot::CentreZ(float x) const {
    if (centre_.empty()) return 0.0f;
    if (x >= centre_.front().x) return centre_.front().y;
    for (std::size_t i = 1; i < centre_.size(); ++i) {
        const Vector2& a = centre_[i - 1];
        const Vector2& b = centre_[i];
        if (x >= b.x) {
            // With points (0, 0) and (-10, 2), x = -5 gives 5 / 10, so z = 1. A point that lies no
            // farther on than the one before it gives no positive span, and its own z is taken.
            const float span = a.x - b.x;
            return span > 0.0f ? platform::Mathf::LerpUnclamped(a.y, b.y, (a.x - x) / span) : b.y;
        }
    }
    return centre_.back().y;
}

float Autopilot::ChooseLane(Vector3 position) const {
    // 2 × 3.0 / 0.5 + 1 = 13 lanes, from -3.0 to 3.0.
    constexpr int kLanes = static_cast<int>(2.0f * kLaneReach / kLaneStep) + 1;
    float scores[kLanes] = {};
    const auto weigh = [&](Vector3 at, float reach, float value) {
        const float ahead = position.x - at.x;
        if (ahead < kSeeFrom || ahead > kSeeTo) return;
        const float offset = at.z - CentreZ(at.x);
        // The extra 5 m keeps the weight above zero over the whole range: about 0.96 of the value
        // at 2 m, 0.11 at 40 m.
        const float weight = value * (1.0f - ahead / (kSeeTo + 5.0f));
        for (int i = 0; i < kLanes; ++i) {
            const float lane = -kLaneReach + static_cast<float>(i) * kLaneStep;
            if (std::abs(offset - lane) < reach) scores[i] += weight;
        }
    };
    for (const auto& entry : gameplay::AbstractZombie::Zombies()) {
        const auto* zombie = entry.get();
        if (!zombie) continue;
        const bool explodes = dynamic_cast<const gameplay::ExplodingZombie*>(zombie) != nullptr;
        weigh(zombie->transform().position(), explodes ? kHazardReach : kZombieReach,
              explodes ? -kHazardCost : 1.0f);
    }
    if (const auto* survivors = survivors_.get()) {
        const auto& root = survivors->transform();
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            Vector3 at = root.ChildAt(i).position();
            const float side = at.z >= CentreZ(at.x) ? 1.0f : -1.0f;
            // Moves the point towards the road: a survivor 4.0 off the centre counts at 1.5, which
            // favours the lanes from -0.5 to 3.0.
            at.z -= side * kSurvivorReach;
            weigh(at, kSurvivorReach, kSurvivorValue);
        }
    }
    if (const auto* hazards = hazards_.get()) {
        const auto& root = hazards->transform();
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            const auto& hazard = root.ChildAt(i);
            if (hazard.gameObject().activeInHierarchy()) weigh(hazard.position(), kHazardReach, -kHazardCost);
        }
    }
    float best = lane_;
    float bestScore = -1e30f;
    for (int i = 0; i < kLanes; ++i) {
        const float lane = -kLaneReach + static_cast<float>(i) * kLaneStep;
        float score = scores[i] - kCentreCost * std::abs(lane);
        // lane_ is itself one of the lanes, so half a step of tolerance matches exactly one
        // without comparing floats for equality.
        if (std::abs(lane - lane_) < kLaneStep / 2.0f) score += kStayBonus;
        // Strictly greater, so among equal scores the lane with the lowest offset wins.
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

float Autopilot::TargetAngle(Vector3 position, float offset) const {
    // A positive angle heads toward -z: the vehicle's yaw is -90 - angle.
    const float aimZ = CentreZ(position.x - kLookAhead) + offset;
    // The minus turns a target at higher z into a negative angle: 15 m aside at 15 m ahead gives
    // -45 degrees.
    return -std::atan2(aimZ - position.z, kLookAhead) * 180.0f / std::numbers::pi_v<float>;
}

void Autopilot::Step() {
    screens_.Step();
    menu_.Step();
    auto* car = gameplay::PlayerCar::instance().Value().get();
    auto* steering = car ? car->gc.get() : nullptr;
    const float width = static_cast<float>(platform::Screen::width());
    // FindRoad comes last so that the scene is searched only once there is a car to drive. The
    // pressers above run regardless, since menus need no car.
    if (!car || !steering || !steering->cp || !car->enabled() || width <= 0.0f || !FindRoad()) {
        if (down_) input_->Lift(0);
        down_ = false;
        return;
    }
    const float y = static_cast<float>(platform::Screen::height()) * 0.5f;
    // The press takes a frame of its own: pressX_ is the point the later drags are measured from.
    if (!down_) {
        pressX_ = width * 0.5f;
        input_->Hold(0, {pressX_, y});
        down_ = true;
        return;
    }
    const auto& parameters = *steering->cp;
    const Vector3 position = car->transform().position();
    lane_ = ChooseLane(position);
    const float angle = std::clamp(TargetAngle(position, lane_), -parameters.maxAngle, parameters.maxAngle);
    // The controller reads (press - now) / width × sensitivity + the angle kept from the last drag.
    const float x = pressX_ - (angle - steering->prevAngle) / parameters.sensitive * width;
    // With a width of 1000, a sensitivity of 100 and a press at 500, turning 10 degrees further
    // puts the finger at 400. The clamp keeps it on the screen, which also limits the turn one
    // press can reach.
    input_->DragTo(0, {std::clamp(x, 0.0f, width), y}, 1);
}

} // namespace rr::app
