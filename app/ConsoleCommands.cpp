/*
 * Turns one typed line into a call on the developer console and a text answer. Run trims the line,
 * deals with blank lines and quit, and goes on only while the console window is shown. It then
 * tries list, set and get, and takes what remains as an action's name. Nothing is kept between
 * lines.
 */
#include "app/ConsoleCommands.h"

#include "platform/console/DevConsole.h"
#include "platform/console/DevConsoleWindow.h"
#include "platform/core/GameObject.h"

namespace rr::app {
namespace {

using platform::DevConsole;
using platform::DevConsoleWindow;

// The result is a view into the caller's text and lives no longer than that; text of nothing but
// white space gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool WindowShown() {
    const auto window = DevConsoleWindow::Current();
    return window && window->shown();
}

std::string Quoted(std::string_view text) {
    // Appended piece by piece: g++ 12 warns falsely on a quote prepended to a temporary at -O2.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string List() {
    std::string text = "actions:";
    const auto actions = DevConsole::ActionNames();
    if (actions.empty()) text += " none (cheats are switched off: remote setting \"cheats_availability\")";
    for (const auto& name : actions)
        text += "\n  " + name;
    text += "\nvariables:";
    for (const auto& name : DevConsole::VariableNames())
        text += "\n  " + name + " = " + DevConsole::ValueText(name).value_or("");
    return text;
}

// "Additional Resources 500" splits into "Additional Resources" and "500". Run passes trimmed
// text, so the part after the last space is never empty.
std::string Set(std::string_view rest) {
    // The value is the last word; a variable's name may hold spaces ("Additional Resources").
    const auto space = rest.find_last_of(" \t");
    if (space == std::string_view::npos) return "console: set needs a variable and a value";
    const auto name = Trim(rest.substr(0, space));
    const auto value = Trim(rest.substr(space + 1));
    switch (DevConsole::SetFromText(name, value)) {
    case DevConsole::SetResult::Set:
        // Reads the value back from the console instead of echoing what was typed.
        return std::string(name) + " = " + DevConsole::ValueText(name).value_or("");
    case DevConsole::SetResult::Unknown:
        return "console: no variable " + Quoted(name);
    case DevConsole::SetResult::NotAValue:
        return "console: " + Quoted(value) + " is not a value of " + Quoted(name);
    }
    // Each listed result returns above; this covers a value outside them.
    return {};
}

std::string Get(std::string_view name) {
    const auto value = DevConsole::ValueText(name);
    return value ? std::string(name) + " = " + *value : "console: no variable " + Quoted(name);
}

} // namespace

ConsoleCommands::Answer ConsoleCommands::Run(std::string_view line) {
    const auto command = Trim(line);
    if (command.empty()) return {};
    // Comes before the window check so that a run can be ended even with the console switched off.
    if (command == "quit") return {"console: quitting", true};
    if (!WindowShown())
        return {"console: the console is switched off (remote setting \"game_console_enabled\"); only quit works"};
    if (command == "list") return {List()};
    // The prefix includes the space, so a bare "set" is not matched and is tried as an action's
    // name below. The built-in words come first and hide an action of the same name.
    if (command.starts_with("set ")) return {Set(Trim(command.substr(4)))};
    if (command.starts_with("get ")) return {Get(Trim(command.substr(4)))};
    if (DevConsole::Invoke(command)) return {"console: ran " + Quoted(command)};
    // An empty action list is reported as cheats being off, so the user does not look for a typing
    // mistake.
    if (DevConsole::ActionNames().empty())
        return {"console: no action " + Quoted(command) +
                ": cheats are switched off (remote setting \"cheats_availability\")"};
    return {"console: no action or command " + Quoted(command) + "; list shows what there is"};
}

} // namespace rr::app
