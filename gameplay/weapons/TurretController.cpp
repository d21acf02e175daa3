/*
 * Wires a turret's three parts together and drives them. A target change goes to the rotator and
 * to the fire part, and the rotator's aimed state switches firing on and off. OnEnable makes these
 * subscriptions, Update ticks the finder and the fire part, FixedUpdate steps the rotator, and
 * Stop takes it all down again.
 */
#include "gameplay/weapons/TurretController.h"

#include "game/IGameManager.h"
#include "game/state/IGameStateController.h"
#include "gameplay/health/IHealthSystem.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace rr::gameplay {

using platform::Ref;
using platform::Transform;

namespace {

bool InGameplay() {
    // The editor counts as gameplay in any state. Elsewhere a missing manager or state controller
    // counts as not in gameplay.
    if (platform::Application::isEditor()) return true;
    auto manager = game::IGameManager::Instance();
    auto state = manager ? manager->GameStateController() : nullptr;
    return state && state->State().Value() == game::GameState::Gameplay;
}

} // namespace

void TurretController::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("settings", settings);
    f("targetFinder", targetFinder);
    f("rotator", rotator);
    f("fire", fire);
}

void TurretController::Awake() {
    // The aliases below take addresses inside the settings object, so a default one stands in when
    // none is assigned.
    if (!settings) {
        platform::Log::Error("TurretController on " + gameObject().name() + " has no settings");
        settings = std::make_shared<TurretSettings>();
    }
    // The parts share the asset's lifetime through aliases of it.
    targetFinder.settings = std::shared_ptr<const TurretTargerFinderSettings>(settings, &settings->targetFinderSettings);
    rotator.settings = std::shared_ptr<const TurretRotatorSettings>(settings, &settings->rotatorSettings);
    fire.settings = std::shared_ptr<const TurretFireSettings>(settings, &settings->fireSettings);
    // Has to follow the assignment of `fire.settings`, since Initialize returns at once without
    // settings.
    fire.Initialize();
    // A candidate needs a health system that reports it alive; an object without one is rejected.
    targetFinder.additionalPredicate = [](platform::GameObject& object) {
        auto health = object.GetComponent<IHealthSystem>();
        return health && health->Alive().Value();
    };
}

void TurretController::OnEnable() {
    // Drops earlier subscriptions, so enabling again does not deliver each change twice.
    disposables.Clear();
    // The state is read only at this moment. A turret enabled outside gameplay stays idle until it
    // is enabled again, even if gameplay starts meanwhile.
    if (!InGameplay()) return;
    targetFinder.SetEnabled(true);
    const Ref<TurretController> self(this);
    disposables.Add(targetFinder.currentTarget.Subscribe([self](const Ref<Transform>& target) {
        if (auto* turret = self.get()) turret->rotator.OnTargetChanged(target);
    }));
    disposables.Add(rotator.isRotatedToTarget.Subscribe([self](bool aimed) {
        if (auto* turret = self.get()) turret->fire.SetEnabled(aimed);
    }));
    disposables.Add(targetFinder.currentTarget.Subscribe([self](const Ref<Transform>& target) {
        if (auto* turret = self.get()) turret->fire.target = target;
    }));
}

void TurretController::Stop() {
    targetFinder.SetEnabled(false);
    // Emptied while the subscriptions still stand, so everyone listening hears that the target is
    // gone before they are cleared.
    targetFinder.currentTarget.SetValue({});
    disposables.Clear();
    // Without subscriptions (a turret that never ran) the parts are told directly.
    rotator.OnTargetChanged({});
    // This does not cancel a pending fire delay or reload, so stopping and restarting cannot
    // shorten the wait.
    fire.SetEnabled(false);
    fire.target = {};
}

void TurretController::FixedUpdate() {
    if (running()) rotator.FixedStep();
}

void TurretController::Update() {
    // Both parts get the same time reading. The fire part is ticked even when the finder is off,
    // which lets a pending delay or reload run out.
    const double now = platform::Time::time();
    targetFinder.Tick(now);
    fire.Tick(now);
}

void TurretController::OnDisable() {
    Stop();
}

void TurretController::OnDestroy() {
    // May follow a Stop from OnDisable; the steps only reset state, so repeating them changes
    // nothing.
    Stop();
}

} // namespace rr::gameplay
