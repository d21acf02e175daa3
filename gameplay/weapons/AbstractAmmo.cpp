/*
 * Takes a pooled projectile through one use. Initialize stores target and settings and restores
 * the parts' active states; StartHit then runs HitRoutine, which applies the hit, waits and
 * returns the object to the pool. The delayed steps run as routines that hold Refs and test them
 * again after each wait, because the object may be gone by then. Disabling the ammo stops its
 * routines.
 */
#include "gameplay/weapons/AbstractAmmo.h"

#include "framework/pools/ObjectPool.h"
#include "framework/routines/GameRoutineManager.h"
#include "framework/routines/RoutineExtension.h"
#include "gameplay/explosions/ExplosionCreator.h"
#include "gameplay/health/IHealthSystem.h"
#include "gameplay/helpers/EngineExtensions.h"
#include "gameplay/weapons/WeaponPools.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace rr::gameplay {

using framework::GameRoutineManager;
using framework::ObjectPool;
using framework::Routine;
using framework::RoutineExtension;
using framework::RoutineType;
using platform::GameObject;
using platform::Ref;
using platform::Transform;

namespace {

// Parameters are taken by value so the suspended routine owns its copies; a reference could dangle
// by the time it resumes.
Routine ReturnMuzzleLater(Ref<GameObject> muzzle, float seconds) {
    co_yield RoutineExtension::WaitForSeconds(nullptr, seconds);
    if (muzzle) ObjectPool::Despawn(Ref<platform::Object>(muzzle));
}

Routine ReturnAfter(Ref<AbstractAmmo> self, float seconds) {
    co_yield RoutineExtension::WaitForSeconds(nullptr, seconds);
    if (self) ObjectPool::Despawn(Ref<platform::Object>(&self->gameObject()));
}

} // namespace

Routine HitRoutine(Ref<AbstractAmmo> self, Ref<Transform> hit) {
    if (!self) co_return;
    self->Hit(hit);
    // self is tested again because Hit deals damage and can set off an explosion, after which the
    // ammo may no longer exist.
    co_yield RoutineExtension::WaitForSeconds(nullptr, self ? self->despawnAfter : 0.0f);
    if (self) ObjectPool::Despawn(Ref<platform::Object>(&self->gameObject()));
}

void AbstractAmmo::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("despawnAfter", despawnAfter);
    f("enableOnHit", enableOnHit);
    f("disableOnHit", disableOnHit);
}

void AbstractAmmo::Initialize(const Ref<Transform>& target_, std::shared_ptr<const IAmmoSettings> ammoSettings,
                              bool createMuzzle) {
    // Without a target there is nothing to fly at, so the ammo goes straight back and the rest of
    // the setup is skipped.
    if (!target_) {
        ReturnToPool();
        return;
    }
    target = target_;
    targetColl = target_->gameObject().GetComponent<platform::Collider>();
    settings = std::move(ammoSettings);
    // CreateMuzzle dereferences settings unchecked; this condition is its precondition.
    if (createMuzzle && settings && settings->MuzzleEffectTemplate()) CreateMuzzle();
    RecordOrRestoreActiveStates();
}

platform::Vector3 AbstractAmmo::targetPos() const {
    // Prefers the collider's centre over the transform's position, which may lie at the target's
    // feet. With the target gone, the ammo's own position is returned.
    if (auto* collider = targetColl.get()) return collider->bounds().center;
    if (auto* t = target.get()) return t->position();
    return transform().position();
}

void AbstractAmmo::CreateMuzzle() {
    Ref<GameObject> muzzle = WeaponPools::Spawn(settings->MuzzleEffectTemplate(), transform().position(),
                                                transform().rotation());
    GameObject* m = muzzle.get();
    if (!m) return;
    if (auto particles = m->GetComponent<platform::ParticleSystem>()) {
        particles->Stop();
        particles->Play();
    }
    GameRoutineManager::TryToStopRoutine(muzzleRoutine_);
    muzzleRoutine_ = GameRoutineManager::RunGameRoutine(ReturnMuzzleLater(muzzle, settings->MuzzleLifetime()),
                                                        RoutineType::Update, false);
}

void AbstractAmmo::RecordOrRestoreActiveStates() {
    // The first use records each object's state in walk order, later uses restore it by index,
    // undoing what Hit switched. The hierarchy must therefore keep its order between uses; objects
    // beyond the recorded count are left alone.
    if (savedActiveList.empty()) {
        transform().ForEachInHierarchy([this](Transform& t) { savedActiveList.push_back(t.gameObject().activeSelf()); });
        return;
    }
    std::size_t i = 0;
    transform().ForEachInHierarchy([this, &i](Transform& t) {
        if (i < savedActiveList.size()) t.gameObject().SetActive(savedActiveList[i]);
        ++i;
    });
}

void AbstractAmmo::StartHit() {
    GameRoutineManager::TryToStopRoutine(hitRoutine_);
    hitRoutine_ = GameRoutineManager::RunGameRoutine(HitRoutine(Ref<AbstractAmmo>(this), target),
                                                     RoutineType::Update, true);
}

void AbstractAmmo::Hit(const Ref<Transform>& hit) {
    // The parts switch before the target is tested, so the ammo shows its hit look even when the
    // target is gone.
    for (const auto& part : disableOnHit)
        if (auto* p = part.get()) p->SetActive(false);
    for (const auto& part : enableOnHit)
        if (auto* p = part.get()) p->SetActive(true);
    // A target destroyed on the way has no layer to pick an effect by, and nothing to damage.
    Transform* t = hit.get();
    if (!t) return;
    SpawnHitEffect(t->gameObject().layer());
    OnHit(hit);
}

void AbstractAmmo::SpawnHitEffect(int layer) {
    if (!settings) return;
    for (const auto& entry : settings->HitEffects()) {
        if (!EngineExtensions::LayerCheck(entry.layerMask.value, layer)) continue;
        // The first entry whose mask contains the layer decides, even when it has no effect:
        // entries after it are not tried, so their order matters.
        if (!entry.effect) return;
        WeaponPools::Spawn(entry.effect, transform().position(), transform().rotation());
        return;
    }
}

void AbstractAmmo::OnHit(const Ref<Transform>& hittedObject) {
    if (!settings) return;
    if (auto* t = hittedObject.get())
        if (auto health = t->gameObject().GetComponent<IHealthSystem>()) Dealer().DealDamage(*health, settings->Damage());
    // The explosion does not depend on the target having a health system.
    if (settings->Explosion()) ExplosionCreator::Explosion(transform().position(), *settings->ExplosionSettingsOf());
}

void AbstractAmmo::ReturnToPool() {
    ObjectPool::Despawn(Ref<platform::Object>(&gameObject()));
}

void AbstractAmmo::ReturnLater() {
    // Stopping the earlier timer makes a repeated call restart the delay. Without settings the
    // delay is zero.
    GameRoutineManager::TryToStopRoutine(lingerRoutine_);
    const float seconds = settings ? settings->DisapearAfter() : 0.0f;
    lingerRoutine_ = GameRoutineManager::RunGameRoutine(ReturnAfter(Ref<AbstractAmmo>(this), seconds),
                                                        RoutineType::Update, false);
}

void AbstractAmmo::StopRoutines() {
    for (auto* handler : {&hitRoutine_, &muzzleRoutine_, &lingerRoutine_}) {
        // Id 0 marks a handler with no routine, and the reset below returns each one to that
        // state.
        if (handler->Id != 0) GameRoutineManager::TryToStopRoutine(*handler);
        *handler = {};
    }
}

void AbstractAmmo::OnDisable() {
    // A timer left over from this use could otherwise return the ammo to the pool in the middle of
    // its next one.
    StopRoutines();
}

} // namespace rr::gameplay
