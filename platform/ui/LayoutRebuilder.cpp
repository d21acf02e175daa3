/*
 * Walks a tree of layout groups four times, alternating between measuring and placing. Sizes
 * travel from the leaves up and rectangles from the root down, and all horizontal work ends before
 * vertical measuring begins, so heights can depend on final widths.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace rr::platform {

namespace {

template <class F>
void PostOrder(Transform& t, F&& f) {
    // An inactive object cuts off its whole branch.
    if (!t.gameObject().activeInHierarchy()) return;
    for (std::size_t i = 0; i < t.childCount(); ++i)
        PostOrder(t.ChildAt(i), f);
    f(t.gameObject());
}

template <class F>
void PreOrder(Transform& t, F&& f) {
    if (!t.gameObject().activeInHierarchy()) return;
    f(t.gameObject());
    // Placement may change sizes below, never the tree.
    for (std::size_t i = 0; i < t.childCount(); ++i)
        PreOrder(t.ChildAt(i), f);
}

Ref<LayoutGroup> EnabledGroup(GameObject& go) {
    auto g = go.GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : Ref<LayoutGroup>();
}

void SetPass(Transform& root, int axis) {
    PreOrder(root, [axis](GameObject& go) {
        // The fitter goes first because a group places its children inside its own rectangle,
        // which must have its final size on this axis by then.
        if (auto fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
            axis == 0 ? fitter->SetLayoutHorizontal() : fitter->SetLayoutVertical();
        if (auto g = EnabledGroup(go)) axis == 0 ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    });
}

} // namespace

// The root takes part too, but nothing above it is measured or moved.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Transform& t = root.transform();
    PostOrder(t, [](GameObject& go) {
        if (auto g = EnabledGroup(go)) g->CalculateLayoutInputHorizontal();
    });
    SetPass(t, 0);
    PostOrder(t, [](GameObject& go) {
        if (auto g = EnabledGroup(go)) g->CalculateLayoutInputVertical();
    });
    SetPass(t, 1);
}

} // namespace rr::platform
