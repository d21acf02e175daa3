#include "app/Autopilot.h"

#include "gameplay/vehicle/PlayerCar.h"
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

} // namespace

Autopilot::Autopilot(bool doubleRewards)
    : input_(std::make_shared<platform::ScriptedInput>()), screens_(doubleRewards) {
    centre_.reserve(512);
    platform::Input::SetSource(input_);
    hook_ = platform::Engine::AddFrameHook(platform::FramePhase::LateUpdate, kHookOrder, [this] { Step(); });
}

Autopilot::~Autopilot() {
    platform::Engine::RemoveFrameHook(hook_);
}

bool Autopilot::FindRoad() {
    if (road_) return true;
    centre_.clear();
    road_ = platform::GameObject::Find(kCentreLine);
    if (!road_) return false;
    auto& line = road_->transform();
    for (std::size_t i = 0; i < line.childCount(); ++i) {
        const Vector3 p = line.ChildAt(i).position();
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
            const float span = a.x - b.x;
            return span > 0.0f ? platform::Mathf::LerpUnclamped(a.y, b.y, (a.x - x) / span) : b.y;
        }
    }
    return centre_.back().y;
}

float Autopilot::TargetAngle(Vector3 position) const {
    // A positive angle heads toward -z: the vehicle's yaw is -90 - angle.
    const float aimZ = CentreZ(position.x - kLookAhead);
    return -std::atan2(aimZ - position.z, kLookAhead) * 180.0f / std::numbers::pi_v<float>;
}

void Autopilot::Step() {
    screens_.Step();
    auto* car = gameplay::PlayerCar::instance().Value().get();
    auto* steering = car ? car->gc.get() : nullptr;
    const float width = static_cast<float>(platform::Screen::width());
    if (!car || !steering || !steering->cp || !car->enabled() || width <= 0.0f || !FindRoad()) {
        if (down_) input_->Lift(0);
        down_ = false;
        return;
    }
    const float y = static_cast<float>(platform::Screen::height()) * 0.5f;
    if (!down_) {
        pressX_ = width * 0.5f;
        input_->Hold(0, {pressX_, y});
        down_ = true;
        return;
    }
    const auto& parameters = *steering->cp;
    const float angle =
        std::clamp(TargetAngle(car->transform().position()), -parameters.maxAngle, parameters.maxAngle);
    // The controller reads (press - now) / width × sensitivity + the angle kept from the last drag.
    const float x = pressX_ - (angle - steering->prevAngle) / parameters.sensitive * width;
    input_->DragTo(0, {std::clamp(x, 0.0f, width), y}, 1);
}

} // namespace rr::app
