#pragma once

#include "gameplay/weapons/TurretSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/fsm/StateMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rr::gameplay {

// Shoots a turret's magazine: while enabled (aimed) a shot leaves from the next fire point every
// `fireDelay` seconds; after `ammoCount` shots it reloads for `reloadTime`. Plain part of a
// TurretController, which steps its clock.
struct TurretFire {
    platform::Ref<platform::AudioSource> audioSource;
    // Taking turns; at least one.
    std::vector<platform::Ref<platform::Transform>> firePoints;
    bool SendEventToMachine = false;
    platform::Ref<platform::GameObject> MachineContainer;
    std::string MachineName;
    std::string MachineEventName;

    platform::Ref<platform::Transform> target;
    std::shared_ptr<const TurretFireSettings> settings;
    std::int32_t _currentAmmoCount = 0;
    std::int32_t currentFirePointId = 0;
    platform::Ref<platform::fsm::StateMachine> machineToSendEvent;

    virtual ~TurretFire() = default;

    virtual void Initialize();
    bool enabled() const { return _enabled; }
    // True while not busy fires at once.
    void SetEnabled(bool value);
    void FireOneShot();
    bool isBusy() const { return _isBusy; }
    // Ends the pending delay or reload when it is due.
    void Tick(double now);

    // Shots fired by every turret since the engine's last reset.
    static std::int64_t ShotsFired();

    void DeclareFields(platform::FieldVisitor& f) {
        f("audioSource", audioSource);
        f("firePoints", firePoints);
        f("SendEventToMachine", SendEventToMachine);
        f("MachineContainer", MachineContainer);
        f("MachineName", MachineName);
        f("MachineEventName", MachineEventName);
    }

protected:
    // A shot from the pool at the fire point, active; its transform.
    virtual platform::Ref<platform::Transform> AmmoSpawn(const platform::Ref<platform::Transform>& firePoint);
    virtual void AmmoInitialize(const platform::Ref<platform::Transform>& ammoTransform);
    virtual void Reload();
    virtual void FireDelay();

private:
    enum class Task { None, Delay, Reload };
    void Arm(Task task, float seconds);

    bool _enabled = false;
    bool _isBusy = false;
    Task fireTask_ = Task::None;
    double due_ = 0.0;
    std::shared_ptr<const IAmmoSettings> ammoSettings_;
};

} // namespace rr::gameplay
