/*
 * Checks the volume sliders, the saver, the closing of the settings and quest log windows, and the
 * quest log at the end of a level. One fixture publishes a fake manager with a profile and a
 * mixer, and volume travels from profile or mixer to the slider at start and from the slider back
 * to both on a drag. The other fixture runs the real window machine and notes which window is
 * active at the moment of a save. Components are wired first and get their start from a stepped
 * frame, so fields must be filled in before StepFrames.
 */
#include "ui/questlog/IQuestLogViewModel.h"
#include "ui/questlog/QuestLogScreenController.h"
#include "ui/questlog/QuestLogView.h"
#include "ui/settings/AudioSlider.h"
#include "ui/settings/SaveUserData.h"
#include "ui/settings/SettingsUiController.h"

#include "platform/core/GameObject.h"
#include "platform/fsm/MachineTemplate.h"
#include "tests/support/EngineFixture.h"
#include "tests/ui/UiFakes.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::Ref;

using fakes::Child;


// A published game with a profile, and a mixer with one exposed volume.
class SettingsScreensTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = GameObject::Create("Manager")->AddComponent<fakes::FakeUiManager>();
        manager->Publish();
        mixer = std::make_shared<platform::AudioMixer>("Mixer");
        mixer->ExposeParameter("MusicVolume", -10.0f);
    }

    // The slider takes whichever mixer the fixture holds at the time of the call, so a test that
    // needs another mixer must replace the member first.
    Ref<AudioSlider> MakeSlider() {
        auto object = GameObject::Create("Music");
        auto slider = object->AddComponent<AudioSlider>();
        slider->slider = object->AddComponent<platform::Slider>();
        slider->audioMixer = mixer;
        slider->parameter.SetName("MusicVolume");
        return slider;
    }
    // Looks the record up through the profile on each call, so after a reload it refers to the new
    // player model and not to the old one.
    game::CustomFloatParameters& Stored() { return manager->profile->playerModel->customFloatParameters; }
    float Mixer() const {
        // 99 is a marker: it is still there after GetFloat when the parameter is not exposed, and
        // no case expects it as a real volume.
        float decibels = 99.0f;
        mixer->GetFloat("MusicVolume", decibels);
        return decibels;
    }

    Ref<fakes::FakeUiManager> manager;
    platform::AudioMixerPtr mixer;
};

TEST_F(SettingsScreensTest, ASliderAppliesTheStoredVolumeOrTakesTheMixersAndStoresEveryMove) {
    const std::int32_t key = game::AutoHashID::Hash("MusicVolume");
    // The slider covers -80 to 0 dB in a straight line, value = 1 + dB / 80. So -20 dB gives 0.75
    // and -10 dB gives 0.875. A stored value wins over the mixer's, and 0 dB stands in when there
    // is neither.
    struct Case {
        const char* name;
        bool stored;
        float storedDecibels;
        bool exposed;
        float mixer, slider;
    };
    const Case cases[] = {
        {"stored -20 dB", true, -20.0f, true, -20.0f, 0.75f},
        {"stored 0 dB", true, 0.0f, true, 0.0f, 1.0f},
        {"nothing stored: the mixer's", false, 0.0f, true, -10.0f, 0.875f},
        {"neither stored nor readable: 0 dB", false, 0.0f, false, 99.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record outlives a pass of the loop, so a value stored by the case before would hide
        // the mixer's own volume in the third case.
        Stored() = {};
        mixer = std::make_shared<platform::AudioMixer>("Mixer");
        if (c.exposed) mixer->ExposeParameter("MusicVolume", -10.0f);
        // The value must be in the profile before the frame below, since that frame is when the
        // slider reads it.
        if (c.stored) Stored().Set(key, c.storedDecibels);
        auto slider = MakeSlider();
        StepFrames(1);
        ASSERT_TRUE(slider->IsInitialized());
        EXPECT_FLOAT_EQ(Mixer(), c.mixer);
        EXPECT_FLOAT_EQ(slider->slider->value(), c.slider);
        EXPECT_EQ(slider->slider->changeCount(), 0) << "put there without a change notice";
    }
    // Moving the slider writes the mixer and the profile at once.
    mixer->ExposeParameter("MusicVolume", 0.0f);
    auto slider = MakeSlider();
    StepFrames(1);
    slider->slider->Drag(0.5f);
    // Half way along the slider is -80 + 80 * 0.5 = -40 dB.
    EXPECT_FLOAT_EQ(Mixer(), -40.0f);
    ASSERT_NE(Stored().Find(key), nullptr);
    EXPECT_FLOAT_EQ(*Stored().Find(key), -40.0f);
}

TEST_F(SettingsScreensTest, ASliderWritesIntoTheProfileAsItIsAfterAReload) {
    auto slider = MakeSlider();
    StepFrames(1);
    // A reload replaces the player record with a new object.
    const auto before = manager->profile->playerModel;
    // The slider is already initialized here, so a record remembered from its start would now be
    // the stale one. The write has to go through the profile at the time of the drag.
    manager->profile->playerModel = std::make_shared<game::PlayerProfileModel>();
    slider->slider->Drag(0.25f);
    const std::int32_t key = game::AutoHashID::Hash("MusicVolume");
    ASSERT_NE(Stored().Find(key), nullptr) << "the record the next save writes";
    EXPECT_FLOAT_EQ(*Stored().Find(key), -60.0f);
    // The old record is kept alive by the local pointer, which lets the test see that the -60 dB
    // did not land there.
    EXPECT_EQ(before->customFloatParameters.Find(key), nullptr);
}

// Saves counted, and the window machine over five windows.
class MenuWindowsFixture : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (auto* window : {&main, &garage, &shop, &settings, &quests})
            *window = GameObject::Create("Window");
        // The view must exist before the machine is built, because the constructor takes the view
        // itself and not its window object.
        questLog = quests->AddComponent<QuestLogView>();
        machine = std::make_shared<MainMenuTapToPlayStateController>(main, garage, shop, settings, questLog);
        // The window is read inside the save notification, so windowAtSave shows whether the save
        // came before or after the change of window.
        saves = data->SaveCommand().Subscribe([this] {
            ++saveCount;
            windowAtSave = machine->ActiveState().Value();
        });
    }
    void TearDown() override {
        // The subscription captures this fixture, so it is ended before the fixture goes away.
        saves->Dispose();
        EngineFixture::TearDown();
    }

    Ref<GameObject> main, garage, shop, settings, quests;
    Ref<QuestLogView> questLog;
    std::shared_ptr<MainMenuTapToPlayStateController> machine;
    std::shared_ptr<fakes::NoSaves> data = std::make_shared<fakes::NoSaves>();
    platform::rx::DisposablePtr saves;
    int saveCount = 0;
    MainMenuState windowAtSave = MainMenuState::None;
};

// The pass from Garage matters most: a controller that simply went to the main window would pass
// the second round but not the first.
TEST_F(MenuWindowsFixture, ClosingTheSettingsSavesFirstThenReturnsToTheWindowBefore) {
    auto model = std::make_shared<SettingsUiModel>();
    SettingsUiController controller(model, data, machine);
    for (const MainMenuState from : {MainMenuState::Garage, MainMenuState::Main}) {
        machine->ActivateState(from);
        machine->ActivateState(MainMenuState::Settings);
        const int before = saveCount;
        model->Close().Execute();
        EXPECT_EQ(saveCount, before + 1);
        EXPECT_EQ(windowAtSave, MainMenuState::Settings) << "saved before the window changes";
        EXPECT_EQ(machine->ActiveState().Value(), from);
    }
    controller.Dispose();
    model->Close().Execute();
    // Two passes of the loop gave two saves, so a count of 2 means the Close after Dispose reached
    // nothing.
    EXPECT_EQ(saveCount, 2) << "nothing after the controller's end";
}

// Unlike the settings, this window does not return to where it was opened: from Garage or Shop it
// still ends in Main.
TEST_F(MenuWindowsFixture, TheMenusQuestLogClosesToTheMainWindowWhereverItWasOpenedFrom) {
    auto close = Child("Close", quests)->AddComponent<platform::Button>();
    questLog->closeButton = close;
    questLog->Initialize(std::make_shared<MainMenuQuestLogViewModel>(machine));
    for (const MainMenuState from : {MainMenuState::Garage, MainMenuState::Shop, MainMenuState::Main}) {
        machine->ActivateState(from);
        machine->ActivateState(MainMenuState::QuestLog);
        close->Click();
        EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::Main);
    }
}

TEST_F(MenuWindowsFixture, AQuestLogWithoutAModelIgnoresItsCloseButton) {
    auto close = Child("Close", quests)->AddComponent<platform::Button>();
    questLog->closeButton = close;
    machine->ActivateState(MainMenuState::QuestLog);
    // The button itself accepts the press, so what is tested is a view without a model and not a
    // disabled button.
    EXPECT_TRUE(close->Click());
    StepFrames(1);
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::QuestLog);
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
}

// The first Close has no handlers and adds nothing. The second runs both in the order they were
// added, giving 1, 2. After the first is removed by its returned handle, the third adds another 2.
TEST(LevelProgressQuestLogViewModel, CloseRunsTheHandlersStillAdded) {
    LevelProgressQuestLogViewModel model;
    std::vector<int> ran;
    model.Close();
    const auto first = model.AddOnClose([&] { ran.push_back(1); });
    model.AddOnClose([&] { ran.push_back(2); });
    model.Close();
    model.RemoveOnClose(first);
    model.Close();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 2}));
}

TEST_F(SettingsScreensTest, SaveUserDataSavesThroughTheGameAndWithoutOneOnlyLogs) {
    auto saver = GameObject::Create("Save")->AddComponent<SaveUserData>();
    saver->Save();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "SaveUserData: no game to save"));
    const auto data = std::make_shared<fakes::NoSaves>();
    // The same saver works once the manager has data, so the lookup happens on each Save and not
    // when the component is created.
    manager->data = data;
    int saves = 0;
    auto counted = data->SaveCommand().Subscribe([&] { ++saves; });
    saver->Save();
    EXPECT_EQ(saves, 1);
    // The handler refers to the local counter, so it is released before that variable goes out of
    // scope.
    counted->Dispose();
}

TEST_F(SettingsScreensTest, TheLevelEndQuestLogHandsTheScreenBackOnceAndHides) {
    // Win answers the same event by moving on to Again. An event sent twice would therefore end in
    // Again and be noticed, where a final Win state would swallow it.
    platform::fsm::MachineTemplate::Register("Test/LevelEnd", R"({"name": "End", "startState": "Log", "states": [
        {"name": "Log", "transitions": [{"event": "OpenWinMenu", "to": "Win"}]},
        {"name": "Win", "transitions": [{"event": "OpenWinMenu", "to": "Again"}]},
        {"name": "Again"}]})");
    auto root = GameObject::Create("LevelEnd");
    auto machine = root->AddComponent<platform::fsm::StateMachine>();
    machine->SetTemplate(platform::fsm::MachineTemplate::Load("Test/LevelEnd"));
    auto logObject = Child("QuestLog", root);
    // The log starts hidden so that its being visible after the frames below can be put down to
    // the controller.
    logObject->SetActive(false);
    auto view = logObject->AddComponent<QuestLogView>();
    view->closeButton = Child("Close", logObject)->AddComponent<platform::Button>();
    auto controller = root->AddComponent<QuestLogScreenController>();
    controller->questLogView = view;
    controller->screenMachine = machine;
    controller->topPanel = Child("TopPanel", root)->AddComponent<TopPanelUiView>();
    StepFrames(2);
    EXPECT_TRUE(logObject->activeSelf()) << "shown when the controller starts";
    EXPECT_EQ(machine->ActiveStateName(), "Log");
    EXPECT_TRUE(view->closeButton->Click());
    EXPECT_EQ(machine->ActiveStateName(), "Win");
    EXPECT_FALSE(logObject->activeSelf());
    EXPECT_FALSE(view->closeButton->Click()) << "a hidden log takes no second press";
    EXPECT_EQ(machine->ActiveStateName(), "Win");
}

} // namespace
} // namespace rr::ui
