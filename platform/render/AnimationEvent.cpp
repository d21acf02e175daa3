/*
 * Finds the receivers of an animation event by method name and calls them on one object or up its
 * parent chain. Register appends to one shared list, and both senders go through Deliver, which
 * matches that list against an object's components. The sent and unreceived counts live beside the
 * entries, but an engine reset zeroes the counts alone.
 */
#include "platform/render/AnimationEvent.h"

#include "platform/core/Engine.h"
#include "platform/core/ExceptionGuard.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <fmt/format.h>

namespace rr::platform {

namespace {

struct Entry {
    std::string method;
    AnimationEvents::Invoker invoker;
};

struct Registry {
    std::vector<Entry> entries; // registrations survive Engine::Reset
    std::int64_t sent = 0;
    std::int64_t unreceived = 0;
};

Registry& R() {
    static Registry registry;
    // Runs on the first use of the registry, so the reset hook is added once.
    static const bool hook = [] {
        Engine::AddResetHook([] {
            registry.sent = 0;
            registry.unreceived = 0;
        });
        return true;
    }();
    (void)hook;
    return registry;
}

int Deliver(GameObject& target, const AnimationEvent& event) {
    int received = 0;
    HookDispatch::ForEach<Component>(target, [&](Component& c) {
        for (const Entry& e : R().entries) {
            if (e.method != event.functionName) continue;
            bool took = false;
            Guarded(c, [&] { took = e.invoker(c, event); });
            if (took) {
                ++received;
                // The first entry that takes the event ends the search for this component, so an
                // earlier registration wins over a later one of the same name.
                break;
            }
        }
    });
    return received;
}

} // namespace

void AnimationEvents::Register(std::string_view method, Invoker invoker) {
    R().entries.push_back(Entry{std::string(method), std::move(invoker)});
}

int AnimationEvents::Send(GameObject& target, const AnimationEvent& event) {
    ++R().sent;
    int n = Deliver(target, event);
    if (n == 0) {
        ++R().unreceived;
        Log::Warning(
            fmt::format("Animation event '{}' on {} has no receiver", event.functionName, target.name()));
    }
    return n;
}

int AnimationEvents::SendUpwards(GameObject& target, const AnimationEvent& event) {
    ++R().sent;
    for (Transform* t = &target.transform(); t; t = t->parentPtr()) {
        // The nearest object with a receiver ends the climb, and the whole climb counts as one
        // event sent.
        if (int n = Deliver(t->gameObject(), event)) return n;
    }
    ++R().unreceived;
    Log::Warning(
        fmt::format("Animation event '{}' on {} has no receiver", event.functionName, target.name()));
    return 0;
}

std::int64_t AnimationEvents::sentCount() {
    return R().sent;
}
std::int64_t AnimationEvents::unreceivedCount() {
    return R().unreceived;
}

} // namespace rr::platform
