/*
 * Searches the scenes for developer overlays and copies the text of their labels into a JSON
 * object. DescribeOverlays gathers the root objects of the scenes once, then passes them to
 * Collect for each overlay type, with a small function that picks the label.
 */
#include "app/OverlayReport.h"

#include "devtools/overlays/FPS.h"
#include "devtools/overlays/TimeCounter.h"
#include "devtools/overlays/ZombiesCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

#include <string>
#include <vector>

namespace rr::app {
namespace {

// All overlays of type T share one key, so when several are found the last one visited supplies
// the text.
template <class T, class Label>
void Collect(const std::vector<platform::Ref<platform::GameObject>>& roots, const char* key, Label label,
             nlohmann::ordered_json& overlays) {
    std::vector<platform::Ref<T>> found;
    for (const auto& root : roots) {
        found.clear();
        root->GetComponentsInChildren(found, true);
        for (const auto& overlay : found) {
            const auto text = label(*overlay);
            // An overlay without a label still gets its key, with an empty text, which shows that
            // the overlay exists.
            overlays[key] = text ? text->text() : std::string();
        }
    }
}

} // namespace

void DescribeOverlays(nlohmann::ordered_json& line) {
    std::vector<platform::Ref<platform::GameObject>> roots;
    for (int i = 0; i < platform::SceneManager::sceneCount(); ++i) {
        std::vector<platform::Ref<platform::GameObject>> sceneRoots;
        platform::SceneManager::GetSceneAt(i).GetRootGameObjects(sceneRoots);
        roots.insert(roots.end(), sceneRoots.begin(), sceneRoots.end());
    }
    auto overlays = nlohmann::ordered_json::object();
    Collect<devtools::TimeCounter>(roots, "time", [](const devtools::TimeCounter& c) { return c.counter; }, overlays);
    Collect<devtools::FPS>(roots, "fps", [](const devtools::FPS& c) { return c._text; }, overlays);
    Collect<devtools::ZombiesCounter>(roots, "zombies", [](const devtools::ZombiesCounter& c) { return c.counter; },
                                      overlays);
    // An empty object means that no overlay was found, and the line then stays as it was.
    if (!overlays.empty()) line["overlays"] = std::move(overlays);
}

} // namespace rr::app
