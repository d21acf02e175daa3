/*
 * Holds the console's actions and variables in two lists inside one function-local State, which
 * every method reaches through Get. Lookups are linear searches by exact name, so both lists keep
 * the order of first registration. A variable's kind is the alternative its variant holds, and
 * that decides how text is parsed and which getter sees the value.
 */
#include "platform/console/DevConsole.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <charconv>

namespace rr::platform {

DevConsole::State& DevConsole::Get() {
    static State state;
    // Runs on the first call only, so the reset hook is added once however often the console is
    // used.
    static const bool resets = [] {
        Engine::AddResetHook([] { Clear(); });
        return true;
    }();
    (void)resets;
    return state;
}

void DevConsole::RegisterAction(std::string name, Action action) {
    auto& actions = Get().actions;
    const auto it = std::find_if(actions.begin(), actions.end(), [&](const Entry& e) { return e.name == name; });
    if (it != actions.end()) {
        it->action = std::move(action);
        return;
    }
    actions.push_back({std::move(name), std::move(action)});
}

void DevConsole::UnregisterAction(std::string_view name) {
    std::erase_if(Get().actions, [&](const Entry& e) { return e.name == name; });
}

bool DevConsole::HasAction(std::string_view name) {
    const auto& actions = Get().actions;
    return std::any_of(actions.begin(), actions.end(), [&](const Entry& e) { return e.name == name; });
}

std::vector<std::string> DevConsole::ActionNames() {
    std::vector<std::string> names;
    for (const auto& e : Get().actions)
        names.push_back(e.name);
    return names;
}

bool DevConsole::Invoke(std::string_view name) {
    const auto& actions = Get().actions;
    const auto it = std::find_if(actions.begin(), actions.end(), [&](const Entry& e) { return e.name == name; });
    if (it == actions.end()) return false;
    // A copy: the action may unregister itself or others.
    const Action action = it->action;
    // An entry registered with an empty function still counts as found; calling it would throw
    // std::bad_function_call.
    if (action) action();
    return true;
}

// The pointer leads into the vector, so use it before anything adds a variable or clears the list.
DevConsole::Variable* DevConsole::Find(std::string_view name) {
    auto& variables = Get().variables;
    const auto it =
        std::find_if(variables.begin(), variables.end(), [&](const Variable& v) { return v.name == name; });
    return it == variables.end() ? nullptr : &*it;
}

void DevConsole::Declare(std::string name, Value defaultValue) {
    // Index compares the kind, not the value: a whole number set to 12 and declared again with 5
    // stays 12. Declared again as a switch, it keeps its place but takes the new default, since
    // the old value has the wrong type.
    if (Variable* existing = Find(name); existing && existing->value.index() == defaultValue.index()) return;
    if (Variable* existing = Find(name)) {
        existing->value = defaultValue;
        return;
    }
    Get().variables.push_back({std::move(name), defaultValue});
}

void DevConsole::DeclareInt(std::string name, std::int32_t defaultValue) {
    Declare(std::move(name), Value(defaultValue));
}

void DevConsole::DeclareBool(std::string name, bool defaultValue) { Declare(std::move(name), Value(defaultValue)); }

std::int32_t DevConsole::GetInt(std::string_view name, std::int32_t defaultValue) {
    const Variable* v = Find(name);
    const auto* value = v ? std::get_if<std::int32_t>(&v->value) : nullptr;
    return value ? *value : defaultValue;
}

bool DevConsole::GetBool(std::string_view name, bool defaultValue) {
    const Variable* v = Find(name);
    const auto* value = v ? std::get_if<bool>(&v->value) : nullptr;
    return value ? *value : defaultValue;
}

std::vector<std::string> DevConsole::VariableNames() {
    std::vector<std::string> names;
    for (const auto& v : Get().variables)
        names.push_back(v.name);
    return names;
}

std::optional<std::string> DevConsole::ValueText(std::string_view name) {
    const Variable* v = Find(name);
    if (!v) return std::nullopt;
    if (const auto* b = std::get_if<bool>(&v->value)) return std::string(*b ? "true" : "false");
    // Value has two alternatives, so what is not a bool is a whole number; with a third kind
    // std::get would throw here.
    return std::to_string(std::get<std::int32_t>(v->value));
}

DevConsole::SetResult DevConsole::SetFromText(std::string_view name, std::string_view text) {
    Variable* v = Find(name);
    if (!v) return SetResult::Unknown;
    if (std::holds_alternative<bool>(v->value)) {
        if (text == "true" || text == "1") {
            v->value = true;
        } else if (text == "false" || text == "0") {
            v->value = false;
        } else {
            return SetResult::NotAValue;
        }
        return SetResult::Set;
    }
    std::int32_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    // from_chars skips no spaces, takes no plus sign and reports numbers beyond 32 bits as an
    // error. The end check refuses trailing text: "12x" parses as 12 but stops before the x.
    // Parsing into a local leaves the variable as it was on failure.
    if (text.empty() || ec != std::errc() || ptr != end) return SetResult::NotAValue;
    v->value = parsed;
    return SetResult::Set;
}

void DevConsole::Clear() {
    auto& state = Get();
    state.actions.clear();
    state.variables.clear();
}

} // namespace rr::platform
