#pragma once

#include "gameplay/zombies/AbstractZombie.h"
#include "platform/render/MeshAnimationPlayer.h"
#include "platform/rx/IDisposable.h"

#include <string>

namespace rr::gameplay {

// A zombie whose model is a vertex-animated mesh; the model's player reports each finished clip
// through the animation event "OnAnimationFinished".
class AbstractVertexAnimatedZombie : public AbstractZombie {
public:
    static constexpr const char* kFinishedEvent = "OnAnimationFinished";

    bool crossFadeAnimations = true;
    platform::Ref<platform::MeshAnimationPlayer> meshPlayer;

    void InstantiateAnimated() override;
    virtual void OnAnimationFinished(const std::string& anim) = 0;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnDestroy() override;
    // Back to the first clip.
    void PlayFirstClip();
    // (Re)starts the per-frame routine: it skips its first frame, then runs UpdateStep each frame
    // while the zombie is active and enabled, and ends once it is not.
    void StartUpdate();
    void StopUpdate();
    virtual void UpdateStep() = 0;

private:
    void Tick();

    platform::rx::DisposablePtr updateTask_;
    bool firstFrame_ = true;
};

} // namespace rr::gameplay
