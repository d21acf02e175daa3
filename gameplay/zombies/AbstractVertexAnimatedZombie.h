#pragma once

#include "gameplay/zombies/AbstractZombie.h"
#include "platform/render/MeshAnimationPlayer.h"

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
    // Back to the first clip.
    void PlayFirstClip();
};

} // namespace rr::gameplay
