#pragma once

#include "platform/core/GameObject.h"

#include <type_traits>

namespace rr::platform {

// Delivery of the event hooks that other engine modules raise (physics contacts, visibility,
// root motion). Each call goes to every live, enabled component of the object, in component order,
// through the exception guard. Components added or destroyed by a callback are safe: the walk takes
// the component count at the start and skips torn-down components.
class HookDispatch {
public:
    static void TriggerEnter(GameObject& target, Collider& other);
    static void TriggerStay(GameObject& target, Collider& other);
    static void TriggerExit(GameObject& target, Collider& other);
    static void CollisionEnter(GameObject& target, const Collision& collision);
    static void CollisionStay(GameObject& target, const Collision& collision);
    static void CollisionExit(GameObject& target, const Collision& collision);
    static void BecameVisible(GameObject& target);
    static void BecameInvisible(GameObject& target);
    static void AnimatorMove(GameObject& target);

    // The same walk for a module's own calls: `f(T&)` for every live, enabled T on the object.
    template <class T, class F>
    static void ForEach(GameObject& target, F&& f) {
        EachComponent(
            target,
            [](Component& c, void* context) {
                if (auto* t = dynamic_cast<T*>(&c)) (*static_cast<std::remove_reference_t<F>*>(context))(*t);
            },
            const_cast<void*>(static_cast<const void*>(&f)));
    }

    // Live (awake, not torn down), enabled and active in hierarchy.
    static bool Receives(const Component& c);

private:
    static void EachComponent(GameObject& target, void (*fn)(Component&, void*), void* context);
};

} // namespace rr::platform
