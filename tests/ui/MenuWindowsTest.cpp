/*
 * Drives the tap-to-play menu's window machine, its screen button and the camera binder against
 * bare game objects. A request goes into ActivateState, which updates the previous and the active
 * state and switches the five window objects; the tests then read the states and the visibility
 * back. The camera tests inherit that setup, add a rig with anchors, and let the binder turn state
 * changes into camera moves and screen reports. States and messages are checked straight after a
 * request, but rig positions only after frames have been stepped, because the glide is a tween.
 */
#include "gameplay/level/LevelMessages.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "ui/menu/ActivateMenuScreenButton.h"
#include "ui/menu/ActivateMenuState.h"
#include "ui/menu/MainMenuCameraMover.h"
#include "ui/menu/MainMenuStateBinder.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::Ref;
using S = MainMenuState;

// The five window objects and the machine over them.
class MenuWindowsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The loop walks pointers to the fixture's fields, so the assignment fills the fields
        // themselves. The machine built next takes these objects, so they must exist first.
        for (auto* window : {&main, &garage, &shop, &settings, &quests})
            *window = GameObject::Create("Window");
        // The quest window goes in as a component, here its transform, while the other four go in
        // as game objects. Its visibility is still read from the game object that owns the
        // transform.
        machine = std::make_shared<MainMenuTapToPlayStateController>(main, garage, shop, settings,
                                                                      Ref<platform::Component>(&quests->transform()));
    }

    // Which windows are shown, in the order main, garage, shop, settings, quests.
    std::string Shown() const {
        // One digit for each window, so a single comparison also catches a second window left
        // open: the garage alone gives "01000".
        std::string shown;
        for (const auto& window : {main, garage, shop, settings, quests})
            shown += window->activeSelf() ? '1' : '0';
        return shown;
    }
    // The settings screen's close: back to the window before.
    void CloseSettings() { machine->ActivateState(machine->PreviousState().Value()); }

    Ref<GameObject> main, garage, shop, settings, quests;
    std::shared_ptr<MainMenuTapToPlayStateController> machine;
};

TEST_F(MenuWindowsTest, RequestsShowOneWindowAndClosingSettingsReturnsToTheWindowBefore) {
    struct Case {
        const char* name;
        std::vector<S> requests;
        bool closeSettings;
        S active, previous;
        const char* shown;
    };
    // Closing settings is an ordinary request for the previous window, so afterwards settings
    // itself is the previous one. Asking for settings twice must not make settings its own
    // predecessor: after Main, Settings, Settings the previous state is still Main, and the close
    // leads back there.
    const Case cases[] = {
        {"main, settings, close", {S::Main, S::Settings}, true, S::Main, S::Settings, "10000"},
        {"settings twice, close", {S::Main, S::Settings, S::Settings}, true, S::Main, S::Settings, "10000"},
        {"garage, settings, close", {S::Main, S::Garage, S::Settings}, true, S::Garage, S::Settings, "01000"},
        {"main twice keeps the window before", {S::Garage, S::Main, S::Main}, false, S::Main, S::Garage, "10000"},
        {"shop", {S::Main, S::Shop}, false, S::Shop, S::Main, "00100"},
        {"quest log", {S::Main, S::QuestLog}, false, S::QuestLog, S::Main, "00001"},
        {"none hides all", {S::Main, S::None}, false, S::None, S::Main, "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine starts each case from None, but the window objects are shared by the
        // cases. A window left open by the case before must therefore be hidden as well for the
        // string to match.
        machine = std::make_shared<MainMenuTapToPlayStateController>(main, garage, shop, settings,
                                                                      Ref<platform::Component>(&quests->transform()));
        EXPECT_EQ(machine->ActiveState().Value(), S::None);
        for (S request : c.requests)
            machine->ActivateState(request);
        if (c.closeSettings) CloseSettings();
        EXPECT_EQ(machine->ActiveState().Value(), c.active);
        EXPECT_EQ(machine->PreviousState().Value(), c.previous);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(MenuWindowsTest, PreviousNotifiesBeforeActiveAndEqualValuesDoNotNotify) {
    std::vector<std::string> heard;
    auto a = machine->PreviousState().Subscribe(
        [&](S s) { heard.push_back("previous " + std::string(ToString(s))); });
    auto b = machine->ActiveState().Subscribe([&](S s) { heard.push_back("active " + std::string(ToString(s))); });
    // Drops whatever the subscriptions delivered on their own, so that the list holds changes
    // alone.
    heard.clear();
    machine->ActivateState(S::Main);
    machine->ActivateState(S::Garage);
    machine->ActivateState(S::Garage);
    // Going from None to Main leaves the previous state at None, an equal value, so only "active
    // Main" is heard. Going on to Garage changes both, previous first. The second Garage request
    // changes neither and adds nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"active Main", "previous Main", "active Garage"}));
    // Requesting the shown window again re-applies its visibility.
    garage->SetActive(false);
    machine->ActivateState(S::Garage);
    EXPECT_EQ(Shown(), "01000");
    a->Dispose();
    b->Dispose();
}

TEST_F(MenuWindowsTest, AWindowWithoutAHandlerIsRefusedBeforeAnythingChanges) {
    machine->ActivateState(S::Main);
    // The cast makes a state that has no handler. The request has to throw before it writes
    // anything: had it stored the previous state first, that would now be Main instead of None.
    EXPECT_THROW(machine->ActivateState(static_cast<S>(5)), std::out_of_range);
    EXPECT_EQ(machine->ActiveState().Value(), S::Main);
    EXPECT_EQ(machine->PreviousState().Value(), S::None);
    EXPECT_EQ(Shown(), "10000");
}

TEST_F(MenuWindowsTest, ARequestFromASubscriberNestsInsideTheFirst) {
    // The subscriber runs inside the ActivateState call that set QuestLog, so its own request for
    // Main starts and ends before that outer call returns.
    auto sub = machine->ActiveState().Subscribe([&](S s) {
        if (s == S::QuestLog) machine->ActivateState(S::Main);
    });
    machine->ActivateState(S::Garage);
    machine->ActivateState(S::QuestLog);
    EXPECT_EQ(machine->ActiveState().Value(), S::Main);
    // The nested request saw QuestLog as the active state and recorded it as previous, although
    // the window was replaced at once.
    EXPECT_EQ(machine->PreviousState().Value(), S::QuestLog);
    // The outer call must not put its quest window back once the nested one has shown main.
    EXPECT_EQ(Shown(), "10000");
    sub->Dispose();
}

TEST_F(MenuWindowsTest, ScreenButtonPublishesItsWindowAndChangesNothing) {
    machine->ActivateState(S::Main);
    std::vector<S> published;
    auto sub = platform::rx::MessageBroker::Default().Receive<ActivateMenuState>().Subscribe(
        [&](const ActivateMenuState& m) { published.push_back(m.State); });
    auto button = GameObject::Create("Button")->AddComponent<ActivateMenuScreenButton>();
    button->screenType = S::Garage;
    button->Execute();
    EXPECT_EQ(published, std::vector<S>{S::Garage});
    // The button only publishes a message. Nothing in this test passes that message on to the
    // machine, so Main stays active.
    EXPECT_EQ(machine->ActiveState().Value(), S::Main);
    sub->Dispose();
}

// The camera rig, its anchors and the binder over the machine.
class MenuCameraTest : public MenuWindowsTest {
protected:
    void SetUp() override {
        MenuWindowsTest::SetUp();
        // With a tenth of a second for each frame, ten frames make up the one-second glide.
        SetFrameDelta(0.1);
        rig = GameObject::Create("Rig");
        mover = rig->AddComponent<MainMenuCameraMover>();
        mover->moveTransform = Ref<platform::Transform>(&rig->transform());
        mainAnchor = Anchor(S::Main, {0, 10, -20}, {30, 0, 0});
        garageAnchor = Anchor(S::Garage, {40, 5, 0}, {10, 270, 0});
        mover->transforms.push_back(MainMenuStateTransform{S::Shop, {}}); // an anchor without a transform
    }
    // Registers the anchor with the mover as well as creating it, so the mover must already be
    // set. The fixture keeps the returned object for later comparisons.
    Ref<GameObject> Anchor(S state, const platform::Vector3& position, const platform::Vector3& angles) {
        auto anchor = GameObject::Create("Anchor");
        anchor->transform().SetPosition(position);
        anchor->transform().SetEulerAngles(angles);
        mover->transforms.push_back(MainMenuStateTransform{state, Ref<platform::Transform>(&anchor->transform())});
        return anchor;
    }
    static float Distance(const platform::Vector3& a, const platform::Vector3& b) { return (a - b).magnitude(); }

    Ref<GameObject> rig, mainAnchor, garageAnchor;
    Ref<MainMenuCameraMover> mover;
};

TEST_F(MenuCameraTest, TheRigGlidesToTheWindowsAnchorWithAnOutQuadEase) {
    mover->MoveTo(S::Main);
    StepFrames(5); // half the second: out-quad has covered three quarters
    // The rig starts at the origin, so three quarters of the way to (0, 10, -20) is y 7.5 and z
    // -15.
    EXPECT_NEAR(rig->transform().position().y, 7.5f, 1e-3f);
    EXPECT_NEAR(rig->transform().position().z, -15.0f, 1e-3f);
    StepFrames(5);
    EXPECT_EQ(rig->transform().position(), mainAnchor->transform().position());
    EXPECT_NEAR(platform::Quaternion::Angle(rig->transform().rotation(), mainAnchor->transform().rotation()), 0.0f,
                1e-3f);

    // Unknown windows and anchors without a transform leave the rig where it is.
    mover->MoveTo(S::Settings);
    mover->MoveTo(S::Shop);
    StepFrames(3);
    EXPECT_EQ(rig->transform().position(), mainAnchor->transform().position());
}

TEST_F(MenuCameraTest, ASecondMoveKillsTheFirstAndStartsFromWhereTheRigIs) {
    mover->MoveTo(S::Main);
    StepFrames(3);
    // Both tweens are fetched before the second move, which replaces the mover's current ones.
    const auto first = mover->currentMoveTween();
    const auto firstTurn = mover->currentRotateTween();
    bool firstCompleted = false;
    first->OnComplete([&] { firstCompleted = true; });
    const platform::Vector3 midway = rig->transform().position();

    mover->MoveTo(S::Garage);
    EXPECT_FALSE(first->IsActive());
    // Inactive but not complete tells a killed tween from one that ran to its end. The callback
    // hooked in above must stay silent for the same reason.
    EXPECT_FALSE(first->IsComplete());
    EXPECT_FALSE(firstTurn->IsActive());
    EXPECT_FALSE(firstCompleted);
    // The one step makes the start point visible. After three frames the rig is 51% of the way to
    // the main anchor, at about (0, 5.1, -10.2), and the anchor is about 11 units off. One frame
    // of the new glide covers 19% of some 41 units, about 7.8, so the first comparison holds only
    // if the glide began midway.
    StepFrames(1);
    // Heading for the garage from the midway point, not from the main anchor.
    EXPECT_LT(Distance(rig->transform().position(), midway), Distance(mainAnchor->transform().position(), midway));
    EXPECT_LT(Distance(rig->transform().position(), garageAnchor->transform().position()),
              Distance(midway, garageAnchor->transform().position()));
    // Together with the frame above this makes eleven, one more than the glide needs, so rounding
    // in the summed time cannot leave it short of the end.
    StepFrames(10);
    EXPECT_EQ(rig->transform().position(), garageAnchor->transform().position());
    EXPECT_FALSE(firstCompleted);
    EXPECT_NEAR(platform::Quaternion::Angle(rig->transform().rotation(), garageAnchor->transform().rotation()), 0.0f,
                1e-2f);
}

TEST_F(MenuCameraTest, TheBinderMovesTheCameraAndReportsTheMainWindowAndTheGarage) {
    std::vector<gameplay::ScreenType> reports;
    auto sub = platform::rx::MessageBroker::Default().Receive<gameplay::ScreenViewMessage>().Subscribe(
        [&](const gameplay::ScreenViewMessage& m) { reports.push_back(m.screen); });
    framework::LifeTimeDefinition lifeTime;
    MainMenuStateBinder binder(Ref<IStateCameraMover>(mover.get()), machine);
    binder.Bind(lifeTime.LifeTime());
    EXPECT_FALSE(mover->currentMoveTween()) << "binding at None moves nothing";

    struct Step {
        S window;
        std::vector<gameplay::ScreenType> reported;
    };
    using T = gameplay::ScreenType;
    // Only Main and Garage have a screen to report. The last step asks for Main while it is
    // active: the state does not change, so the binder hears nothing and reports nothing.
    const Step steps[] = {
        {S::Main, {T::MenuScreen}},      {S::Garage, {T::UpgradeScreen}}, {S::Shop, {}}, {S::Settings, {}},
        {S::QuestLog, {}},               {S::Main, {T::MenuScreen}},      {S::Main, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(ToString(step.window));
        reports.clear();
        // No frame is stepped inside the loop: the reports have to arrive during the call, and the
        // rig does not travel until the frames after the loop.
        machine->ActivateState(step.window);
        EXPECT_EQ(reports, step.reported);
    }
    machine->ActivateState(S::Garage);
    StepFrames(11);
    EXPECT_EQ(rig->transform().position(), garageAnchor->transform().position());

    // Ending the lifetime has to cut both the reports and the camera moves, while the machine
    // itself goes on working.
    lifeTime.Release();
    reports.clear();
    machine->ActivateState(S::Main);
    EXPECT_TRUE(reports.empty());
    // Enough frames for a whole glide, so a rig still at the garage shows that none was started.
    StepFrames(11);
    EXPECT_EQ(rig->transform().position(), garageAnchor->transform().position());
    sub->Dispose();
}

} // namespace
} // namespace rr::ui
