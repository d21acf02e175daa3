#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/ReactiveCommand.h"

namespace rr::gameplay {

// Relays the contact callbacks of its object as reactive commands, optionally only for objects of
// the masked layers, so scene components read streams instead of overriding the hooks themselves.
// The united streams merge trigger contacts and collisions of one kind into the other party's
// collider; they exist once Initialize has run.
class RXColliderCallbacksSender : public platform::Behaviour {
    RR_COMPONENT(RXColliderCallbacksSender)

public:
    using ColliderRef = platform::Ref<platform::Collider>;

    // Runs on wake; users call it before reading the united streams. Later calls change nothing.
    virtual void Initialize();
    bool IsInitialized() const { return isInitialized; }

    void DeclareFields(platform::FieldVisitor& f) override;

    bool useLayerMaskCheck = false;
    platform::LayerMask layerMask;

    platform::rx::ReactiveCommand<platform::Collision> OnCollisionEnterCallback;
    platform::rx::ReactiveCommand<platform::Collision> OnCollisionStayCallback;
    platform::rx::ReactiveCommand<platform::Collision> OnCollisionExitCallback;
    platform::rx::ReactiveCommand<ColliderRef> OnTriggerEnterCallback;
    platform::rx::ReactiveCommand<ColliderRef> OnTriggerStayCallback;
    platform::rx::ReactiveCommand<ColliderRef> OnTriggerExitCallback;

    platform::rx::Stream<ColliderRef> UnitedOnColliderEnterCallback;
    platform::rx::Stream<ColliderRef> UnitedOnColliderStayCallback;
    platform::rx::Stream<ColliderRef> UnitedOnColliderExitCallback;

protected:
    void Awake() override { Initialize(); }

    void OnCollisionEnter(const platform::Collision& collision) override {
        Relay(collision, OnCollisionEnterCallback);
    }
    void OnCollisionStay(const platform::Collision& collision) override {
        Relay(collision, OnCollisionStayCallback);
    }
    void OnCollisionExit(const platform::Collision& collision) override {
        Relay(collision, OnCollisionExitCallback);
    }
    void OnTriggerEnter(platform::Collider& other) override { Relay(other, OnTriggerEnterCallback); }
    void OnTriggerStay(platform::Collider& other) override { Relay(other, OnTriggerStayCallback); }
    void OnTriggerExit(platform::Collider& other) override { Relay(other, OnTriggerExitCallback); }

private:
    bool Passes(int layer) const;
    void Relay(const platform::Collision& collision,
               platform::rx::ReactiveCommand<platform::Collision>& command);
    void Relay(platform::Collider& other, platform::rx::ReactiveCommand<ColliderRef>& command);

    bool isInitialized = false;
};

} // namespace rr::gameplay
