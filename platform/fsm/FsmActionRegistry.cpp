/*
 * Keeps one process-wide map from type name to factory; Factories() adds the built-in actions on
 * its first call, so lookups and registrations alike find them there.
 */
#include "platform/fsm/FsmActionRegistry.h"

#include "platform/fsm/actions/BuiltinActions.h"

#include <map>

namespace rr::platform::fsm {

namespace {
std::map<std::string, FsmActionRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, FsmActionRegistry::Factory, std::less<>> factories;
    static bool builtins = false;
    if (!builtins) {
        // Set before the call, so that a Register made from inside it finds the flag up and does
        // not start the registration again.
        builtins = true;
        RegisterBuiltinActions();
    }
    return factories;
}
} // namespace

void FsmActionRegistry::Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

bool FsmActionRegistry::Has(std::string_view name) {
    return Factories().count(name) > 0;
}

std::unique_ptr<FsmAction> FsmActionRegistry::Create(std::string_view name) {
    auto& factories = Factories();
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : it->second();
}

} // namespace rr::platform::fsm
