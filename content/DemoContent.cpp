/*
 * Registers the developer tools' scenes and the templates they spawn. The two are read at
 * different times: a scene's text is read once during Register and kept inside its builder, while
 * a template's file is read when its factory runs. The kScenes table drives both Register and
 * SceneNames, so a scene added there is registered and listed together.
 */
#include "content/DemoContent.h"

#include "content/GameContent.h"
// Included so the types register: only the demo scenes name them.
#include "devtools/demos/AppMetricaAnalyticsSample.h"
#include "devtools/demos/CarouselDemo.h"
#include "devtools/demos/DemoControllerView.h"
#include "devtools/demos/DemoSpawner.h"
#include "devtools/demos/ExampleCurveParticleSystemEmit.h"
#include "devtools/demos/MeshFaceOptimization.h"
#include "devtools/overlays/DebugModeBehaviour.h"
#include "devtools/overlays/FPS.h"
#include "devtools/overlays/TestComponents.h"
#include "devtools/overlays/TimeCounter.h"
#include "devtools/overlays/VertexAnimationGroup.h"
#include "devtools/overlays/ZombieAnimatorTest.h"
#include "devtools/overlays/ZombiesCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLoader.h"

#include <string>
#include <utility>

namespace rr::content {
namespace {

struct SceneFile {
    std::string_view name;
    const char* file;
};

// Scenes are registered in this order, and GameContent registers them after the game's own, so a
// new entry does not shift the indexes of the game's scenes.
constexpr SceneFile kScenes[] = {
    {"Demo_Ads", "scenes/demo_ads.json"},
    {"Demo_Carousel", "scenes/demo_carousel.json"},
    {"Demo_Spawner", "scenes/demo_spawner.json"},
    {"Demo_Analytics", "scenes/demo_analytics.json"},
    {"Demo_CurveParticles", "scenes/demo_curve_particles.json"},
    {"Test_Overlays", "scenes/test_overlays.json"},
    {"Test_ZombieAnimator", "scenes/test_zombie_animator.json"},
};

// The strings are taken by value and copied into the factory, which outlives this call. An
// unreadable or empty file is logged and gives an empty reference.
void RegisterTemplate(std::string path, std::string file) {
    platform::Resources::RegisterTemplate(path, [path, file]() -> platform::Ref<platform::GameObject> {
        const std::string text = GameContent::ReadText(file);
        if (text.empty()) {
            platform::Log::Error("Content: cannot read " + file + " for \"" + path + "\"");
            return {};
        }
        return platform::TemplateLoader::LoadTemplate(text, file);
    });
}

} // namespace

// The list is built on the first call and then shared. Its views point at the string literals in
// kScenes, so they stay valid for the whole run.
const std::vector<std::string_view>& DemoContent::SceneNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& scene : kScenes)
            out.push_back(scene.name);
        return out;
    }();
    return names;
}

void DemoContent::Register() {
    static const bool registered = [] {
        RegisterTemplate("Demos/Card", "templates/demo_card.json");
        RegisterTemplate("Demos/Block", "templates/demo_block.json");
        RegisterTemplate("Demos/Sprite", "templates/demo_sprite.json");
        for (const auto& scene : kScenes) {
            const std::string text = GameContent::ReadText(scene.file);
            // The scene is registered even when its text is empty, so the scenes after it keep
            // their places in the order.
            if (text.empty()) platform::Log::Error(std::string("Content: cannot read ") + scene.file);
            platform::SceneManager::RegisterScene(std::string(scene.name), [text, file = scene.file](platform::Scene s) {
                platform::TemplateLoader::BuildScene(text, s, file);
            });
        }
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
