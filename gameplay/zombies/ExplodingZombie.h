#pragma once

#include "gameplay/zombies/AbstractVertexAnimatedZombie.h"
#include "platform/rx/IDisposable.h"

namespace rr::gameplay {

// Walks like the ordinary zombie; once close to the vehicle a countdown starts after which it
// explodes, and it explodes when it is killed. Distance never takes it out of the level.
class ExplodingZombie : public AbstractVertexAnimatedZombie {
    RR_COMPONENT(ExplodingZombie)

public:
    // Set when the countdown made it explode.
    bool explode = false;
    bool startedExploding = false;

    const std::shared_ptr<ZombieParameters>& zp() const override { return zpBase_; }
    // Parameters of another kind are refused with std::invalid_argument.
    void SetZp(std::shared_ptr<ZombieParameters> parameters) override;
    const std::shared_ptr<ExplodingZombieParameters>& explodingParameters() const { return zp_; }

    void Initialize() override;
    void Reset() override;
    void Death() override;
    void OnAnimationFinished(const std::string& anim) override;
    void StartExploding();
    // Hands the model back to its pool.
    void OnAnimationDespawn();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnDestroy() override;
    void UpdateStep() override;

private:
    void StopCountdown();

    std::shared_ptr<ExplodingZombieParameters> zp_;
    std::shared_ptr<ZombieParameters> zpBase_;
    platform::rx::DisposablePtr explodingDisposable;
};

} // namespace rr::gameplay
