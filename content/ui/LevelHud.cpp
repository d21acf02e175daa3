/*
 * Registers the display's particle template and state machine, and builds the display from its
 * scene file into a level scene. The restart button is wired in code after the build, because its
 * listener needs the objects the build has just created.
 */
#include "content/ui/LevelHud.h"

#include "content/AuthoredContentCheck.h"
#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/fsm/MachineTemplate.h"
#include "platform/ui/Button.h"
// The component types the display names register with their headers.
#include "ui/level/LevelProgressInfoUiView.h"
#include "ui/level/LoadingScreenUiView.h"
#include "ui/level/MenuGameCounters.h"
#include "ui/level/MenuGameNextPeopleCounter.h"
#include "ui/level/MenuGameRestart.h"
#include "ui/level/ParticleAnimationForCounter.h"
#include "ui/level/ProgressUiView.h"
#include "ui/level/TutorialControl.h"

#include <vector>

namespace rr::content {

void LevelHud::Register() {
    // The work sits in a static's initialiser, so it runs on the first call and later calls do
    // nothing.
    static const bool registered = [] {
        AuthoredContentCheck::Declare("ui/counter_particles.json", AuthoredContentCheck::Kind::Template);
        AuthoredContentCheck::Declare(kFile, AuthoredContentCheck::Kind::Scene);
        const std::string text = GameContent::ReadText("ui/counter_particles.json");
        if (text.empty()) platform::Log::Error("Content: cannot read ui/counter_particles.json");
        platform::Resources::RegisterTemplateJson(kParticlesTemplate, text);
        const std::string machine = GameContent::ReadText(kMachineFile);
        if (machine.empty()) platform::Log::Error(std::string("Content: cannot read ") + kMachineFile);
        platform::fsm::MachineTemplate::Register(kMachine, machine);
        return true;
    }();
    (void)registered;
}

void LevelHud::Build(platform::Scene scene) {
    // The text is read once and kept for later levels. An empty result is kept as well, so each
    // later call logs and returns without reading again.
    static const std::string text = GameContent::ReadText(kFile);
    if (text.empty()) {
        platform::Log::Error(std::string("Content: cannot read ") + kFile);
        return;
    }
    platform::TemplateLoader::BuildScene(text, scene, kFile);
    std::vector<platform::Ref<platform::GameObject>> roots;
    scene.GetRootGameObjects(roots);
    // The scene may hold other roots, so the display is picked out by name. A missing "Restart"
    // child leaves both refs below null, and no listener is added.
    for (const auto& root : roots) {
        if (root->name() != "LevelHud") continue;
        // The button's tap restarts the level.
        auto restart = root->transform().Find("Restart");
        auto button = restart ? restart->gameObject().GetComponent<platform::Button>() : platform::Ref<platform::Button>();
        auto control = restart ? restart->gameObject().GetComponent<ui::MenuGameRestart>() : platform::Ref<ui::MenuGameRestart>();
        if (button && control)
            button->onClick.AddListener([control] {
                // The ref is looked up at each tap, and a null result makes the tap do nothing.
                if (auto* c = control.get()) c->Restart();
            });
    }
}

} // namespace rr::content
