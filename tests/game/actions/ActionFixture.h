#pragma once

#include "content/GameContent.h"
#include "game/actions/GameActions.h"
#include "game/root/GameBootController.h"
#include "game/root/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/fsm/MachineTemplate.h"
#include "platform/fsm/StateMachine.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <string>

namespace rr::game::test {

// A machine built from `json` through the machine loader on `object` (a new object "Actor" when
// empty), not started yet.
inline platform::Ref<platform::fsm::StateMachine>
LoadMachine(const std::string& json, platform::Ref<platform::GameObject> object = {}) {
    static std::atomic<int> counter{0};
    const std::string path = "Test/Actions/Machine" + std::to_string(counter++);
    platform::fsm::MachineTemplate::Register(path, json);
    if (!object) object = platform::GameObject::Create("Actor");
    auto machine = object->AddComponent<platform::fsm::StateMachine>();
    machine->SetTemplate(platform::fsm::MachineTemplate::Load(path));
    return machine;
}

// The game's actions registered; machines built from authored JSON through the machine loader.
class ActionFixture : public rr::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameActions();
    }

    platform::Ref<platform::fsm::StateMachine> Load(const std::string& json,
                                                    platform::Ref<platform::GameObject> object = {}) {
        return LoadMachine(json, std::move(object));
    }

    // A loaded machine, started by one frame.
    platform::Ref<platform::fsm::StateMachine> Run(const std::string& json,
                                                   platform::Ref<platform::GameObject> object = {}) {
        auto machine = Load(json, object);
        StepFrames(1);
        return machine;
    }
};

// The composition root booted over a fresh preferences store, with the authored content.
class BootedActionFixture : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        platform::DataFolder::SetPath(folder.path());
        platform::PreferencesStore::ResetDefault();
        content::GameContent::Register();
        GameBootController::GameBoot();
        ASSERT_TRUE(GameManager::Instance());
    }
    void TearDown() override {
        ActionFixture::TearDown();
        platform::PreferencesStore::ResetDefault();
    }
    static IGameManager& Manager() { return *GameManager::Instance(); }

    rr::test::TempFolder folder{"rr-game-actions"};
};

} // namespace rr::game::test
