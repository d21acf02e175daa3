#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rr::content {

// One fault in an authored file: the file (relative to the content folder, '/'-separated) and what
// the loader reported.
struct AuthoredFileProblem {
    std::string file;
    std::string problem;
};

// Reads every authored file under the content folder as the game reads it, without building a
// scene in the world or waking anything, and collects what the loaders step over: unknown component,
// asset, action and variable types, unknown fields, members and action parameters, values of the
// wrong kind, references to nothing, unreadable text, and files that no loader reads. A component
// named only in JSON whose type did not make it into the link shows here as an unknown type.
// Main thread; callable at start-up (it registers the content first) and from tests.
class AuthoredContentCheck {
public:
    enum class Kind {
        Asset,       // config/: configuration assets
        Template,    // templates/, vehicles/: object templates
        Scene,       // scenes/, levels/level.json
        Machine,     // fsm/, quests/, levels/level_machine.json: state machines
        Globals,     // fsm/globals.json: global variables and events
        QuestPools,  // quests/pools.json
        RoadLayouts, // levels/layouts.json
        Unknown,     // read by nothing
    };

    // The kind of an authored file by its place under the content folder.
    static Kind KindOf(std::string_view relativePath);

    // Every .json file under the content folder, in path order. Each problem is also logged as an
    // error naming its file. Empty when everything loads clean.
    static std::vector<AuthoredFileProblem> CheckAll();

    // One authored text of a kind; `source` names it in the report. The problems in report order.
    static std::vector<std::string> CheckText(Kind kind, std::string_view text, std::string_view source);

    // The relative paths CheckAll reads.
    static std::vector<std::string> AuthoredFiles();
};

} // namespace rr::content
