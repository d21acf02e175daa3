#pragma once

#include "platform/core/Behaviour.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Animator.h"

#include <cstdint>

namespace rr::gameplay {

// Relays contacts with objects on `layerMask` into the animator: a trigger per enter and exit and a
// bool held while the contact lasts, each named after its contact callback.
class ColliderCallbacksToAnimator : public platform::Behaviour {
    RR_COMPONENT(ColliderCallbacksToAnimator)

public:
    static constexpr std::uint32_t kCollisionEnter = 1514430047u; // "OnCollisionEnter"
    static constexpr std::uint32_t kCollisionStay = 161259540u;   // "OnCollisionStay"
    static constexpr std::uint32_t kCollisionExit = 3281823622u;  // "OnCollisionExit"
    static constexpr std::uint32_t kTriggerEnter = 1167711205u;   // "OnTriggerEnter"
    static constexpr std::uint32_t kTriggerStay = 245003463u;     // "OnTriggerStay"
    static constexpr std::uint32_t kTriggerExit = 3298456405u;    // "OnTriggerExit"

    platform::Ref<platform::Animator> animator;
    platform::LayerMask layerMask;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("animator", animator);
        f("layerMask", layerMask);
    }

protected:
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void Relay(int layer, std::uint32_t trigger, std::uint32_t flag, bool value);
};

} // namespace rr::gameplay
