#include "gameplay/zombies/AbstractVertexAnimatedZombie.h"

#include "platform/render/AnimationEvent.h"
#include "platform/rx/Observable.h"

namespace rr::gameplay {
namespace {

// The model's player reports finished clips to the zombie on its root.
const bool kRegistered = platform::AnimationEvents::Register<AbstractVertexAnimatedZombie>(
    AbstractVertexAnimatedZombie::kFinishedEvent, &AbstractVertexAnimatedZombie::OnAnimationFinished);

} // namespace

void AbstractVertexAnimatedZombie::DeclareFields(platform::FieldVisitor& f) {
    AbstractZombie::DeclareFields(f);
    f("crossFadeAnimations", crossFadeAnimations);
}

void AbstractVertexAnimatedZombie::InstantiateAnimated() {
    const bool had = state == ZombieState::Animated;
    AbstractZombie::InstantiateAnimated();
    if (had) return;
    if (auto* model = zombieGO.get())
        meshPlayer = model->GetComponentInChildren<platform::MeshAnimationPlayer>(true);
    else
        meshPlayer = {};
}

void AbstractVertexAnimatedZombie::OnDestroy() {
    StopUpdate();
    AbstractZombie::OnDestroy();
}

void AbstractVertexAnimatedZombie::StartUpdate() {
    StopUpdate();
    firstFrame_ = true;
    const platform::Ref<AbstractVertexAnimatedZombie> self(this);
    updateTask_ = platform::rx::Observable::EveryUpdate().Subscribe([self](std::int64_t) {
        if (auto* zombie = self.get()) zombie->Tick();
    });
}

void AbstractVertexAnimatedZombie::StopUpdate() {
    if (updateTask_) updateTask_->Dispose();
    updateTask_.reset();
}

void AbstractVertexAnimatedZombie::Tick() {
    if (firstFrame_) {
        firstFrame_ = false;
        return;
    }
    if (!isActiveAndEnabled()) {
        StopUpdate();
        return;
    }
    UpdateStep();
}

void AbstractVertexAnimatedZombie::PlayFirstClip() {
    auto* player = meshPlayer.get();
    if (!player) return;
    if (crossFadeAnimations)
        player->CrossFade(0);
    else
        player->Play(0);
}

} // namespace rr::gameplay
