// The engine core declares this helper but does not define it yet; a weak stand-in lets programs
// that use joints link (they hold a Ref<Rigidbody> field). The core's own definition wins once it
// exists, and this file goes then.
#include "platform/core/GameObject.h"

namespace rr::platform::detail {

[[gnu::weak]] Object* FindComponentOn(GameObject& object, bool (*accepts)(const Object*)) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.componentAt(i);
        if (c.alive() && accepts(&c)) return &c;
    }
    return nullptr;
}

} // namespace rr::platform::detail
