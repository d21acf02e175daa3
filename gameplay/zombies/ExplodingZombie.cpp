/*
 * Drives a zombie that walks at the car and blows up when its countdown ends or when it is killed.
 * UpdateStep measures the distance, shows the model, walks and starts a single timer; the timer
 * calls StartExploding, which goes on to Death if the zombie still lives. Reset cancels the
 * countdown and returns the model, so a reused zombie starts afresh.
 */
#include "gameplay/zombies/ExplodingZombie.h"

#include "framework/pools/BatchedPoolExtensions.h"
#include "gameplay/explosions/ExplosionCreator.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/Log.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"

#include <stdexcept>

namespace rr::gameplay {

using platform::Ref;
using platform::Vector3;

void ExplodingZombie::DeclareFields(platform::FieldVisitor& f) {
    AbstractVertexAnimatedZombie::DeclareFields(f);
    f("zp", zp_);
    // zp() returns a reference to a base-typed pointer, so this copy must be renewed whenever zp_
    // changes.
    zpBase_ = zp_;
}

void ExplodingZombie::SetZp(std::shared_ptr<ZombieParameters> parameters) {
    auto exploding = std::dynamic_pointer_cast<ExplodingZombieParameters>(parameters);
    if (parameters && !exploding)
        throw std::invalid_argument("ExplodingZombie: the parameters \"" + parameters->name() +
                                    "\" are not ExplodingZombieParameters (invalid cast)");
    // A refused kind throws before this point and leaves the old parameters in place; null passes
    // and clears both pointers.
    zp_ = std::move(exploding);
    zpBase_ = zp_;
}

void ExplodingZombie::OnDestroy() {
    StopCountdown();
    AbstractVertexAnimatedZombie::OnDestroy();
}

void ExplodingZombie::StopCountdown() {
    if (explodingDisposable) explodingDisposable->Dispose();
    explodingDisposable.reset();
}

void ExplodingZombie::Initialize() {
    AbstractVertexAnimatedZombie::Initialize();
    StartUpdate();
}

void ExplodingZombie::Reset() {
    startedExploding = false;
    StopCountdown();
    StopWaitForFree();
    StopUpdate();
    AbstractVertexAnimatedZombie::Reset();
    OnAnimationDespawn();
}

void ExplodingZombie::UpdateStep() {
    auto* target = targetCar.get();
    if (!target || !zp_) return;
    const auto& parameters = *zp_;
    const Vector3 d = target->position() - transform().position();
    const float s = d.sqrMagnitude();
    const bool near = s < parameters.EnableAtSqrDistance;
    if (near && state != ZombieState::Animated) InstantiateAnimated();
    ShowModel(near);
    if (s < parameters.EnableMovementAtDistance) WalkInDirection(d);
    // The handle stays set after the timer fires, so no second countdown starts before Reset. At
    // the default of 160 it begins within about 12.6 units, height included, and moving away does
    // not cancel it.
    if (!startedExploding && !explodingDisposable && s <= parameters.startSqrExplodingDistance) {
        const Ref<ExplodingZombie> self(this);
        explodingDisposable = platform::rx::Observable::Timer(parameters.explosionDelay).Subscribe([self](std::int64_t) {
            if (auto* zombie = self.get()) zombie->StartExploding();
        });
    }
}

void ExplodingZombie::StartExploding() {
    startedExploding = true;
    auto* health = selfHealthSystem.get();
    if (!alive() || !health || !health->Alive().Value()) return;
    explode = true;
    Death();
}

void ExplodingZombie::Death() {
    // Dead is set before the blast, so if the blast drains this zombie's own health, the health
    // callback does not start a second Death.
    state = ZombieState::Dead;
    OnAnimationDespawn();
    if (zp_ && zp_->explosionSettings)
        ExplosionCreator::Explosion(transform().position(), *zp_->explosionSettings);
    else
        platform::Log::Error(name() + ": an exploding zombie without explosion settings");
    platform::rx::MessageBroker::Default().Publish(ExplosiveZombieKill{});
    AbstractVertexAnimatedZombie::Death();
}

void ExplodingZombie::OnAnimationDespawn() {
    if (state == ZombieState::Null) return;
    auto* model = zombieGO.get();
    if (!model) return;
    model->SetActive(false);
    framework::BatchedPoolExtensions::DespawnBatched(zombieGO);
    // The model now belongs to the pool. Clearing the reference makes InstantiateAnimated spawn a
    // model for the next life instead of showing one that may serve another zombie.
    zombieGO = {};
    meshPlayer = {};
}

void ExplodingZombie::OnAnimationFinished(const std::string& /*anim*/) {
    PlayFirstClip();
}

} // namespace rr::gameplay
