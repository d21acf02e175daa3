/*
 * Registers the main machine and the main and menu scenes, and declares the globals that machines
 * share. Scene texts are read during Register and held by their builders, which run when a scene
 * is built. The main scene's builder first calls DeclareGlobals, which takes its data from the
 * document cached by Globals.
 */
#include "content/GameScenes.h"

#include "content/GameContent.h"
#include "content/MenuContent.h"
#include "content/world/WorldContent.h"
// Included so the type registers: only the authored scenes name it.
#include "game/state/GameStateTrigger.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLoader.h"
#include "platform/fsm/FsmEvents.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/fsm/MachineTemplate.h"

#include <nlohmann/json.hpp>
#include <string>

namespace rr::content {

namespace {

constexpr const char* kGlobalsFile = "fsm/globals.json";

// Parses the file on the first call and keeps the result, so its shape and unknown members are
// reported once and later edits to the file are not seen in the same run. A file that is not an
// object is replaced by an empty one, and DeclareGlobals then declares nothing.
const nlohmann::ordered_json& Globals() {
    static const nlohmann::ordered_json globals = [] {
        auto json = GameContent::ReadJson(kGlobalsFile);
        if (!json.is_object()) {
            platform::AuthoringReport::Problem(std::string("Content: ") + kGlobalsFile +
                                               " is not an object of variables and events");
            return nlohmann::ordered_json::object();
        }
        for (const auto& [key, value] : json.items()) {
            (void)value;
            if (key != "variables" && key != "events")
                platform::AuthoringReport::Problem(std::string("Content: ") + kGlobalsFile +
                                                   ": unknown member \"" + key + "\" ignored");
        }
        return json;
    }();
    return globals;
}

// The builder keeps the file pointer, not a copy, so pass a string literal or something else that
// lives as long as the registration. The text itself is copied. If given, more runs after the
// authored objects are built and receives the same scene.
void RegisterSceneFile(const char* name, const char* file, bool declaresGlobals,
                       void (*more)(platform::Scene) = nullptr) {
    const std::string text = GameContent::ReadText(file);
    if (text.empty()) platform::Log::Error(std::string("Content: cannot read ") + file);
    platform::SceneManager::RegisterScene(name, [text, file, declaresGlobals, more](platform::Scene scene) {
        // Before the scene's machines are built, so they find the globals they name.
        if (declaresGlobals) GameScenes::DeclareGlobals();
        platform::TemplateLoader::BuildScene(text, scene, file);
        if (more) more(scene);
    });
}

} // namespace

void GameScenes::DeclareGlobals() {
    const auto& globals = Globals();
    // Asks with contains() first, because operator[] on a const JSON object is undefined for an
    // absent key.
    if (globals.contains("variables"))
        platform::fsm::GlobalVariables::DeclareFromJson(globals["variables"], kGlobalsFile);
    if (globals.contains("events") && globals["events"].is_array()) {
        for (const auto& event : globals["events"]) {
            // Runs each time the globals are declared, so an event such as 5 is reported again on
            // each call, as "event 5 is not a name".
            if (event.is_string())
                platform::fsm::FsmEvents::Intern(event.get<std::string>());
            else
                platform::AuthoringReport::Problem(std::string("Content: ") + kGlobalsFile + ": event " +
                                                   event.dump() + " is not a name");
        }
    }
}

void GameScenes::Register() {
    static const bool registered = [] {
        const std::string machine = GameContent::ReadText("fsm/main.json");
        if (machine.empty()) platform::Log::Error("Content: cannot read fsm/main.json");
        platform::fsm::MachineTemplate::Register(kMainMachine, machine, "fsm/main.json");
        // Stays ahead of the menu scenes and of the menu and world registrations, so that nothing
        // registered here can take the first build index.
        RegisterSceneFile(kMainScene, "scenes/main.json", true);
        MenuContent::Register();
        WorldContent::Register();
        // The world is added by the callback when the menu scene is built, not here.
        RegisterSceneFile(kMenuScene, "scenes/menu.json", false, &WorldContent::BuildMenuWorld);
        RegisterSceneFile(kMenuClassicScene, "scenes/menu_classic.json", false);
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
