/*
 * Checks the older menu's state machine, a component whose windows, panels and car are set as
 * fields. Each case builds a new machine with its objects hidden, sends it a row of requests, and
 * compares both states and the visibility of the eight objects. A second test covers the shared
 * handle, which outlives the component it stands for.
 */
#include "ui/menu/MainMenuStateController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::Ref;
using S = MainMenuState;

// The older menu's machine over its windows, panels, episode selector and car modifier.
class OlderMenuTest : public test::EngineFixture {
protected:
    // Without a selector the field stays empty, which the machine has to tolerate.
    Ref<MainMenuStateController> MakeMachine(bool withSelector) {
        auto machine = GameObject::Create("Machine")->AddComponent<MainMenuStateController>();
        machine->levelSelectorMenuView = GameObject::Create("Main")->AddComponent<LevelsScreenUiView>();
        machine->vehicleUpgradeUiView = GameObject::Create("Garage")->AddComponent<platform::RectTransform>();
        machine->shopScreenMenuView = GameObject::Create("Shop")->AddComponent<ShopScreenUiView>();
        machine->questLog = GameObject::Create("Quests")->AddComponent<QuestLogView>();
        machine->topPanelUiView = GameObject::Create("Top")->AddComponent<TopPanelUiView>();
        machine->menuBottomPanel = GameObject::Create("Bottom")->AddComponent<platform::RectTransform>();
        machine->carModifer = GameObject::Create("Car")->AddComponent<gameplay::CarModifer>();
        if (withSelector) machine->levelSelectorView = GameObject::Create("Selector")->AddComponent<LevelSelectorView>();
        // New objects start out active, so they are hidden here; a '1' read later can then come
        // only from the machine.
        for (const auto& object : Objects(*machine))
            if (object) object->SetActive(false);
        return machine;
    }
    // Fixes the order that both the hiding above and the digits below depend on. A component that
    // is not set yields an empty reference instead of being dropped, so the places of the others
    // do not shift.
    static std::vector<Ref<GameObject>> Objects(const MainMenuStateController& m) {
        const auto of = [](const auto& component) {
            return component ? Ref<GameObject>(&component->gameObject()) : Ref<GameObject>();
        };
        return {of(m.levelSelectorMenuView), of(m.vehicleUpgradeUiView), of(m.shopScreenMenuView),
                of(m.questLog),  of(m.topPanelUiView), of(m.menuBottomPanel), of(m.carModifer),
                of(m.levelSelectorView)};
    }
    // Shown objects in the order main, garage, shop, quests, top, bottom, car, selector ('-': none).
    static std::string Shown(const MainMenuStateController& m) {
        std::string shown;
        for (const auto& object : Objects(m))
            shown += !object ? '-' : object->activeSelf() ? '1' : '0';
        return shown;
    }
};

TEST_F(OlderMenuTest, EachWindowShowsItsObjectsAndTheMissingSettingsWindowIsLoggedAndIgnored) {
    struct Case {
        const char* name;
        bool withSelector;
        std::vector<S> requests;
        S active, previous;
        const char* shown;
    };
    // Reading "01001110" by its places: the garage, both panels and the car are on, and the
    // selector is off. Leaving the garage turns this round again. None clears the window places
    // only, so the panels and the selector stay on. Settings has no window here, and the request
    // leaves both states as they were instead of throwing.
    const Case cases[] = {
        {"main", true, {S::Main}, S::Main, S::None, "10001101"},
        {"garage hides the selector", true, {S::Main, S::Garage}, S::Garage, S::Main, "01001110"},
        {"back to main", true, {S::Main, S::Garage, S::Main}, S::Main, S::Garage, "10001101"},
        {"shop", true, {S::Main, S::Shop}, S::Shop, S::Main, "00101101"},
        {"the quest log leaves the main window shown", true, {S::Main, S::QuestLog}, S::QuestLog, S::Main,
         "10001101"},
        {"settings: no window", true, {S::Main, S::Settings}, S::Main, S::None, "10001101"},
        {"none hides the four windows", true, {S::Main, S::None}, S::None, S::Main, "00001101"},
        {"without a selector", false, {S::Main, S::Garage, S::Main}, S::Main, S::Garage, "1000110-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto machine = MakeMachine(c.withSelector);
        for (const S request : c.requests)
            machine->ActivateState(request);
        EXPECT_EQ(machine->ActiveState().Value(), c.active);
        EXPECT_EQ(machine->PreviousState().Value(), c.previous);
        EXPECT_EQ(Shown(*machine), c.shown);
    }
    // The log gathers over all the cases, so one check after the loop is enough for the settings
    // case.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No menu window handler for Settings"));
}

TEST_F(OlderMenuTest, TheSharedHandleFollowsTheComponentAndIgnoresRequestsOnceItIsGone) {
    auto machine = MakeMachine(true);
    const auto shared = MainMenuStateController::Shared(machine);
    shared->ActivateState(S::Garage);
    EXPECT_EQ(shared->ActiveState().Value(), S::Garage);
    // Destroying the game object takes the machine component with it, while the shared handle is
    // still held.
    platform::DestroyImmediate(Ref<GameObject>(&machine->gameObject()));
    // Must neither throw nor reach the destroyed component. The state then reads None, not the
    // Garage that was active before.
    shared->ActivateState(S::Main);
    EXPECT_EQ(shared->ActiveState().Value(), S::None);
}

} // namespace
} // namespace rr::ui
