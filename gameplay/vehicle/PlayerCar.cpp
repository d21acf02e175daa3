/*
 * Drives the player's vehicle with forces on each physics step while movement is on, and turns
 * health changes into death, revival and the shown loss. Awake builds the parameters that Start
 * and the driving step use without a null check, so it has to run first. Death, revival and finish
 * all go through the enabled flag: switching it starts or stops the movement tasks and the
 * steering controller. Subscriptions are held in three groups, by whether they end on disable, at
 * the finish or on destruction.
 */
#include "gameplay/vehicle/PlayerCar.h"

#include "game/IGameManager.h"
#include "game/progress/IProgressController.h"
#include "game/utils/EngineExtensions.h"
#include "game/vehicles/IVehiclesController.h"
#include "gameplay/level/LevelMessages.h"
#include "gameplay/vehicle/Kovsh_model.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace rr::gameplay {
namespace {

using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

// Zombie bodies.
constexpr int kZombieLayer = 20;
constexpr float kRevivedHalfWidth = 2.0f;

struct Statics {
    platform::rx::ReactiveProperty<Ref<PlayerCar>> instance;
    platform::rx::ReactiveProperty<bool> isImmortal{false};
};

// The hook is registered once, by the initializer of the second static. It resets the values in
// place, so the references handed out by instance() and IsImmortal() stay valid.
Statics& TheStatics() {
    static Statics statics;
    static const bool hooked = [] {
        platform::Engine::AddResetHook([] {
            TheStatics().instance.SetValue({});
            TheStatics().isImmortal.SetValue(false);
        });
        return true;
    }();
    (void)hooked;
    return statics;
}

template <class Message>
void Publish(const Message& message) {
    platform::rx::MessageBroker::Default().Publish(message);
}

// Null when the manager, the progress controller or the level is absent, so the death and revival
// messages can carry a null level.
LevelPtr ActiveLevel() {
    auto manager = game::IGameManager::Instance();
    auto progress = manager ? manager->ProgressController() : nullptr;
    return progress ? progress->ActiveLevel().Value() : nullptr;
}

// The influence of the part's levels below its current one.
float Influence(const game::IVehicleUpgradeData* table, game::IVehiclesController& vehicles, std::int32_t id,
                game::VehicleItemType type) {
    const std::int32_t level = vehicles.GetVehicleUpgrades(id, type).Level;
    // A level below 1 has to leave here: cast to size_t further down, a negative level would
    // become huge and sum the whole table.
    if (!table || level < 1) return 0.0f;
    const auto* part = table->GetUpgrade(type);
    if (!part) return 0.0f;
    const auto levels = part->Levels();
    float sum = 0.0f;
    // With influences 10, 20 and 30, level 2 sums the first two and gives 30. A level beyond the
    // table's end sums just what the table holds.
    for (std::size_t i = 0; i < levels.size() && i < static_cast<std::size_t>(level); ++i)
        sum += levels[i].InfluenceValue();
    return sum;
}

// Matches "Wall" anywhere in the object's name, case included: "SideWall_2" counts, "sidewall"
// does not. Renaming a wall object therefore changes how the vehicle drives beside it.
bool NameHasWall(const platform::Collider& other) {
    return other.gameObject().name().find("Wall") != std::string::npos;
}

} // namespace

platform::rx::ReactiveProperty<Ref<PlayerCar>>& PlayerCar::instance() {
    return TheStatics().instance;
}

platform::rx::ReactiveProperty<bool>& PlayerCar::IsImmortal() {
    return TheStatics().isImmortal;
}

void PlayerCar::SetLayerRecursively(platform::Transform& root, int layer) {
    game::EngineExtensions::DoForAllChilds(
        root, [layer](platform::Transform& t) { t.gameObject().SetLayer(layer); }, true);
}

void PlayerCar::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("gc", gc);
    f("engineForceMode", engineForceMode);
    f("curAngle", curAngle);
    f("curAngleKovsh", curAngleKovsh);
    f("targetForEnemies", targetForEnemies);
    f("ReviveCounter", ReviveCounter);
    f("enableOnDeath", enableOnDeath);
    f("ImmortalStateParticleSystem", ImmortalStateParticleSystem);
    f("animator", animator);
    f("healthLoseText", healthLoseText);
    f("vehicleLinksInstance", vehicleLinksInstance);
    f("vehicleLinks", vehicleLinks);
}

// This and the four getters below return an empty Ref while no model is set, so callers test the
// result before using it.
Ref<platform::Transform> PlayerCar::body() const {
    const auto* links = vehicleLinksInstance.Value().get();
    return links ? links->body : Ref<platform::Transform>();
}
Ref<platform::Transform> PlayerCar::wheelFL() const {
    const auto* links = vehicleLinksInstance.Value().get();
    return links ? links->GetWheelAtIndex(0) : Ref<platform::Transform>();
}
Ref<platform::Transform> PlayerCar::wheelFR() const {
    const auto* links = vehicleLinksInstance.Value().get();
    return links ? links->GetWheelAtIndex(1) : Ref<platform::Transform>();
}
Ref<platform::Collider> PlayerCar::gameCollider() const {
    const auto* links = vehicleLinksInstance.Value().get();
    return links ? links->AliveCollider : Ref<platform::Collider>();
}
Ref<platform::Collider> PlayerCar::onDeathCollider() const {
    const auto* links = vehicleLinksInstance.Value().get();
    return links ? links->OnDeathCollider : Ref<platform::Collider>();
}

// Keeps one of the two colliders on and the other off; a model that lacks either one is handled as
// well.
void PlayerCar::SwitchColliders(bool alive) {
    auto* links = vehicleLinksInstance.Value().get();
    if (!links) return;
    if (auto* c = links->AliveCollider.get()) c->SetEnabled(alive);
    if (auto* c = links->OnDeathCollider.get()) c->SetEnabled(!alive);
}

void PlayerCar::Awake() {
    if (auto* shown = enableOnDeath.get()) shown->SetActive(false);
    Publish(LoadingGame{false});
    // A model can be set after the last SwitchColliders call; this brings its colliders in line
    // with the vehicle's current state.
    disposeOnDestroy_.Add(vehicleLinksInstance.property.Subscribe([this](const Ref<VehicleLinks>& links) {
        if (links) SwitchColliders(enabled());
    }));
    rb = GetComponent<platform::Rigidbody>();
    if (auto* body = rb.get()) defaultDrag = body->drag();
    healthSystem = GetComponent<IHealthSystem>();
    // Comes before the controller is given its parameters: the pointer is still null until
    // ApplyUpgrades has run. A controller that already has parameters keeps them.
    ApplyUpgrades();
    if (auto* controller = gc.get(); controller && !controller->cp) controller->cp = vehicleParameters;
    // Remembered here because OnDeath lifts all constraints and OnEnable puts these back.
    if (auto* body = rb.get()) carConstraints = body->constraints();
    // Set last, so that whoever watches instance() gets a vehicle whose parameters, body and
    // health references are already filled in.
    instance().SetValue(Ref<PlayerCar>(this));
}

void PlayerCar::ApplyUpgrades() {
    auto manager = game::IGameManager::Instance();
    auto vehicles = manager ? manager->VehiclesController() : nullptr;
    std::shared_ptr<game::IVehicleItemData> configuration;
    std::shared_ptr<game::IVehicleUpgradeData> table;
    std::int32_t id = 0;
    if (vehicles) {
        id = vehicles->ActiveVehicle().Value();
        auto map = manager->VehiclesMap();
        if (auto mapped = map ? map->GetVehicle(id) : nullptr) table = mapped->UpgradesData();
        configuration = vehicles->GetVehicle(id);
    }
    auto authored = configuration ? configuration->Parameters() : nullptr;
    vehicleParameters = authored ? authored->CreateInstance() : nullptr;
    if (!vehicleParameters) {
        platform::Log::Error(
            fmt::format("PlayerCar: no parameters for vehicle {0}; driving with the defaults", id));
        // Guarantees a non-null object for the code below and for Start, DrivingStep and
        // OnTriggerEnter, which dereference it unchecked.
        vehicleParameters = std::make_shared<game::VehicleParameters>();
    }
    auto& p = *vehicleParameters;
    platform::Log::Info(
        fmt::format("Health before upgrade {0}, powerEngine before {1}", p.health, p.powerEngine));
    if (vehicles) {
        p.health += Influence(table.get(), *vehicles, id, game::VehicleItemType::Body);
        const float engine = Influence(table.get(), *vehicles, id, game::VehicleItemType::Engine);
        // Body influence is added to health in full, engine influence is scaled down: an influence
        // of 50 adds 5 to powerEngine and 0.5 to maxSpeed.
        p.powerEngine += engine / 10.0f;
        p.maxSpeed += engine / 100.0f;
    }
    platform::Log::Info(
        fmt::format("Health after upgrade {0}, powerEngine after {1}", p.health, p.powerEngine));
}

void PlayerCar::Start() {
    if (auto* body = rb.get()) body->SetMass(static_cast<float>(vehicleParameters->massCar));
    // Placed before the Alive and Health subscriptions, so that the starting health is set up
    // before changes to it are watched.
    disposeOnDestroy_.Add(IsImmortal().Subscribe([this](bool immortal) {
        auto* health = healthSystem.get();
        if (!health) return;
        if (immortal) {
            constexpr float kMax = std::numeric_limits<float>::max();
            health->InitializeHealth(kMax, kMax);
        } else {
            // Switching immortality off refills the vehicle to its own full health; the value it
            // had before the switch is not restored.
            health->InitializeHealth(vehicleParameters->health, vehicleParameters->health);
        }
    }));
    if (auto* health = healthSystem.get()) {
        // Kept in the group that OnFinish disposes, so health changes after the finish cause
        // neither a death nor a revival. An alive value that arrives while the vehicle is enabled
        // does nothing.
        disposeOnFinish.Add(health->Alive().Subscribe([this](bool alive) {
            // Health drops to the floor when the vehicle's object is torn down (destroyed, or its
            // level unloading): that is no death in play and must not fail the level. Any other drop
            // is a death, whether or not the object is active at the time.
            if (!alive) {
                if (!gameObject().beingDestroyed()) OnDeath();
            } else if (!enabled()) {
                OnRevive();
            }
        }));
        // Read before subscribing, and Skip(1) drops the value delivered on subscription, so the
        // first loss is measured from the starting health.
        previousHealth = health->Health().Value();
        disposeOnDestroy_.Add(
            health->Health().Skip(1).Subscribe([this](float value) { ShowHealthLoss(value); }));
    }
    Publish(PlayerStartPositionMessage{transform().position()});
    disposeOnDestroy_.Add(platform::rx::MessageBroker::Default()
                              .Receive<ActivateGameplayStateMessage>()
                              .Where([](const ActivateGameplayStateMessage& m) {
                                  return m.GameplayState == GameplayState::FinishPoint;
                              })
                              .Subscribe([this](const ActivateGameplayStateMessage&) { OnFinish(); }));
    if (auto* links = vehicleLinksInstance.Value().get(); links && links->parentBody) {
        auto& parentBody = *links->parentBody;
        // Only the first child of the body's attachment point is examined. If it has no
        // Kovsh_model, body_kovsh stays empty and DrivingStep skips that rotation.
        if (parentBody.childCount() > 0) {
            if (auto kovsh = parentBody.ChildAt(0).GetComponent<Kovsh_model>(); kovsh && kovsh->kovsh_model)
                body_kovsh = kovsh->kovsh_model;
        }
    }
}

// Only a finite loss is shown: the developer switch moves health between the largest float and
// the vehicle's own.
void PlayerCar::ShowHealthLoss(float health) {
    // A drop from 100 to 87.4 is a loss of 12.6 and is shown rounded, as -13.
    const float loss = previousHealth - health;
    if (health < previousHealth && std::isfinite(loss)) {
        if (auto* text = healthLoseText.get()) text->SetText(fmt::format("{}", -std::round(loss)));
        if (auto* anim = animator.get()) anim->SetTrigger("animateHealth");
    }
    // Updated on gains too: after 50, 60, 55 the loss shown is 5, measured from the healed value.
    previousHealth = health;
}

void PlayerCar::OnEnable() {
    platform::Log::Warning("Car Enable");
    SetMovement(true);
    if (auto* controller = gc.get()) {
        controller->SetEnabled(true);
        // Does nothing while movement is already on; it matters when movement was switched off
        // with the vehicle still enabled.
        disposeOnDisable.Add(controller->pressedOnScreen.Subscribe([this](bool pressed) {
            if (pressed) SetMovement(true);
        }));
    }
    if (auto* shown = enableOnDeath.get()) shown->SetActive(false);
    // This line and its neighbours undo what OnDeath did to the shown object, the constraints and
    // the colliders, which is why OnRevive only has to enable the vehicle.
    if (auto* body = rb.get()) body->SetConstraints(carConstraints);
    SwitchColliders(true);
    if (auto* health = healthSystem.get()) {
        disposeOnDisable.Add(health->ImmortalityBuffsCount().Subscribe([this](std::int32_t count) {
            auto* particles = ImmortalStateParticleSystem.get();
            if (!particles) return;
            if (count >= 1)
                particles->Play();
            else
                particles->Stop();
        }));
    }
}

void PlayerCar::OnDisable() {
    platform::Log::Warning("Car OnDisable");
    SetMovement(false);
    if (auto* controller = gc.get()) controller->SetEnabled(false);
    // Clear keeps the group usable for the next OnEnable; Dispose, as in OnDestroy, would end it
    // for good.
    disposeOnDisable.Clear();
}

void PlayerCar::OnDestroy() {
    // Ends the physics and late-update tasks first, since their callbacks capture this object. If
    // OnDisable has already done so, the call has no effect.
    SetMovement(false);
    disposeOnDisable.Dispose();
    disposeOnFinish.Dispose();
    disposeOnDestroy_.Dispose();
}

void PlayerCar::SetMovement(bool value) {
    // Repeated calls with the same value must not subscribe twice: a second DrivingStep per tick
    // would double the engine force.
    if (movement_ == value) return;
    movement_ = value;
    if (value) {
        if (!movementTasks) movementTasks = std::make_shared<platform::rx::CompositeDisposable>();
        movementTasks->Add(platform::rx::Observable::EveryFixedUpdate().Subscribe(
            [this] { DrivingStep(platform::Time::deltaTime()); }));
        movementTasks->Add(platform::rx::Observable::EveryLateUpdate().Subscribe([this] { LateStep(); }));
    } else if (movementTasks) {
        movementTasks->Dispose();
        // A disposed group cannot take new tasks, so the next start creates a fresh one.
        movementTasks.reset();
    }
}

void PlayerCar::DrivingStep(float dt) {
    auto* body = rb.get();
    if (!body) return;
    const auto& p = *vehicleParameters;
    auto& self = transform();
    Publish(PlayerPositionMessage{self.position()});
    const Vector3 forward = self.forward();
    const auto* wall = collidingwall.get();
    // Without a wall the old value remains, which does no harm because alongWall tests the wall
    // first.
    if (wall) collidingWallDot = Vector3::Dot(forward, wall->forward());
    if (auto* health = healthSystem.get()) autoHealer.Heal(*health, p.regenerationPerSecond * dt);

    const float steer = gc ? gc->angle : 0.0f;
    // The front wheels show the gap between wanted and current heading: steer 30 with curAngle 10
    // turns them by 20, and they straighten as curAngle catches up.
    forwardWheelsAngle = steer - curAngle;
    for (auto* wheel : {wheelFL().get(), wheelFR().get()})
        if (wheel) wheel->SetLocalRotation(Quaternion::Euler(0.0f, -forwardWheelsAngle, 0.0f));

    const Vector3 velocity = body->velocity();
    currentSpeed = velocity.magnitude();
    // The braking force grows with the excess: at speed 25 with a maxSpeed of 20 it is 5, against
    // the motion. Speed is thus pulled back gradually, not cut off.
    if (currentSpeed > p.maxSpeed)
        body->AddForce(-velocity.normalized() * (currentSpeed - p.maxSpeed), platform::ForceMode::Force);
    // True when the vehicle's heading is within 90 degrees of the wall's forward axis. The engine
    // then pushes along world -x instead of along the nose, scaled by its own multiplier.
    const bool alongWall = wall && collidingWallDot >= 0.0f;
    if (currentSpeed < p.maxSpeed) {
        if (!alongWall)
            body->AddForce(forward * p.powerEngine * dt, engineForceMode);
        else
            body->AddForce(Vector3(-1.0f, 0.0f, 0.0f) * p.powerEngine * p.collidingWallForwardPowerMult * dt,
                           engineForceMode);
    }
    // Removes sideways slip. A dot product above 0.5 means the motion is within 60 degrees of the
    // nose; the horizontal speed is then turned along it and the vertical part kept. Facing -x, a
    // velocity of (-3, 1, 4) has a dot of 0.6 and becomes (-5, 1, 0).
    const Vector3 flat(velocity.x, 0.0f, velocity.z);
    if (Vector3::Dot(flat.normalized(), forward) > 0.5f && !alongWall)
        body->SetVelocity(forward * flat.magnitude() + Vector3(0.0f, velocity.y, 0.0f));

    // Closes a fraction dt * grip of the gap per step: with steer 30, curAngle 10, dt 0.02 and
    // grip 5 the fraction is 0.1 and curAngle becomes 12.
    curAngle = platform::Mathf::Lerp(curAngle, steer, dt * p.grip);
    curAngleKovsh = platform::Mathf::Lerp(curAngleKovsh, steer, dt * p.gripKovsh);
    if (auto* kovsh = body_kovsh.get()) kovsh->SetRotation(Quaternion::Euler(90.0f, -curAngleKovsh, 90.0f));
    // Uses the updated curAngle, so the body rolls by the lag that remains: 18 times stiffness in
    // the example above. The roll fades once the heading reaches the steering angle.
    suspension = (steer - curAngle) * p.stiffness;
    // Needs this-> because the local rigidbody pointer hides the method of the same name.
    if (auto* rolling = this->body().get())
        rolling->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, -suspension));

    if (currentSpeed <= p.autoDeathVelocity) {
        // A negative time holds the count until the vehicle exceeds autoDeathVelocity, which
        // resets it to zero. Otherwise slow steps add up, and each time warningAppearTime is
        // reached the object is spawned and counting begins again.
        if (currentAutoDeathTime >= 0.0f) {
            currentAutoDeathTime += platform::Time::fixedDeltaTime();
            if (currentAutoDeathTime >= p.warningAppearTime) {
                // Nothing to spawn is a valid authoring: the timer still starts over.
                if (p.spawnOnAutoDeath)
                    platform::Instantiate(p.spawnOnAutoDeath, self.position(), Quaternion());
                currentAutoDeathTime = 0.0f;
            }
        }
    } else {
        currentAutoDeathTime = 0.0f;
    }
}

void PlayerCar::LateStep() {
    auto& self = transform();
    const Vector3 euler = self.eulerAngles();
    // Yaw -90 faces world -x, the direction of the road, and curAngle is an offset from it: 30
    // gives -120. Pitch and roll stay as physics left them. The next DrivingStep takes its forward
    // vector from this rotation.
    self.SetRotation(Quaternion::Euler(euler.x, -90.0f - curAngle, euler.z));
}

void PlayerCar::OnTriggerEnter(platform::Collider& other) {
    if (auto* otherBody = other.attachedRigidbody().get();
        otherBody && other.gameObject().layer() == kZombieLayer) {
        const Vector3 away = (other.transform().position() - transform().position()).normalized();
        // Scaled by the speed stored in the last driving step, so a vehicle at rest gives no push.
        otherBody->AddForce(away * vehicleParameters->zombieAddForceOnCollideMult * currentSpeed,
                            platform::ForceMode::Impulse);
    }
    if (NameHasWall(other)) collidingwall = Ref<platform::Transform>(&other.transform());
}

void PlayerCar::OnTriggerExit(platform::Collider& other) {
    if (NameHasWall(other)) collidingwall = {};
}

void PlayerCar::OnDeath() {
    platform::Log::Warning("Car Death");
    // The disabled flag is also what lets a later alive value lead to OnRevive. Disabling stops
    // the driving before the constraints are lifted.
    SetEnabled(false);
    if (auto* shown = enableOnDeath.get()) shown->SetActive(true);
    if (auto* body = rb.get()) body->SetConstraints(platform::RigidbodyConstraints::None);
    SwitchColliders(false);
    Publish(LevelFailedMessage{});
    Publish(PlayerDiedMessage{ActiveLevel()});
    Publish(ActivateGameplayStateMessage{GameplayState::Failed});
}

void PlayerCar::OnRevive() {
    platform::Log::Warning("Car Revive");
    ++ReviveCounter;
    auto& self = transform();
    const Vector3 at = self.position();
    // Keeps the distance travelled along x, drops the vehicle to height 0 and brings it back onto
    // the road: z 5 becomes 2, z -1.5 stays.
    self.SetPositionAndRotation(Vector3(at.x, 0.0f, std::clamp(at.z, -kRevivedHalfWidth, kRevivedHalfWidth)),
                                Quaternion::Euler(0.0f, -90.0f, 0.0f));
    // Both the wanted and the current heading go to zero to match the rotation just set; otherwise
    // the next LateStep would turn the vehicle back to its old heading.
    if (auto* controller = gc.get()) controller->angle = 0.0f;
    curAngle = 0.0f;
    const auto* original = vehicleLinks.Value().get();
    auto* spawned = vehicleLinksInstance.Value().get();
    // DrivingStep rolls the spawned body, so its local pose is copied back from the model in
    // vehicleLinks.
    if (original && spawned && original->body && spawned->body) {
        const auto& from = *original->body;
        auto& to = *spawned->body;
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
    }
    // Comes after the pose is restored, because OnEnable restarts driving, and before the
    // messages, so their receivers find the vehicle running.
    SetEnabled(true);
    Publish(PlayerRevivedMessage{ActiveLevel()});
    Publish(ActivateGameplayStateMessage{GameplayState::Info});
}

void PlayerCar::OnFinish() {
    SetEnabled(false);
    // With the vehicle now disabled, an alive value would count as a revival; ending the Alive
    // subscription prevents that.
    disposeOnFinish.Dispose();
}

} // namespace rr::gameplay
