#pragma once

#include "platform/fsm/FsmAction.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace rr::platform::fsm {

// Action types by name, as authored JSON names them. The built-in library registers itself on
// first use; the game registers its own actions once at start-up (registration survives
// Engine::Reset: it describes code, not state).
class FsmActionRegistry {
public:
    using Factory = std::function<std::unique_ptr<FsmAction>()>;

    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<FsmAction, T>);
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    static bool Has(std::string_view name);
    // A new action of that type, or empty for an unknown name.
    static std::unique_ptr<FsmAction> Create(std::string_view name);
};

} // namespace rr::platform::fsm
