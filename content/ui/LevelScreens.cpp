/*
 * Registers what the two end screens need, then builds them from one scene file into each level
 * scene handed in. Registration happens once, and the scene text is read once and reused by later
 * builds.
 */
#include "content/ui/LevelScreens.h"

#include "content/AuthoredContentCheck.h"
#include "content/GameContent.h"
#include "gameplay/level/GameplayStateEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/fsm/MachineTemplate.h"
// The component types the screens name register with their headers.
#include "ui/effects/ButtonScaleAnimator.h"
#include "ui/level/CanvasObjectParticle.h"
#include "ui/level/LevelCompleteUiView.h"
#include "ui/level/LevelFailedUiView.h"
#include "ui/toppanel/TopPanelUiView.h"

#include <string>

namespace rr::content {
void LevelScreens::Register() {
    static const bool registered = [] {
        using Kind = AuthoredContentCheck::Kind;
        AuthoredContentCheck::Declare("ui/reward_icon.json", Kind::Template);
        AuthoredContentCheck::Declare("ui/reward_particle.json", Kind::Template);
        AuthoredContentCheck::Declare("ui/level_screens_machine.json", Kind::Machine);
        AuthoredContentCheck::Declare(kFile, Kind::Scene);
        // This comes ahead of the machine's registration below, so the machine action is already
        // registered when the machine's text is handed over.
        gameplay::GameplayStateEvent::Register();
        platform::Resources::RegisterTemplateJson(kIconTemplate, GameContent::ReadTextOrLog("ui/reward_icon.json"));
        platform::Resources::RegisterTemplateJson(kParticleTemplate, GameContent::ReadTextOrLog("ui/reward_particle.json"));
        platform::fsm::MachineTemplate::Register(kMachine, GameContent::ReadTextOrLog("ui/level_screens_machine.json"));
        return true;
    }();
    (void)registered;
}

void LevelScreens::Build(platform::Scene scene) {
    // An empty text is kept too, so a file that could not be read is not tried again. The reader
    // has already logged it, which is why the return below is silent.
    static const std::string text = GameContent::ReadTextOrLog(kFile);
    if (text.empty()) return;
    platform::TemplateLoader::BuildScene(text, scene, kFile);
}

} // namespace rr::content
