#pragma once

#include "gameplay/zombies/AbstractVertexAnimatedZombie.h"

namespace rr::gameplay {

// The ordinary walker: walks at the vehicle's target and leaves the level once the vehicle has
// passed it and left it far behind.
class Zombie : public AbstractVertexAnimatedZombie {
    RR_COMPONENT(Zombie)

public:
    const std::shared_ptr<ZombieParameters>& zp() const override { return zp_; }
    void SetZp(std::shared_ptr<ZombieParameters> parameters) override { zp_ = std::move(parameters); }

    void Initialize() override;
    void OnAnimationFinished(const std::string& anim) override;
    // One frame; false ends the routine.
    bool OnUpdate(float deltaTime);
    void UpdateMovement(float sqrDistance, platform::Vector3 direction);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void UpdateStep() override;

private:
    std::shared_ptr<ZombieParameters> zp_;
};

} // namespace rr::gameplay
