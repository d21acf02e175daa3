#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <string>

namespace rr::platform {
class GameObject;
}

namespace rr::platform::fsm {

// What an object or scene-object variable holds: a handle to a component or object, which reads as
// none once that is destroyed.
struct FsmObjectRef {
    Ref<Object> ref;

    FsmObjectRef() = default;
    FsmObjectRef(Ref<Object> r) : ref(r) {}
    template <class T>
    FsmObjectRef(const Ref<T>& r) : ref(Ref<Object>(r)) {}

    bool IsNone() const { return !ref; }
    std::string Name() const {
        auto* o = ref.get();
        return o ? o->name() : std::string();
    }
    template <class T>
    Ref<T> As() const {
        return ref.template As<T>();
    }
    bool operator==(const FsmObjectRef& other) const { return ref == other.ref; }
};

} // namespace rr::platform::fsm
