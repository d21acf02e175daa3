/*
 * Builds a top panel over real resources, quests and a window machine, and checks the quests
 * button, the gold text, the window commands and the quest log that opens by itself. Setup creates
 * the services and widgets; Build then fills the profile, publishes the manager, connects model,
 * controller and binder, and initializes the view last, which starts the one-second wait. Clicks
 * go from the view through the model's commands to the controller, which changes the window, and
 * gold comes back the other way. The lifetime ends the controller and binder, and a static session
 * flag must be reset between runs.
 */
#include "content/QuestContent.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/quests/QuestController.h"
#include "game/quests/StorageConstants.h"
#include "game/resources/GameResourceController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"
#include "tests/ui/UiFakes.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"
#include "ui/toppanel/TopPanelBinder.h"
#include "ui/toppanel/TopPanelUiController.h"
#include "ui/toppanel/TopPanelUiView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::Ref;

// The game's profile, resources and quests behind a published manager, a window machine, and a top
// panel view with all its widgets.
class TopPanelTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The flag is static and outlives the fixture, so a true left by another test would keep
        // the quest log from opening here.
        game::QuestController::WindowOpenedInSession = false;
        lifeTime = std::make_unique<framework::LifeTimeDefinition>();
        // Content is registered before LoadPools asks for it.
        content::QuestContent::Register();
        auto root = GameObject::Create("GameManager");
        manager = root->AddComponent<fakes::FakeUiManager>();
        quests = root->AddComponent<game::QuestController>();
        quests->SetPools(content::QuestContent::LoadPools());
        // A fixed seed makes the choice of quests the same in each run.
        quests->SetRandom(std::make_shared<platform::Random>(3));
        manager->quests = Ref<game::IQuestController>(quests.get());
        // The controller works on the profile's own resource model, so both see the same amounts.
        resources = std::make_shared<game::GameResourceController>(manager->profile->resourcesModel);
        manager->resources = resources;
        // No window objects are handed over, so the tests follow the machine's state and not the
        // visibility of windows.
        machine = std::make_shared<MainMenuTapToPlayStateController>(nullptr, nullptr, nullptr, nullptr, nullptr);

        auto panel = GameObject::Create("TopPanel");
        view = panel->AddComponent<TopPanelUiView>();
        view->settings = Child("Settings", *panel)->AddComponent<platform::Button>();
        view->questsButton = Child("Quests", *panel)->AddComponent<platform::Button>();
        view->questsButtonLock = Child("Lock", *panel);
        view->QuestLockText = Child("LockText", *panel)->AddComponent<platform::Text>();
        view->countMoney = Child("Gold", *panel)->AddComponent<platform::Text>();
    }
    void TearDown() override {
        game::QuestController::WindowOpenedInSession = false;
        // A test may have ended the lifetime already, as the gold test does, so this can be the
        // second Terminate on the same definition.
        lifeTime->Terminate();
        EngineFixture::TearDown();
    }
    static Ref<GameObject> Child(const std::string& name, GameObject& parent) {
        auto child = GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }

    // The menu root's part: the player's record as it stands, then the panel built over it.
    void Build(int completedLevels, int startLevel, bool questsOn) {
        Prepare(completedLevels, startLevel, questsOn);
        model = std::make_shared<TopPanelUiModel>();
        controller = std::make_shared<TopPanelUiController>(model, machine, resources);
        // The controller is tied to the lifetime, so Terminate disposes it and the model's
        // commands then no longer change the window.
        lifeTime->LifeTime()->AddDispose(controller);
        TopPanelBinder(controller, resources).Bind(lifeTime->LifeTime());
        // The view comes last, when the model already carries what the controller and binder put
        // there.
        view->Initialize(model);
    }
    // The profile is filled before the quests are initialized from it, and the manager is
    // published once both are ready, so whoever looks it up finds a complete game.
    void Prepare(int completedLevels, int startLevel, bool questsOn) {
        auto& profile = *manager->profile;
        profile.levelsModel->completeLevelsCounter.SetValue(completedLevels);
        profile.remoteModel->questsStartLevel.SetValue(startLevel);
        profile.remoteModel->questsActive.SetValue(questsOn);
        quests->Init(manager->profile, std::make_shared<fakes::NoSaves>());
        quests->RegenerateQuests();
        manager->Publish();
    }
public:
    // Public because the case table below works through a TopPanelTest reference: C++ does not let
    // a derived test class reach protected members that way. The same holds for view and machine.
    void FinishAllQuests() {
        for (const auto& quest : quests->GetQuestService()->Models().Items())
            quest->CorrespondingFsm()->Variables().SetEnum(game::StorageConstants::FSM_QUEST_STATE_NAME,
                                                          static_cast<std::int32_t>(game::QuestState::Done));
    }
    bool QuestsButtonShown() const { return view->questsButton->gameObject().activeSelf(); }

    Ref<fakes::FakeUiManager> manager;
    Ref<game::QuestController> quests;
    std::shared_ptr<game::GameResourceController> resources;
    std::shared_ptr<MainMenuTapToPlayStateController> machine;
    Ref<TopPanelUiView> view;
    std::shared_ptr<TopPanelUiModel> model;
    std::shared_ptr<TopPanelUiController> controller;
    std::unique_ptr<framework::LifeTimeDefinition> lifeTime;
};

TEST_F(TopPanelTest, TheQuestsButtonFollowsCompletedLevelsTheStartLevelAndTheSwitch) {
    // Quests are available when completed > startLevel, so 3 against 2 passes and 2 against 2 does
    // not. The switch decides just whether the button is shown: 9 against 2 with quests off is
    // available yet hidden. The hint names startLevel + 1, so a start level of 2 reads "Level 3".
    struct Case {
        int completed, startLevel;
        bool questsOn;
        bool available, shown;
        const char* hint;
    };
    const Case cases[] = {
        {3, 2, true, true, true, "Level 3"},   {2, 2, true, false, true, "Level 3"},
        {0, 0, true, false, true, "Level 1"},  {1, 0, true, true, true, "Level 1"},
        {9, 2, false, true, false, "Level 3"}, {0, 4, false, false, false, "Level 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + " completed, start level " + std::to_string(c.startLevel));
        // Restarts the fixture by hand so that a case begins with a fresh profile. The first
        // TearDown answers the framework's SetUp, and the framework's own TearDown at the end
        // answers the last SetUp made here.
        TearDown();
        SetUp();
        Build(c.completed, c.startLevel, c.questsOn);
        EXPECT_EQ(model->QuestsAvailable().Value(), c.available);
        EXPECT_EQ(view->questsButton->interactable(), c.available);
        EXPECT_EQ(view->questsButtonLock->activeSelf(), !c.available);
        EXPECT_EQ(QuestsButtonShown(), c.shown);
        EXPECT_EQ(view->QuestLockText->text(), c.hint);
    }
}

TEST_F(TopPanelTest, TheGoldFollowsEveryResourceChangeAndButtonsAskForWindows) {
    // Quests are off, so the automatic opening cannot change the window while the commands are
    // checked.
    Build(0, 0, false);
    StepFrames(1);
    EXPECT_EQ(view->countMoney->text(), "0");
    resources->TryApplyResource({true, game::ResourceType::Gold, 250});
    // A change of another resource must leave the gold text at 250.
    resources->TryApplyResource({true, game::ResourceType::Engine, 2});
    StepFrames(3);
    EXPECT_EQ(view->countMoney->text(), "250");

    view->settings->Click();
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::Settings);
    model->ShopCommand().Execute();
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::Shop);
    model->QuestsCommand().Execute();
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::QuestLog);

    // The menu's lifetime ends: the panel's services let go of the model.
    lifeTime->Terminate();
    resources->TryApplyResource({true, game::ResourceType::Gold, 5});
    model->MenuCommand().Execute();
    // The 5 gold added after the end did not reach the model, which keeps its last value.
    EXPECT_EQ(model->Gold().Value(), 250);
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::QuestLog);
}

TEST_F(TopPanelTest, TheQuestLogOpensByItselfOnceASecondAfterTheMenuOpens) {
    Build(5, 2, true);
    // The two steps surround the one-second mark: 0.9 is too early, and 0.9 + 0.2 = 1.1 is past
    // it.
    StepSeconds(0.9);
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::None);
    StepSeconds(0.2);
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::QuestLog);
    EXPECT_TRUE(game::QuestController::WindowOpenedInSession);

    // A second panel in the same run does not open it again.
    machine->ActivateState(MainMenuState::Main);
    view->Initialize(std::make_shared<TopPanelUiModel>());
    StepSeconds(2.0);
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::Main);
}

TEST_F(TopPanelTest, TheAutomaticOpeningWaitsOutScaledTime) {
    Build(5, 2, true);
    platform::Time::SetTimeScale(0.5f);
    // At half speed 1.5 seconds count as 0.75, still short of one. With 0.6 more, 2.1 seconds
    // count as 1.05 and the log opens.
    StepSeconds(1.5);
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::None);
    StepSeconds(0.6);
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::QuestLog);
}

TEST_F(TopPanelTest, NoAutomaticOpeningWhen) {
    struct Case {
        const char* name;
        int completed;
        bool questsOn;
        // A plain function pointer is enough, since the lambdas capture nothing and get the
        // fixture as an argument. It runs half way through the wait, so the conditions must also
        // hold when the second is up and not just when the menu opens.
        void (*before)(TopPanelTest&);
        bool openedInSession;
    };
    const Case cases[] = {
        {"every quest is done", 5, true, [](TopPanelTest& t) { t.FinishAllQuests(); }, false},
        {"the player pressed the quests button first", 5, true,
         [](TopPanelTest& t) {
             // The press opens the log and sets the session flag. Going back to Main afterwards
             // makes a later automatic opening visible as a change of window.
             t.view->questsButton->Click();
             t.machine->ActivateState(MainMenuState::Main);
         },
         true},
        {"quests are switched off", 5, false, [](TopPanelTest&) {}, false},
        {"quests are not available yet", 1, true, [](TopPanelTest&) {}, false},
        {"the panel has no quests button", 5, true,
         [](TopPanelTest& t) { DestroyImmediate(Ref<GameObject>(&t.view->questsButton->gameObject())); }, false},
        {"the panel was hidden before the second passed", 5, true,
         [](TopPanelTest& t) { t.view->gameObject().SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(c.completed, 2, c.questsOn);
        StepSeconds(0.5);
        c.before(*this);
        // Taken after the interference, because that step may itself have changed the window.
        const MainMenuState before = machine->ActiveState().Value();
        // Together with the 0.5 before, 1.5 seconds have passed, well beyond the time of an
        // automatic opening.
        StepSeconds(1.0);
        EXPECT_EQ(machine->ActiveState().Value(), before);
        EXPECT_EQ(game::QuestController::WindowOpenedInSession, c.openedInSession);
        // Two quests exist in each case, so an unopened log is not explained by an empty quest
        // list.
        EXPECT_EQ(quests->GetQuestService()->Models().Count(), 2);
        EXPECT_FALSE(log.Contains(platform::LogLevel::Exception, ""));
    }
}

TEST_F(TopPanelTest, AModelWithoutAControllerStillShowsGoldAndItsButtonsReachNothing) {
    // Just the game is prepared, without controller or binder, so the test puts gold into the
    // model itself.
    Prepare(5, 2, true);
    auto alone = std::make_shared<TopPanelUiModel>();
    view->Initialize(alone);
    alone->gold.SetValue(40);
    StepFrames(1);
    EXPECT_EQ(view->countMoney->text(), "40");
    machine->ActivateState(MainMenuState::Main);
    view->settings->Click();
    StepSeconds(1.5); // the automatic opening executes a command nothing handles
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::Main);
    // The flag is set although no window opened, so it records that the view made its attempt and
    // does not depend on a controller.
    EXPECT_TRUE(game::QuestController::WindowOpenedInSession);
}

} // namespace
} // namespace rr::ui
