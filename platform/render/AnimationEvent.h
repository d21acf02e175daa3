#pragma once

#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rr::platform {

class Component;
class GameObject;

// A call that an animation makes at a point of its clip: the method named `functionName` of the
// components of the animated object, with optional arguments.
struct AnimationEvent {
    std::string functionName;
    // Seconds into the clip.
    float time = 0.0f;
    std::string stringParameter;
    float floatParameter = 0.0f;
    std::int32_t intParameter = 0;

    void DeclareFields(FieldVisitor& f) {
        f("functionName", functionName);
        f("time", time);
        f("stringParameter", stringParameter);
        f("floatParameter", floatParameter);
        f("intParameter", intParameter);
    }
};

// The methods that animation events may call, registered by name per component type (a method
// registered on a base class serves its derived types too):
//     static const bool reg = AnimationEvents::Register<HugeZombie>("AttackEnd", &HugeZombie::AttackEnd);
// Sending goes to every live, enabled component of the object that has the method, through the
// exception guard. An event nobody receives is logged as a warning.
class AnimationEvents {
public:
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;

    static void Register(std::string_view method, Invoker invoker);

    template <class T>
    static bool Register(std::string_view method, void (T::*fn)()) {
        Register(method, [fn](Component& c, const AnimationEvent&) {
            auto* t = dynamic_cast<T*>(&c);
            if (t) (t->*fn)();
            return t != nullptr;
        });
        return true;
    }
    template <class T>
    static bool Register(std::string_view method, void (T::*fn)(const std::string&)) {
        Register(method, [fn](Component& c, const AnimationEvent& e) {
            auto* t = dynamic_cast<T*>(&c);
            if (t) (t->*fn)(e.stringParameter);
            return t != nullptr;
        });
        return true;
    }
    template <class T>
    static bool Register(std::string_view method, void (T::*fn)(const AnimationEvent&)) {
        Register(method, [fn](Component& c, const AnimationEvent& e) {
            auto* t = dynamic_cast<T*>(&c);
            if (t) (t->*fn)(e);
            return t != nullptr;
        });
        return true;
    }

    // Calls the event's method on the components of `target`; returns how many received it.
    static int Send(GameObject& target, const AnimationEvent& event);
    // The same on `target`, then on each of its ancestors, until one object has a receiver.
    static int SendUpwards(GameObject& target, const AnimationEvent& event);

    // Records: events sent, and events that found no receiver.
    static std::int64_t sentCount();
    static std::int64_t unreceivedCount();
};

} // namespace rr::platform
