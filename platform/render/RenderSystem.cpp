/*
 * Registers the enabled cameras and renderers and works out once a frame which renderers some
 * camera sees. Both lists live in one shared State, and each item stores its own slot in
 * registryIndex_, so adding and removing need no search. A pass first refreshes the cameras'
 * matrices, then tests the renderers against them, and finally flips the changed ones and runs
 * their callbacks.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace rr::platform {

namespace {

// After the components' LateUpdate and other late work (camera rigs move there).
constexpr int kVisibilityOrder = 10000;

struct State {
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Renderer>> changed; // reused by every pass
    std::int64_t passes = 0;
};

State& S() {
    static State state;
    return state;
}

} // namespace

template <class T>
void RenderSystem::AddTo(std::vector<Ref<T>>& list, T& item) {
    std::int32_t& index = item.registryIndex_;
    if (index >= 0) return;
    index = static_cast<std::int32_t>(list.size());
    list.emplace_back(&item);
}

// The last entry fills the gap and has its index rewritten. Removing slot 1 of [A, B, C] leaves
// [A, C] with C at index 1; removing the last slot moves nothing.
template <class T>
void RenderSystem::RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::int32_t& index = item.registryIndex_;
    if (index < 0) return;
    auto i = static_cast<std::size_t>(index);
    // A reset empties the lists but leaves the items' indices as they were, so the slot is checked
    // before it is used.
    if (i < list.size() && list[i] == &item) {
        list[i] = list.back();
        list.pop_back();
        if (i < list.size())
            if (T* moved = list[i].get()) moved->registryIndex_ = static_cast<std::int32_t>(i);
    }
    index = -1;
}

void RenderSystem::EnsureInstalled() {
    // The static initialiser runs once, so repeated Add calls register the hooks a single time.
    static const bool installed = [] {
        Engine::AddFrameHook(FramePhase::LateUpdate, kVisibilityOrder, [] { UpdateVisibility(); });
        Engine::AddResetHook([] { S() = State{}; });
        return true;
    }();
    (void)installed;
}

void RenderSystem::Add(Renderer& r) {
    EnsureInstalled();
    AddTo(S().renderers, r);
}
void RenderSystem::Remove(Renderer& r) {
    RemoveFrom(S().renderers, r);
}
void RenderSystem::Add(Camera& c) {
    EnsureInstalled();
    AddTo(S().cameras, c);
}
void RenderSystem::Remove(Camera& c) {
    RemoveFrom(S().cameras, c);
}

const std::vector<Ref<Camera>>& RenderSystem::cameras() {
    return S().cameras;
}
const std::vector<Ref<Renderer>>& RenderSystem::renderers() {
    return S().renderers;
}
std::int64_t RenderSystem::passCount() {
    return S().passes;
}

void RenderSystem::UpdateVisibility() {
    State& s = S();
    ++s.passes;
    for (const auto& cref : s.cameras) {
        if (Camera* c = cref.get()) {
            c->lastVisibleCount_ = 0;
            ++c->passCount_;
            c->passWorldToCamera_ = c->WorldToCameraMatrix();
        }
    }
    s.changed.clear();
    for (const auto& rref : s.renderers) {
        Renderer* r = rref.get();
        if (!r) continue;
        // Layer 5 gives 32, which a culling mask of 33 (layers 0 and 5) holds.
        const std::int32_t layerBit =
            static_cast<std::int32_t>(1u << static_cast<unsigned>(r->gameObject().layer()));
        bool seen = false;
        const Matrix4x4 toWorld = r->transform().localToWorldMatrix();
        for (const auto& cref : s.cameras) {
            Camera* c = cref.get();
            if (!c || (c->cullingMask & layerBit) == 0) continue;
            // There is no early exit once seen, because each camera's visible count needs its own
            // test.
            if (c->SeesBoxFrom(r->localBounds, c->passWorldToCamera_ * toWorld)) {
                ++c->lastVisibleCount_;
                seen = true;
            }
        }
        // Recording only differences is what lets the loop below flip the flag.
        if (seen != r->isVisible_) s.changed.push_back(rref);
    }
    // Decided first, delivered after: callbacks may enable, disable or destroy renderers.
    for (const auto& rref : s.changed) {
        Renderer* r = rref.get();
        // An earlier callback in this loop may have destroyed or disabled this renderer.
        if (!r || !r->isActiveAndEnabled()) continue;
        r->isVisible_ = !r->isVisible_;
        if (r->isVisible_) {
            ++r->becameVisibleCount_;
            HookDispatch::BecameVisible(r->gameObject());
        } else {
            ++r->becameInvisibleCount_;
            HookDispatch::BecameInvisible(r->gameObject());
        }
    }
}

} // namespace rr::platform
