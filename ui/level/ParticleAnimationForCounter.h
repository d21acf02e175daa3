#pragma once

#include "framework/particles/CurveParticleSystemTasksManager.h"
#include "gameplay/level/CounterAnimation.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace rr::ui {

// A HUD counter's particle burst: particles fly from a point of the level, projected onto the
// screen, to `endPoint`. Which counter it is comes from its object's name ("people", "zombie").
class ParticleAnimationForCounter : public gameplay::CounterAnimation {
    RR_COMPONENT(ParticleAnimationForCounter)

public:
    platform::Ref<platform::Camera> mainCamera;
    std::shared_ptr<framework::CurveParticleSystemManagerSettings> particlesManager;
    platform::Ref<platform::Transform> endPoint;
    platform::Ref<platform::RectTransform> canvasRect;
    platform::Ref<platform::Canvas> canvas;
    bool isPeopleCounter = false;

    static platform::Ref<ParticleAnimationForCounter> GetPeopleCounter();
    static platform::Ref<ParticleAnimationForCounter> GetZombieCounter();

    // The camera in use: `mainCamera`, else the engine's main camera, which is then kept.
    platform::Ref<platform::Camera> AnimationCamera();
    void CreateAnimation(const platform::Vector3& worldStartPoint) override;

    void DeclareFields(platform::FieldVisitor& f) override {
        CounterAnimation::DeclareFields(f);
        f("mainCamera", mainCamera);
        f("particlesManager", particlesManager);
        f("endPoint", endPoint);
        f("canvasRect", canvasRect);
        f("canvas", canvas);
        f("isPeopleCounter", isPeopleCounter);
    }

private:
    std::unique_ptr<framework::CurveParticleSystemTasksManager> manager_;
    std::vector<platform::Particle> particles_;
};

} // namespace rr::ui
