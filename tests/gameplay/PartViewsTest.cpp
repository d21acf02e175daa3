/*
 * Checks how a vehicle model shows its upgrade parts. Tests write part levels into a fake manager,
 * spawn a model, publish upgrade records or switch the active vehicle, and then read the active
 * children under the attachment points by template name. Names cannot tell a respawned view from
 * one left in place, so counters on the views and on the effect record how often they were
 * enabled. Part tables are filled in before the model's first frame, after which the initial views
 * are compared. Further tests cover the display that swaps whole models and the scrolling track
 * texture.
 */
#include "gameplay/parts/CarModiferPickup.h"

#include "framework/pools/ObjectPool.h"
#include "gameplay/parts/CarElementAssembleController.h"
#include "gameplay/parts/PartMover.h"
#include "gameplay/parts/ProxyCarModifier.h"
#include "gameplay/parts/TrackAnimator.h"
#include "gameplay/parts/VehicleInstantiater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>
#include <string>
#include <vector>

namespace rr::gameplay {

// Counts how often its object was shown.
class EnableCounter final : public platform::Behaviour {
    RR_COMPONENT(EnableCounter)

public:
    // Goes up again when a hidden object is shown once more, which reveals a reused view that is
    // otherwise the same object.
    std::int32_t enables = 0;
    std::int32_t starts = 0;

protected:
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
};

namespace {

using game::GameState;
using game::VehicleItemType;
using platform::GameObject;
using platform::LogLevel;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

// The ids run against the storage order: the truck, id 1, sits at index 0 of the map and the
// pickup, id 0, at index 1.
constexpr std::int32_t kPickup = 0;
constexpr std::int32_t kTruck = 1;

// A level of a part: its default view and its per-attachment views, by template path ("" = none).
struct LevelViews {
    // Used at the attachment points that have no view of their own or whose view names no
    // template.
    std::string defaultView;
    // Matched to the attachment points by index; a list shorter than the points leaves the later
    // ones to the default.
    std::vector<std::string> views;
};

class PartViewsTest : public rr::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = GameObject::Create("Manager")->AddComponent<fakes::FakeManager>();
        manager->Publish();
        // The map has to exist before AddVehicle, which appends to it.
        manager->vehicles->map = std::make_shared<game::VehiclesMapConfiguration>();
        // The truck comes first, so a look-up by position would read the truck's table.
        truck = AddVehicle(kTruck);
        pickup = AddVehicle(kPickup);
        // One row per wheel level, holding the body height and then the suspension height. With
        // two rows, level 2 lies past the table.
        pickup->upgradesConfig->wheelsUpgradesSettings = {{0.1f, 0.5f}, {0.2f, 0.6f}};
        // The 9s make a read from the wrong vehicle obvious, and the third row means that such a
        // read would show at level 2 as well.
        truck->upgradesConfig->wheelsUpgradesSettings = {{9.0f, 9.0f}, {9.0f, 9.0f}, {9.0f, 9.0f}};
        manager->vehicles->active.SetValue(kPickup);
        // Each name is registered under "Parts/". "Missing" is left out so that a test can name a
        // template that does not exist.
        for (const char* name : {"Engine0", "Engine1", "Body0", "Gun0", "Gun1", "WheelA", "WheelB", "WheelC",
                                 "WheelDefault"})
            AddView(name);
    }

    std::shared_ptr<game::VehicleItemData> AddVehicle(std::int32_t id) {
        auto vehicle = std::make_shared<game::VehicleItemData>();
        vehicle->id = id;
        vehicle->parameters = std::make_shared<game::VehicleParameters>();
        vehicle->upgradesConfig = std::make_shared<game::VehicleUpgradesData>();
        // The map and the caller share one object, so parts set later through the returned pointer
        // also appear in the map.
        manager->vehicles->map->vehicles.push_back(vehicle);
        return vehicle;
    }

    static void SetPart(game::VehicleItemData& vehicle, VehicleItemType type, const std::vector<LevelViews>& levels) {
        game::VehicleUpgradableItem part;
        part.type = type;
        // A level's number is its position in this list.
        for (const auto& level : levels) {
            game::UpgradeLevelData data;
            data.templateResource.resource = level.defaultView;
            for (const auto& view : level.views) {
                game::SceneObjectResourceHandler handler;
                handler.resource = view;
                data.viewsResources.push_back(handler);
            }
            part.UpgradeLevels.push_back(data);
        }
        auto& parts = vehicle.upgradesConfig->upgradables;
        // The old entry of this type goes first, so a second call replaces the table instead of
        // leaving two. The weapon test calls this once per case on the same vehicle.
        std::erase_if(parts, [type](const game::VehicleUpgradableItem& p) { return p.type == type; });
        parts.push_back(part);
    }

    // A view template that counts its showings and, on request, assembles one piece.
    static Ref<GameObject> AddView(const std::string& name, bool assembles = false) {
        auto view = GameObject::CreateTemplate(name);
        view->AddComponent<EnableCounter>();
        // A height other than zero makes it visible if spawning were to reset the view's local
        // position.
        view->transform().SetLocalPosition({0.0f, 0.25f, 0.0f});
        if (assembles) {
            auto piece = GameObject::CreateTemplate(name + "Piece");
            // The piece becomes the view's first child, which is where the assembly test looks for
            // it.
            piece->transform().SetParent(&view->transform(), false);
            auto controller = view->AddComponent<CarElementAssembleController>();
            controller->readyParts.push_back(piece->AddComponent<PartMover>());
        }
        platform::Resources::Add("Parts/" + name, view);
        return view;
    }

    static Ref<Transform> Child(Transform& parent, const char* name) {
        auto t = GameObject::Create(name);
        t->transform().SetParent(&parent, false);
        return Ref<Transform>(&t->transform());
    }

    // A model with its links and its part-view component, woken inside an active root.
    Ref<CarModiferPickup> SpawnModel() {
        auto model = GameObject::Create("Model");
        // Kept inactive while it is put together, so the part-view component does not wake before
        // its links and effect are assigned.
        model->SetActive(false);
        auto links = model->AddComponent<VehicleLinks>();
        // The body hangs from the suspension and the engine, weapon and body parts from the body.
        // The wheels hang from the model itself, so changing the body or suspension height does
        // not move them.
        links->suspension = Child(model->transform(), "Suspension");
        links->body = Child(*links->suspension, "Body");
        links->parentEngine = Child(*links->body, "Engine");
        links->parentWeapon = Child(*links->body, "Weapon");
        links->parentBody = Child(*links->body, "BodyParts");
        for (const char* wheel : {"FL", "FR", "RL", "RR"})
            links->wheels.push_back(Child(model->transform(), wheel));
        // Waking the model may already enable the effect, so tests compare its counter before and
        // after a step instead of reading a total.
        auto fx = GameObject::Create("UpgradeFx");
        fx->transform().SetParent(&model->transform(), false);
        fx->AddComponent<EnableCounter>();
        auto pickupViews = model->AddComponent<CarModiferPickup>();
        pickupViews->vehicleLinks = links;
        pickupViews->EnableOnUpgrade = fx;
        model->SetActive(true);
        return pickupViews;
    }

    // The views under a part's attachment points, by template name ("" where none is shown).
    static std::vector<std::string> Shown(CarModiferPickup& car, VehicleItemType type) {
        std::vector<std::string> names;
        for (const auto& parent : car.vehicleLinks->GetUpgradeParents(type)) {
            std::string name;
            for (std::size_t i = 0; i < parent->childCount(); ++i) {
                auto& child = parent->ChildAt(i).gameObject();
                // Hidden children can remain under a point, such as a built-in view that was
                // replaced, so only active ones count as shown.
                if (!child.activeSelf()) continue;
                // Several active views are joined, so a doubled one reads "Gun0+Gun0" and fails
                // against "Gun0".
                name += name.empty() ? "" : "+";
                std::string shown = child.name();
                // Spawned copies carry this suffix; cutting the name there makes it equal to the
                // template's name.
                if (auto clone = shown.find("(Clone)"); clone != std::string::npos) shown.erase(clone);
                name += shown;
            }
            names.push_back(name);
        }
        return names;
    }

    // The object must carry an EnableCounter, as the views from AddView and the effect from
    // SpawnModel do; the result is not checked.
    static std::int32_t Enables(const Ref<GameObject>& object) { return object->GetComponent<EnableCounter>()->enables; }

    void Upgrade(std::int32_t id, VehicleItemType type, std::int32_t level, std::int32_t progress) {
        // The fake's levels carry no vehicle id and stand for the active pickup, so a truck record
        // must leave them alone. The level is stored before the record goes out, so a subscriber
        // that reads it gets the new value.
        if (id == kPickup) manager->vehicles->levels[type] = level;
        // Forced, so that a record equal to the last one is still delivered.
        manager->vehicles->last.SetValueAndForceNotify(game::VehicleUpgradeData{id, {type, level, progress}});
    }

    Ref<fakes::FakeManager> manager;
    std::shared_ptr<game::VehicleItemData> pickup;
    std::shared_ptr<game::VehicleItemData> truck;
};

TEST_F(PartViewsTest, UpgradeRecordsRespawnOnANewLevelAndPlayTheEffectOnEveryStepOfTheirVehicle) {
    // Levels 1 and 2 share a template, so a wrong respawn for the truck's level 2 record would not
    // show in the name. The counters and the object's identity have to catch it.
    SetPart(*pickup, VehicleItemType::Engine, {{"Parts/Engine0", {}}, {"Parts/Engine1", {}}, {"Parts/Engine1", {}}});
    auto car = SpawnModel();
    StepFrames(1);
    ASSERT_EQ(Shown(*car, VehicleItemType::Engine), std::vector<std::string>{"Engine0"});
    // Takes the first child whatever it is, so the engine point must have at least one.
    auto engineView = [&] { return Ref<GameObject>(&car->vehicleLinks->parentEngine->ChildAt(0).gameObject()); };

    struct Step {
        const char* what;
        std::int32_t id, level, progress;
        bool respawned, effect;
        const char* shown;
    };
    const Step steps[] = {
        {"the first record of the part respawns", kPickup, 0, 1, true, true, "Engine0"},
        {"progress within the level only plays the effect", kPickup, 0, 2, false, true, "Engine0"},
        {"a changed level respawns", kPickup, 1, 0, true, true, "Engine1"},
        {"progress again only plays the effect", kPickup, 1, 1, false, true, "Engine1"},
        {"another vehicle's record does nothing", kTruck, 2, 0, false, false, "Engine1"},
    };
    // The steps build on each other: "progress within the level" is judged against the record sent
    // just before it, so their order matters.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const auto before = engineView();
        const std::int32_t viewEnables = Enables(before);
        const std::int32_t effectEnables = Enables(car->EnableOnUpgrade);
        Upgrade(step.id, VehicleItemType::Engine, step.level, step.progress);
        const auto after = engineView();
        // A respawn may give a new object or hand back the same one enabled again, so either sign
        // counts. In the first step Engine0 follows Engine0, and the name alone would show no
        // change.
        EXPECT_EQ(after != before || Enables(after) != viewEnables, step.respawned);
        EXPECT_EQ(Enables(car->EnableOnUpgrade) - effectEnables, step.effect ? 1 : 0);
        EXPECT_EQ(Shown(*car, VehicleItemType::Engine), std::vector<std::string>{step.shown});
    }
}

TEST_F(PartViewsTest, WheelViewsGoToTheirWheelsAndTheRestGetTheDefaultWithTheHeightsOfThisVehicle) {
    SetPart(*pickup, VehicleItemType::Wheels,
            {{"Parts/WheelDefault", {}},
             // Three views for four wheels, the second naming no template.
             {"Parts/WheelDefault", {"Parts/WheelA", "Parts/Missing", "Parts/WheelC"}},
             {"", {"Parts/WheelB"}}});
    auto car = SpawnModel();
    StepFrames(1);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Shown(*car, VehicleItemType::Wheels), (Names{"WheelDefault", "WheelDefault", "WheelDefault", "WheelDefault"}));
    EXPECT_FLOAT_EQ(car->vehicleLinks->body->localPosition().y, 0.1f);
    EXPECT_FLOAT_EQ(car->vehicleLinks->suspension->localPosition().y, 0.5f);

    Upgrade(kPickup, VehicleItemType::Wheels, 1, 0);
    // The second wheel falls back because its template does not exist, the fourth because the list
    // has just three views.
    EXPECT_EQ(Shown(*car, VehicleItemType::Wheels), (Names{"WheelA", "WheelDefault", "WheelC", "WheelDefault"}));
    EXPECT_FLOAT_EQ(car->vehicleLinks->body->localPosition().y, 0.2f);
    EXPECT_FLOAT_EQ(car->vehicleLinks->suspension->localPosition().y, 0.6f);
    // Views keep the placement they were authored with under their wheel.
    EXPECT_FLOAT_EQ(car->vehicleLinks->wheels[0]->ChildAt(0).localPosition().y, 0.25f);

    // Past the height table the heights stay; without a default the other wheels show nothing.
    Upgrade(kPickup, VehicleItemType::Wheels, 2, 0);
    EXPECT_EQ(Shown(*car, VehicleItemType::Wheels), (Names{"WheelB", "", "", ""}));
    // Level 2 has no row in the pickup's table, so 0.2 from level 1 stays. The truck's third row
    // would have given 9.
    EXPECT_FLOAT_EQ(car->vehicleLinks->body->localPosition().y, 0.2f);
    // Neither the template that cannot be found nor the level past the height table may be logged
    // as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PartViewsTest, LevelZeroKeepsTheModelsOwnViewsOnlyWhileItSpawnsNothingOverThem) {
    struct Case {
        const char* what;
        LevelViews levelZero;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"nothing authored: the built-in gun stays", {"", {}}, {"BuiltInGun"}},
        {"views but no default: one set, not a second on each refresh", {"", {"Parts/Gun0"}}, {"Gun0"}},
        {"a default view replaces the built-in gun", {"Parts/Gun1", {}}, {"Gun1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPart(*pickup, VehicleItemType::Weapon, {c.levelZero});
        auto car = SpawnModel();
        // Put in place before the first frame and the refreshes, so they all meet a point that
        // already holds a view.
        Child(*car->vehicleLinks->parentWeapon, "BuiltInGun");
        StepFrames(1);
        // Two further refreshes follow the first showing, so one that adds a view without clearing
        // the last would be caught.
        car->RefreshAllUpgrades();
        car->RefreshUpgrade(VehicleItemType::Weapon, false);
        EXPECT_EQ(Shown(*car, VehicleItemType::Weapon), c.shown);
        // Removed at once, so the model of one case is gone before the next is spawned.
        platform::DestroyImmediate(Ref<GameObject>(&car->gameObject()));
    }
}

TEST_F(PartViewsTest, UpgradesAssembleTheNewViewOutsideLevelsOnlyAndTheProxyNeverAnimates) {
    AddView("EngineAnimated", true);
    // Three levels share the animated view so that each case below can move to a new level;
    // staying on one level would not respawn the view.
    SetPart(*pickup, VehicleItemType::Engine,
            {{"Parts/Engine0", {}}, {"Parts/EngineAnimated", {}}, {"Parts/EngineAnimated", {}}, {"Parts/EngineAnimated", {}}});
    auto proxy = GameObject::Create("Proxy")->AddComponent<ProxyCarModifier>();
    auto car = SpawnModel();
    StepFrames(1);
    ASSERT_EQ(proxy->cars.size(), 1u);
    auto pieceDisplaced = [&] {
        // Looked up on each call because an upgrade replaces the view. The piece was authored at
        // local zero, so a distance above 0.1 means it is still away from its place.
        auto& piece = car->vehicleLinks->parentEngine->ChildAt(0).ChildAt(0);
        return piece.localPosition().magnitude() > 0.1f;
    };

    struct Case {
        const char* what;
        GameState state;
        std::int32_t level;
        bool viaProxy;
        bool animated;
    };
    const Case cases[] = {
        {"in the garage", GameState::Menu, 1, false, true},
        {"inside a level", GameState::Gameplay, 2, false, false},
        {"through the proxy, in the garage", GameState::Menu, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the upgrade, because the new view is spawned in answer to it and the check
        // follows without a frame in between.
        manager->gameState->state.SetValue(c.state);
        if (c.viaProxy) {
            // The level is written directly and no record is published; a record would reach the
            // car by itself and the proxy would not be what is tested.
            manager->vehicles->levels[VehicleItemType::Engine] = c.level;
            proxy->RefreshUpgrade(VehicleItemType::Engine, true);
        } else {
            Upgrade(kPickup, VehicleItemType::Engine, c.level, 0);
        }
        ASSERT_EQ(Shown(*car, VehicleItemType::Engine), std::vector<std::string>{"EngineAnimated"});
        EXPECT_EQ(pieceDisplaced(), c.animated);
        // Time enough for the piece to arrive, so in each case it has to end up in its place.
        StepSeconds(2.0);
        EXPECT_FALSE(pieceDisplaced());
    }

    // A destroyed component leaves the proxy's set.
    platform::DestroyImmediate(Ref<GameObject>(&car->gameObject()));
    EXPECT_TRUE(proxy->cars.empty());
    // With no cars left, a refresh has to pass without touching the destroyed one.
    proxy->RefreshAllUpgrades();
}

TEST_F(PartViewsTest, TheModelDisplayReplacesTheModelAndEveryNewModelShowsItsParts) {
    SetPart(*pickup, VehicleItemType::Engine, {{"Parts/Engine0", {}}});
    SetPart(*truck, VehicleItemType::Engine, {{"Parts/Engine1", {}}});
    for (auto& [vehicle, name] : {std::pair{pickup, "PickupModel"}, std::pair{truck, "TruckModel"}}) {
        auto model = GameObject::CreateTemplate(name);
        // Checked again on the spawned copy, which has to keep this height under the showroom.
        model->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        auto links = model->AddComponent<VehicleLinks>();
        auto engine = GameObject::CreateTemplate("Engine");
        engine->transform().SetParent(&model->transform(), false);
        links->parentEngine = Ref<Transform>(&engine->transform());
        model->AddComponent<CarModiferPickup>()->vehicleLinks = links;
        platform::Resources::Add(std::string("Models/") + name, model);
        vehicle->vehicleTemplateResource.resource = std::string("Models/") + name;
    }
    auto showroom = GameObject::Create("Showroom");
    showroom->SetActive(false);
    auto display = showroom->AddComponent<VehicleInstantiater>();
    showroom->SetActive(true);
    StepFrames(1);

    // SetUp made the pickup active, so each entry is a real change of vehicle. The return to the
    // truck checks that its template can be shown a second time.
    for (const auto& [id, name, engine] : {std::tuple{kTruck, "TruckModel", "Engine1"},
                                           std::tuple{kPickup, "PickupModel", "Engine0"},
                                           std::tuple{kTruck, "TruckModel", "Engine1"}}) {
        SCOPED_TRACE(name);
        // Copied before the switch; a reference reads as empty once its object is destroyed, which
        // the check below relies on.
        const auto previous = display->instantidatedVehicle;
        manager->vehicles->active.SetValue(id);
        StepFrames(1);
        EXPECT_FALSE(previous) << "the model shown before is destroyed";
        ASSERT_TRUE(display->instantidatedVehicle);
        auto& model = *display->instantidatedVehicle;
        EXPECT_EQ(model.name(), std::string(name) + "(Clone)");
        EXPECT_EQ(model.transform().parent().get(), &showroom->transform());
        EXPECT_FLOAT_EQ(model.transform().localPosition().y, 0.5f);
        auto parts = model.GetComponent<CarModiferPickup>();
        // The template was given no vehicleId, so the value has to be filled in on the spawned
        // copy.
        EXPECT_EQ(parts->vehicleId, id);
        EXPECT_EQ(Shown(*parts, VehicleItemType::Engine), std::vector<std::string>{engine});
    }

    // No vehicle has id 42: the model shown before goes away, nothing takes its place and an error
    // is logged.
    display->Instantiate(42);
    StepFrames(1);
    EXPECT_FALSE(display->instantidatedVehicle);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "VehicleInstantiater: vehicle 42 has no model"));
}

TEST_F(PartViewsTest, InALevelTheModelDisplayHandsTheLinksToTheVehicle) {
    auto model = GameObject::CreateTemplate("Model");
    auto templateLinks = model->AddComponent<VehicleLinks>();
    platform::Resources::Add("Models/Pickup", model);
    pickup->vehicleTemplateResource.resource = "Models/Pickup";
    auto root = GameObject::Create("Car");
    // Inactive until the display knows its car, so that the model spawned on waking can be handed
    // over.
    root->SetActive(false);
    auto car = root->AddComponent<PlayerCar>();
    auto holder = GameObject::Create("Holder");
    holder->transform().SetParent(&root->transform(), false);
    auto display = holder->AddComponent<VehicleInstantiater>();
    display->carController = car;
    root->SetActive(true);

    // No frame has been stepped, so the model has to be spawned during the activation itself.
    ASSERT_TRUE(display->instantidatedVehicle);
    // The car receives two different links: those of the spawned copy as the instance, and those
    // of the template it was made from.
    EXPECT_EQ(car->vehicleLinksInstance.Value(), display->instantidatedVehicle->GetComponent<VehicleLinks>());
    EXPECT_EQ(car->vehicleLinks.Value(), templateLinks);
}

TEST_F(PartViewsTest, TrackOffsetStaysWithinOneTextureOverALongRun) {
    auto track = GameObject::Create("Track");
    // The renderer and the speed have to be in place before the animator wakes.
    track->SetActive(false);
    track->AddComponent<platform::MeshRenderer>();
    auto animator = track->AddComponent<TrackAnimator>();
    animator->speed = 0.7f;
    track->SetActive(true);
    SetFrameDelta(0.02);
    StepFrames(5000);
    // 5000 frames of 0.02 s at 0.7 units per second: 70 units, an exact number of repeats.
    EXPECT_GE(animator->currentOffset, 0.0f);
    EXPECT_LT(animator->currentOffset, 1.0f);
    // Rounding can leave the offset just above 0 or just below 1, so the distance to the nearer
    // end is taken: 0.9997 counts as 0.0003.
    EXPECT_LT(std::min(animator->currentOffset, 1.0f - animator->currentOffset), 1e-3f);
    // The material has to carry the same wrapped value, on the y axis of its texture offset.
    EXPECT_FLOAT_EQ(animator->trackMaterial->GetTextureOffset(TrackAnimator::Property()).y, animator->currentOffset);
}

} // namespace
} // namespace rr::gameplay
