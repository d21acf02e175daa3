/*
 * Checks the two vehicle selectors: one shows a row of cards, the other shows a single model at a
 * time. The base fixture installs a scripted input source and publishes a fake manager; AddVehicle
 * then registers vehicles with or without a card and a model, and Initialize hands them to the
 * selector. Both leave out vehicles they cannot display, so positions count what is left, not the
 * list passed in. A swipe to the left goes forward in the card selector but back in the model one.
 */
#include "ui/selectors/VehicleSelectorTapToPlayView.h"
#include "ui/selectors/VehicleSelectorView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"
#include "ui/selectors/LineSelectorView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::Ref;
using platform::Vector3;
using VehiclePtr = IVehicleSelectorView::VehiclePtr;

class VehicleSelectorsTest : public rr::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        script = std::make_shared<platform::ScriptedInput>();
        platform::Input::SetSource(script);
        manager = GameObject::Create("Manager")->AddComponent<gameplay::fakes::FakeManager>();
        manager->Publish();
        // AddVehicle appends to this map, so it has to exist before a test adds its first vehicle.
        manager->vehicles->map = std::make_shared<game::VehiclesMapConfiguration>();
    }

    // A vehicle with, on request, its selector card and its model.
    VehiclePtr AddVehicle(std::int32_t id, bool card, bool model) {
        auto vehicle = std::make_shared<game::VehicleItemData>();
        vehicle->id = id;
        const std::string name = "Vehicle" + std::to_string(id);
        // The template is registered under the same path that is written into the vehicle, for
        // example "Cards/Vehicle4". Without a card the path is not set, which is how a test makes
        // a vehicle the card selector must skip.
        if (card) {
            auto t = GameObject::CreateTemplate(name + "Card");
            t->AddComponent<VehicleSelectorItemView>();
            platform::Resources::Add("Cards/" + name, t);
            vehicle->viewResource.resource = "Cards/" + name;
        }
        // The template's name matters: Shown expects the object on show to be called
        // "Vehicle4Model(Clone)" for vehicle 4.
        if (model) {
            platform::Resources::Add("Models/" + name, GameObject::CreateTemplate(name + "Model"));
            vehicle->vehicleTemplateResource.resource = "Models/" + name;
        }
        manager->vehicles->map->vehicles.push_back(vehicle);
        return vehicle;
    }

    // A lifted finger that travelled `dx` screen units sideways.
    void Swipe(float dx) {
        script->Drag(0, {500.0f, 300.0f}, {500.0f + dx, 300.0f}, 3);
        // Runs the frames in which the scripted drag is read, so its effect can be checked as soon
        // as Swipe returns.
        StepFrames(6);
    }

    std::shared_ptr<platform::ScriptedInput> script;
    Ref<gameplay::fakes::FakeManager> manager;
};

TEST_F(VehicleSelectorsTest, TheCardSelectorFollowsItsLayoutAndSwipesToTheLeftGoOn) {
    // Vehicle 5 has no card, so items[0] belongs to vehicle 4 and items[1] to vehicle 6, which is
    // vehicles[2] in this list.
    const std::vector<VehiclePtr> vehicles = {AddVehicle(4, true, false), AddVehicle(5, false, false),
                                              AddVehicle(6, true, false)};
    auto object = GameObject::Create("Garage");
    auto layout = object->AddComponent<LineSelectorView>();
    layout->offsets = {3.0f, 0.0f, 0.0f};
    layout->duration = 0.2f;
    auto selector = object->AddComponent<VehicleSelectorView>();
    selector->levelSelector = layout;
    selector->Initialize(vehicles);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "VehicleSelectorView: vehicle 5 has no selector card; it is left out"));
    ASSERT_EQ(selector->items.size(), 2u);
    EXPECT_EQ(selector->ActiveVehicle().Value(), vehicles[0]);
    EXPECT_EQ(selector->items[0]->transform().localScale(), Vector3::one());
    EXPECT_EQ(selector->items[1]->transform().localScale(), (Vector3{0.6f, 0.6f, 0.6f})) << "at once";

    Swipe(-100.0f); // exactly the limit: no swipe
    EXPECT_EQ(selector->ActiveVehicle().Value(), vehicles[0]);
    // One unit past the limit of 100 is enough to move on, and the move skips straight from
    // vehicle 4 to vehicle 6.
    Swipe(-101.0f);
    EXPECT_EQ(selector->ActiveVehicle().Value(), vehicles[2]);
    // Longer than the layout's duration of 0.2, so the cards have reached their final scale: 1 for
    // the active card and 0.6 for the other.
    StepSeconds(0.6);
    EXPECT_EQ(selector->items[1]->transform().localScale(), Vector3::one());
    EXPECT_EQ(selector->items[0]->transform().localScale(), (Vector3{0.6f, 0.6f, 0.6f}));
    Swipe(150.0f);
    EXPECT_EQ(selector->ActiveVehicle().Value(), vehicles[0]);
    StepSeconds(0.6);
    // Position 1 is the second card, vehicle 6, and not the second vehicle of the list.
    selector->MoveTo(1);
    EXPECT_EQ(selector->ActiveVehicle().Value(), vehicles[2]);

    // A disabled selector hears no swipes.
    StepSeconds(0.6);
    selector->SetEnabled(false);
    // The same swipe took an enabled selector back to vehicle 4 above; here vehicle 6 must stay.
    Swipe(150.0f);
    EXPECT_EQ(selector->ActiveVehicle().Value(), vehicles[2]);
}

// An empty list is valid input: there is no active vehicle, and stepping either way leaves it so.
TEST_F(VehicleSelectorsTest, ACardSelectorWithoutVehiclesShowsNone) {
    auto object = GameObject::Create("Garage");
    auto selector = object->AddComponent<VehicleSelectorView>();
    selector->levelSelector = object->AddComponent<LineSelectorView>();
    selector->Initialize({});
    EXPECT_FALSE(selector->ActiveVehicle().Value());
    selector->Next();
    selector->Previous();
    EXPECT_FALSE(selector->ActiveVehicle().Value());
}

class TapToPlayTest : public VehicleSelectorsTest {
protected:
    void SetUp() override {
        VehicleSelectorsTest::SetUp();
        // The display follows the active vehicle by itself too; this one has no model.
        manager->vehicles->active.SetValue(99);
    }
    Ref<VehicleSelectorTapToPlayView> MakeSwitcher() {
        auto showroom = GameObject::Create("Showroom");
        auto display = showroom->AddComponent<gameplay::VehicleInstantiater>();
        auto switcher = GameObject::Create("Switcher")->AddComponent<VehicleSelectorTapToPlayView>();
        // The switcher shows its models through this display, so it is set here, before the caller
        // runs Initialize.
        switcher->vehicleInstantiater = display;
        return switcher;
    }
    // The id of the model on show, -1 for none; it always matches the vehicle on show.
    static std::int32_t Shown(VehicleSelectorTapToPlayView& switcher) {
        auto model = switcher.vehicleInstantiater->instantidatedVehicle;
        const auto& vehicle = switcher.ActiveVehicle().Value();
        if (!model) {
            EXPECT_FALSE(vehicle);
            return -1;
        }
        EXPECT_TRUE(vehicle);
        // EXPECT_TRUE does not stop the test, so the missing vehicle is guarded against again here
        // and in the return.
        EXPECT_EQ(model->name(), "Vehicle" + std::to_string(vehicle ? vehicle->Id() : -1) + "Model(Clone)");
        return vehicle ? vehicle->Id() : -1;
    }
};

// Entry i of `models` says whether vehicle i has a model. In the second case vehicles 0 and 2
// remain, so active vehicle 2 sits at position 1, and Next gives 0, 2, 0 by wrapping.
TEST_F(TapToPlayTest, StepsWrapAroundOnlyTheVehiclesWithAModel) {
    struct Case {
        const char* what;
        std::vector<bool> models;
        std::int32_t active;
        int position;
        std::vector<std::int32_t> nexts;
    };
    const Case cases[] = {
        {"every vehicle has a model", {true, true, true}, 1, 1, {2, 0, 1}},
        {"vehicle 1 has none: positions count only the others", {true, false, true}, 2, 1, {0, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // AddVehicle appends, so the previous case's vehicles are removed from the map first.
        manager->vehicles->map->vehicles.clear();
        std::vector<VehiclePtr> vehicles;
        for (std::size_t id = 0; id < c.models.size(); ++id)
            vehicles.push_back(AddVehicle(static_cast<std::int32_t>(id), false, c.models[id]));
        auto switcher = MakeSwitcher();
        switcher->Initialize(vehicles, c.active);
        EXPECT_EQ(switcher->activeVehicleIndex, c.position);
        EXPECT_EQ(Shown(*switcher), c.active);
        for (const auto id : c.nexts) {
            switcher->Next();
            StepFrames(1);
            EXPECT_EQ(Shown(*switcher), id);
        }
        switcher->Previous();
        StepFrames(1);
        // One step back from the last entry must give the one before it, so `nexts` needs at least
        // two entries. In the first case that is from 1 back to 0.
        EXPECT_EQ(Shown(*switcher), c.nexts[c.nexts.size() - 2]);
    }
}

TEST_F(TapToPlayTest, SwipesToTheLeftGoBack) {
    const std::vector<VehiclePtr> vehicles = {AddVehicle(0, false, true), AddVehicle(1, false, true),
                                              AddVehicle(2, false, true)};
    auto switcher = MakeSwitcher();
    switcher->Initialize(vehicles, 0);
    // Left means back here, and back from the first of three vehicles wraps to the last, 2. The
    // swipe to the right then wraps forward to 0.
    Swipe(-101.0f);
    EXPECT_EQ(Shown(*switcher), 2);
    Swipe(101.0f);
    EXPECT_EQ(Shown(*switcher), 0);
    // Half the needed distance, so the vehicle stays.
    Swipe(50.0f);
    EXPECT_EQ(Shown(*switcher), 0);
}

TEST_F(TapToPlayTest, AnActiveVehicleWithoutAModelOrNoVehiclesShowNothingAndBadPositionsAreRefused) {
    const std::vector<VehiclePtr> vehicles = {AddVehicle(0, false, true), AddVehicle(1, false, false)};
    auto switcher = MakeSwitcher();
    // Vehicle 1 is active but has no model. The switcher reports that and shows nothing, instead
    // of falling back to vehicle 0.
    switcher->Initialize(vehicles, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "VehicleSelectorTapToPlayView: vehicle 1 has no model to show; nothing is shown"));
    EXPECT_EQ(Shown(*switcher), -1);
    // One vehicle has a model, so position 0 is the sole valid one; 1 is refused with an error and
    // the display stays empty.
    switcher->MoveTo(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "VehicleSelectorTapToPlayView: no vehicle at position 1 of 1"));
    EXPECT_EQ(Shown(*switcher), -1);
    // Stepping on from the empty display reaches the first vehicle that has a model.
    switcher->Next();
    StepFrames(1);
    EXPECT_EQ(Shown(*switcher), 0);

    // A second switcher with its own display, so the model shown by the first does not affect the
    // check. With no vehicles, steps and MoveTo(0) must leave it empty.
    auto empty = MakeSwitcher();
    empty->Initialize({}, 0);
    empty->Next();
    empty->Previous();
    empty->MoveTo(0);
    EXPECT_EQ(Shown(*empty), -1);
}

} // namespace
} // namespace rr::ui
