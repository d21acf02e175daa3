#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rr::platform {

// The in-game developer console package: named actions in the order they were registered, and
// declared variables (whole numbers and switches) a tester reads and edits. Its window is the
// object of a `DevConsoleWindow`. Main thread only; the engine reset empties it.
class DevConsole {
public:
    using Action = std::function<void()>;
    using Value = std::variant<std::int32_t, bool>;

    // A name registered again keeps its place and takes the new action.
    static void RegisterAction(std::string name, Action action);
    // Unknown names are ignored.
    static void UnregisterAction(std::string_view name);
    static bool HasAction(std::string_view name);
    static std::vector<std::string> ActionNames();
    // Runs the action; false when no action has that name.
    static bool Invoke(std::string_view name);

    // Declares a variable with its default; declaring it again keeps the value the tester set.
    static void DeclareInt(std::string name, std::int32_t defaultValue);
    static void DeclareBool(std::string name, bool defaultValue);
    // The value, or the default given here when the variable is not declared or of the other kind.
    static std::int32_t GetInt(std::string_view name, std::int32_t defaultValue = 0);
    static bool GetBool(std::string_view name, bool defaultValue = false);
    static std::vector<std::string> VariableNames();
    // The value as the console shows it ("12", "true"); nothing for an undeclared name.
    static std::optional<std::string> ValueText(std::string_view name);

    enum class SetResult { Set, Unknown, NotAValue };
    // Parses `text` as the variable's kind: decimal for whole numbers, true/false/1/0 for switches.
    static SetResult SetFromText(std::string_view name, std::string_view text);

    static void Clear();

private:
    struct Entry {
        std::string name;
        Action action;
    };
    struct Variable {
        std::string name;
        Value value;
    };
    struct State {
        std::vector<Entry> actions;
        std::vector<Variable> variables;
    };
    static State& Get();
    static Variable* Find(std::string_view name);
    static void Declare(std::string name, Value defaultValue);
};

} // namespace rr::platform
