#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"

namespace rr::gameplay {

// The finish camp's gate: the player's vehicle entering the trigger opens both doors over `timer`
// seconds, plays the finish sound event and bursts both particle systems.
class CampDoorOpen : public platform::Behaviour {
    RR_COMPONENT(CampDoorOpen)

public:
    static constexpr const char* kFinishSoundEvent = "Sound/Game/Finish";
    static constexpr int kBurst = 150;

    platform::Ref<platform::ParticleSystem> psLeft;
    platform::Ref<platform::ParticleSystem> psRight;
    platform::Ref<platform::GameObject> door_L;
    platform::Ref<platform::GameObject> door_R;
    float timer = 1.0f;
    // Not reset: a second entry finds the doors open already.
    float runningTime = 0.0f;
    platform::Vector3 doorLnewPos;
    platform::Vector3 doorRnewPos;
    bool opening = false;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("psLeft", psLeft);
        f("psRight", psRight);
        f("door_L", door_L);
        f("door_R", door_R);
        f("timer", timer);
        f("doorLnewPos", doorLnewPos);
        f("doorRnewPos", doorRnewPos);
    }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Vector3 doorLClosed_;
    platform::Vector3 doorRClosed_;
};

} // namespace rr::gameplay
