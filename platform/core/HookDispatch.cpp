/*
 * Delivers physics, visibility and animator hooks to the components of one object. Each named
 * function wraps its hook call in a lambda and passes it on through a shared helper, and
 * EachComponent is the type-erased loop, taking a function pointer plus context. That loop runs
 * between EnterDispatch and LeaveDispatch on the World, and the two calls must stay paired.
 */
#include "platform/core/HookDispatch.h"

#include "platform/core/ExceptionGuard.h"
#include "platform/core/World.h"

namespace rr::platform {

bool HookDispatch::Receives(const Component& c) {
    return c.live_ && !c.destroyed_ && c.awoken_;
}

void HookDispatch::EachComponent(GameObject& target, void (*fn)(Component&, void*), void* context) {
    World& w = World::Get();
    w.EnterDispatch();
    // The count is fixed up front, so components added by a hook wait for the next dispatch: with
    // 3 at the start, a fourth is not visited. The second bound covers a list that shrinks
    // meanwhile.
    const std::size_t n = target.componentCount();
    for (std::size_t i = 0; i < n && i < target.componentCount(); ++i) {
        Component& c = target.componentAt(i);
        // Tested right before each call, so a component destroyed by an earlier hook in this loop
        // is skipped.
        if (Receives(c)) Guarded(c, [&] { fn(c, context); });
    }
    w.LeaveDispatch();
}

namespace {
template <class F>
void Each(GameObject& target, F&& f) {
    HookDispatch::ForEach<Component>(target, f);
}
} // namespace

void HookDispatch::TriggerEnter(GameObject& t, Collider& o) {
    Each(t, [&](Component& c) { c.OnTriggerEnter(o); });
}
void HookDispatch::TriggerStay(GameObject& t, Collider& o) {
    Each(t, [&](Component& c) { c.OnTriggerStay(o); });
}
void HookDispatch::TriggerExit(GameObject& t, Collider& o) {
    Each(t, [&](Component& c) { c.OnTriggerExit(o); });
}
void HookDispatch::CollisionEnter(GameObject& t, const Collision& o) {
    Each(t, [&](Component& c) { c.OnCollisionEnter(o); });
}
void HookDispatch::CollisionStay(GameObject& t, const Collision& o) {
    Each(t, [&](Component& c) { c.OnCollisionStay(o); });
}
void HookDispatch::CollisionExit(GameObject& t, const Collision& o) {
    Each(t, [&](Component& c) { c.OnCollisionExit(o); });
}
void HookDispatch::BecameVisible(GameObject& t) {
    Each(t, [&](Component& c) { c.OnBecameVisible(); });
}
void HookDispatch::BecameInvisible(GameObject& t) {
    Each(t, [&](Component& c) { c.OnBecameInvisible(); });
}
void HookDispatch::AnimatorMove(GameObject& t) {
    Each(t, [&](Component& c) { c.OnAnimatorMove(); });
}

} // namespace rr::platform
