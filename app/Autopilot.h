#pragma once

#include "app/MenuPresser.h"
#include "app/ScreenPresser.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <vector>

namespace rr::app {

// Plays a level headless: a scripted finger stays on the screen and drags sideways so that the
// vehicle heads for a lane of the road a little way ahead, as a player would: the lane with the
// most zombies to run over ahead and no barrel, exploding zombie or obstacle in it; at the level's
// end it taps the end screens' buttons (ScreenPresser), and in the menu it presses play (MenuPresser).
class Autopilot {
public:
    // How far ahead along the road the vehicle aims, in metres.
    static constexpr float kLookAhead = 15.0f;
    // The scene object whose children mark the road's centre line, from start to finish.
    static constexpr const char* kCentreLine = "RoadCentre";
    static constexpr const char* kSurvivorsRoot = "Survivors";

    // Installs the scripted pointer as the input source and steers every frame from then on.
    explicit Autopilot(bool doubleRewards = false);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // One frame's decision; the drag it queues is sampled at the next frame.
    void Step();

    // Upgrade steps and vehicles bought in the garage.
    int UpgradesBought() const { return menu_.UpgradesBought(); }

    // The centre line's z at x, between its points (held beyond the ends); 0 without a road.
    float CentreZ(float x) const;
    // The steering angle that heads a vehicle at `position` for the lane `offset` metres beside the
    // centre line ahead.
    float TargetAngle(platform::Vector3 position, float offset = 0.0f) const;
    // The lane (offset from the centre line) worth driving in from `position`: zombies ahead count
    // for it, hazards near it against it, and the lane it is in wins a tie.
    float ChooseLane(platform::Vector3 position) const;

    // Lanes reach this far either side of the centre line.
    static constexpr float kLaneReach = 3.0f;
    static constexpr float kLaneStep = 0.5f;

private:
    bool FindRoad();

    std::shared_ptr<platform::ScriptedInput> input_;
    ScreenPresser screens_;
    MenuPresser menu_;
    platform::HookId hook_ = 0;
    platform::Ref<platform::GameObject> road_;
    // (x, z) of the centre line, in the order the road is driven (x falling).
    std::vector<platform::Vector2> centre_;
    platform::Ref<platform::GameObject> hazards_;
    platform::Ref<platform::GameObject> survivors_;
    float lane_ = 0.0f;
    bool down_ = false;
    float pressX_ = 0.0f;
};

} // namespace rr::app
