/*
 * Fires shots in a self-sustaining cycle. SetEnabled(true) fires the first one, each shot arms
 * either the fire delay or a reload, and Tick fires the next when that time is up and the part is
 * still enabled. `_isBusy` spans the wait and keeps SetEnabled from firing early. The shots share
 * ownership of the settings, so they can outlast the turret.
 */
#include "gameplay/weapons/TurretFire.h"

#include "framework/logging/GameLog.h"
#include "gameplay/weapons/IInitializableAmmo.h"
#include "gameplay/weapons/WeaponPools.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace rr::gameplay {

using platform::Ref;
using platform::Transform;

namespace {

constexpr std::int32_t kPreloadedAmmo = 10;
// Absorbs rounding in the time sums: with a due time of 2.0, a clock at 1.9999995 already counts
// as due instead of waiting one more frame.
constexpr double kDueTolerance = 1e-6;

// The count is shared by all turrets. The first call also registers, once, a hook that sets it
// back to zero on an engine reset.
std::int64_t& Shots() {
    static std::int64_t shots = 0;
    static const bool hooked = [] {
        platform::Engine::AddResetHook([] { Shots() = 0; });
        return true;
    }();
    (void)hooked;
    return shots;
}

} // namespace

std::int64_t TurretFire::ShotsFired() {
    return Shots();
}

void TurretFire::Initialize() {
    if (!settings) return;
    _currentAmmoCount = settings->ammoCount;
    // The settings object the shots keep, sharing the turret settings' lifetime.
    ammoSettings_ = std::shared_ptr<const IAmmoSettings>(settings, &settings->ammoSettings());
    // The pool is there whether or not a machine hears the shots.
    WeaponPools::Preload(settings->ammoTemplate, kPreloadedAmmo);
    if (MachineContainer) machineToSendEvent = platform::fsm::StateMachine::Find(MachineContainer, MachineName);
}

void TurretFire::SetEnabled(bool value) {
    _enabled = value;
    // While a delay or reload is pending only the flag changes, and Tick fires when it ends. Rapid
    // toggling therefore cannot beat the fire rate.
    if (value && !_isBusy) FireOneShot();
}

void TurretFire::FireOneShot() {
    // Returns without arming a wait, so the part stays idle until the next SetEnabled(true) tries
    // again.
    if (!settings || firePoints.empty()) return;
    if (settings->fireSound)
        if (auto* audio = audioSource.get()) audio->PlayOneShot(settings->fireSound, settings->fireSoundVolume);
    // Brings an index outside the list back to 0. The negative test comes first because the cast
    // would turn a negative value into a huge one.
    if (currentFirePointId < 0 || static_cast<std::size_t>(currentFirePointId) >= firePoints.size())
        currentFirePointId = 0;
    const Ref<Transform> firePoint = firePoints[static_cast<std::size_t>(currentFirePointId)];
    // Steps through the points in turn: with three of them the order is 0, 1, 2, 0.
    currentFirePointId = (currentFirePointId + 1) % static_cast<std::int32_t>(firePoints.size());
    // A failed spawn yields an empty Ref, which AmmoInitialize ignores; the count and the wait
    // below go on as for any shot.
    AmmoInitialize(AmmoSpawn(firePoint));
    ++Shots();
    _currentAmmoCount -= 1;
    if (SendEventToMachine)
        if (auto* machine = machineToSendEvent.get()) machine->SendEvent(MachineEventName);
    fireTask_ = Task::None;
    // With an `ammoCount` of 3, the first two shots are followed by the fire delay and the third
    // by a reload. A count of 1 or less reloads after each shot.
    if (_currentAmmoCount > 0) {
        FireDelay();
    } else {
        Reload();
    }
}

Ref<Transform> TurretFire::AmmoSpawn(const Ref<Transform>& firePoint) {
    Transform* point = firePoint.get();
    if (!point || !settings->ammoTemplate) return {};
    Ref<platform::GameObject> ammo = WeaponPools::Spawn(settings->ammoTemplate, point->position(), point->rotation());
    auto* a = ammo.get();
    if (!a) return {};
    return Ref<Transform>(&a->transform());
}

void TurretFire::AmmoInitialize(const Ref<Transform>& ammoTransform) {
    Transform* t = ammoTransform.get();
    if (!t) return;
    auto ammo = t->gameObject().GetComponent<IInitializableAmmo>();
    if (!ammo) {
        framework::GameLog::LogError("Cant find IInitializableAmmo component on used ammo");
        return;
    }
    // `target` may be empty by now; both AnimationTaskBasedAmmo and HomingAmmo then return
    // themselves to the pool.
    ammo->Initialize(target, ammoSettings_, true);
}

void TurretFire::FireDelay() {
    Arm(Task::Delay, settings->fireDelay);
}

void TurretFire::Reload() {
    if (settings->reloadSound)
        if (auto* audio = audioSource.get()) audio->PlayOneShot(settings->reloadSound, settings->reloadSoundVolume);
    Arm(Task::Reload, settings->reloadTime);
}

void TurretFire::Arm(Task task, float seconds) {
    _isBusy = true;
    fireTask_ = task;
    // Counted from the current time, not from the previous due time, so a late frame pushes back
    // the shots after it. With a delay of 0.5, a shot due at 10.5 but fired at 10.51 makes the
    // next one due at 11.01.
    due_ = platform::Time::time() + seconds;
}

void TurretFire::Tick(double now) {
    if (fireTask_ == Task::None || now + kDueTolerance < due_) return;
    const Task done = fireTask_;
    // Cleared before firing, because FireOneShot arms the next wait and a later reset would wipe
    // it out.
    fireTask_ = Task::None;
    if (done == Task::Reload) _currentAmmoCount = settings->ammoCount;
    _isBusy = false;
    // If disabled meanwhile, the cycle ends here with `_isBusy` false, so the next
    // SetEnabled(true) fires at once.
    if (_enabled) FireOneShot();
}

} // namespace rr::gameplay
