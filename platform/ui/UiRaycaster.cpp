/*
 * Finds the graphic under a screen point by visiting graphics in stacking order and keeping the
 * last match. Raycast gathers the root canvases, sorts them and runs Walk on each; Walk tests
 * graphics with Contains and GroupsBlockRaycasts. The search does not stop at a first match,
 * because a later one lies on top of it.
 */
#include "platform/ui/UiRaycaster.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <vector>

namespace rr::platform {

namespace {

// Tests the upright box around the four world corners, edges included. A 100 by 100 square turned
// by 45 degrees is therefore tested as a box about 141 wide and high.
bool Contains(const RectTransform& rect, const Vector2& point) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
}

// Climbs from the object itself towards the root. The first enabled group that does not block
// answers false, one that ignores its parents ends the climb, and no group at all means true.
bool GroupsBlockRaycasts(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parentPtr()) {
        auto group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->blocksRaycasts) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

// Depth first in drawing order, so the last hit is the topmost one.
void Walk(const Transform& node, const Vector2& point, Ref<Graphic>& hit) {
    const GameObject& object = node.gameObject();
    // Ends the whole branch, so the children are not tested either.
    if (!object.activeInHierarchy()) return;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.componentAt(i);
        auto* graphic = dynamic_cast<Graphic*>(&c);
        if (!graphic || !graphic->alive() || !graphic->enabled() || !graphic->raycastTarget) continue;
        auto rect = graphic->rectTransform();
        if (rect && Contains(*rect, point) && GroupsBlockRaycasts(object)) hit = Ref<Graphic>(graphic);
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        if (auto child = node.GetChild(i)) Walk(*child, point, hit);
    }
}

void CollectCanvases(Scene scene, std::vector<Ref<Canvas>>& out) {
    std::vector<Ref<GameObject>> roots;
    std::vector<Ref<Canvas>> found;
    scene.GetRootGameObjects(roots);
    for (const auto& root : roots) {
        if (!root) continue;
        root->GetComponentsInChildren(found);
        for (const auto& canvas : found) {
            // Only root canvases: a nested one is walked with its parent's tree.
            const Transform* parent = canvas->transform().parentPtr();
            // The search starts at the parent so that the canvas does not find itself.
            if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;
            if (canvas->enabled() && canvas->renderMode != RenderMode::WorldSpace) out.push_back(canvas);
        }
    }
}

} // namespace

Ref<Graphic> UiRaycaster::Raycast(const Vector2& screenPosition) {
    std::vector<Ref<Canvas>> canvases;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        CollectCanvases(SceneManager::GetSceneAt(i), canvases);
    CollectCanvases(SceneManager::DontDestroyOnLoadScene(), canvases);
    // The stable sort keeps equal orders as collected, which puts the DontDestroyOnLoad canvases
    // last and so on top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->sortingOrder < b->sortingOrder; });
    Ref<Graphic> top;
    for (const auto& canvas : canvases) {
        Ref<Graphic> hit;
        Walk(canvas->transform(), screenPosition, hit);
        // A canvas without a hit leaves the result from a lower one standing.
        if (hit) top = hit;
    }
    return top;
}

} // namespace rr::platform
