/*
 * Finds the JSON files under the content folder, works out from each relative path which loader it
 * belongs to, runs that loader on the text and gathers what is reported. CheckAll drives this:
 * AuthoredFiles lists the paths, then KindOf and CheckText handle each text that could be read.
 * CheckText opens a collector before it calls Check, so faults raised through
 * AuthoringReport::Problem reach the caller without being passed back through return values.
 */
#include "content/AuthoredContentCheck.h"

#include "content/GameContent.h"
#include "content/QuestContent.h"
#include "content/levels/RoadGenerator.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateLoader.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmDefinition.h"
#include "platform/fsm/GlobalVariables.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr::content {
namespace {

using Kind = AuthoredContentCheck::Kind;
using platform::AuthoringReport;

// With exceptions turned off, a failed parse yields a discarded value, which is reported and
// turned into JSON null for callers to test. Valid JSON of another shape passes through despite
// the name: [1] comes back as an array, so a caller that needs an object must check for one.
nlohmann::ordered_json ParseObject(std::string_view text, std::string_view source) {
    auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        AuthoringReport::Problem(fmt::format("{}: invalid JSON", source));
        return nullptr;
    }
    return json;
}

void CheckMachine(std::string_view text, std::string_view source) {
    auto definition = platform::fsm::FsmDefinition::Parse(text, source);
    if (!definition) return;
    // Building the machine creates its actions and reads their parameters; it is never started.
    auto machine = platform::fsm::Fsm::Create(definition, fmt::format("{} ({})", definition->name, source));
    (void)machine;
}

// Variables go through the same declaring call as in GameScenes::DeclareGlobals, but event names
// are just tested for being strings, not interned.
void CheckGlobals(std::string_view text, std::string_view source) {
    const auto json = ParseObject(text, source);
    if (json.is_null()) return;
    // Iterating an array here would give its indexes as keys and report members "0", "1" and so
    // on; this gives one plain message instead.
    if (!json.is_object()) {
        AuthoringReport::Problem(fmt::format("{}: not an object of variables and events", source));
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (key == "variables") {
            platform::fsm::GlobalVariables::DeclareFromJson(value, source);
        } else if (key == "events") {
            // Moves on to the next member, so a wrong "events" does not hide faults in
            // "variables".
            if (!value.is_array()) {
                AuthoringReport::Problem(fmt::format("{}: \"events\" must be an array of names", source));
                continue;
            }
            for (const auto& event : value)
                if (!event.is_string())
                    AuthoringReport::Problem(fmt::format("{}: event {} is not a name", source, event.dump()));
        } else {
            AuthoringReport::Problem(fmt::format("{}: unknown member \"{}\" ignored", source, key));
        }
    }
}

// The switch has no default label, so a compiler can warn when a new Kind is added without a case.
void Check(Kind kind, std::string_view text, std::string_view source) {
    switch (kind) {
    case Kind::Asset:
        if (!platform::TemplateLoader::LoadAsset(text, source))
            AuthoringReport::Problem(fmt::format("{}: no asset could be made", source));
        break;
    case Kind::Template:
        if (auto root = platform::TemplateLoader::LoadTemplate(text, source))
            platform::DestroyImmediate(root);
        else
            AuthoringReport::Problem(fmt::format("{}: no template could be made", source));
        break;
    case Kind::Scene:
        platform::TemplateLoader::CheckScene(text, source);
        break;
    case Kind::Machine:
        CheckMachine(text, source);
        break;
    case Kind::Globals:
        CheckGlobals(text, source);
        break;
    case Kind::QuestPools:
        QuestContent::LoadPools(text, source);
        break;
    case Kind::RoadLayouts: {
        const auto json = ParseObject(text, source);
        // A string_view need not end in a null character, so the name is copied; the temporary
        // string lives until the call returns.
        if (!json.is_null()) RoadLayout::ListFromJson(json, std::string(source).c_str());
        break;
    }
    case Kind::Unknown:
        AuthoringReport::Problem(fmt::format("{}: no loader reads this file", source));
        break;
    }
}

} // namespace

// Goes from the particular to the general: the suffix, then full paths, then the folder.
// "fsm/door.json" matches no full path, has one slash and becomes a Machine by its folder.
// Comparisons are case-sensitive and expect '/' as the separator.
Kind AuthoredContentCheck::KindOf(std::string_view path) {
    // The length is tested first because size() - 5 is unsigned: for four characters it would wrap
    // round and substr would throw.
    if (path.size() < 5 || path.substr(path.size() - 5) != ".json") return Kind::Unknown;
    // These full paths must precede the folder rules. Otherwise the globals and quest pools would
    // count as machines, and the "levels" files, which have no folder rule, as Unknown.
    if (path == "fsm/globals.json") return Kind::Globals;
    if (path == "quests/pools.json") return Kind::QuestPools;
    if (path == "levels/layouts.json") return Kind::RoadLayouts;
    if (path == "levels/level.json") return Kind::Scene;
    if (path == "levels/level_machine.json") return Kind::Machine;
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || path.find('/', slash + 1) != std::string_view::npos)
        return Kind::Unknown;
    const std::string_view folder = path.substr(0, slash);
    if (folder == "config") return Kind::Asset;
    if (folder == "templates" || folder == "vehicles") return Kind::Template;
    if (folder == "scenes") return Kind::Scene;
    if (folder == "fsm" || folder == "quests") return Kind::Machine;
    return Kind::Unknown;
}

std::vector<std::string> AuthoredContentCheck::AuthoredFiles() {
    std::vector<std::string> files;
    const auto root = GameContent::Folder();
    std::error_code error;
    // The error_code forms do not throw on a file system error, so a folder that cannot be opened
    // gives an empty list, which CheckAll reports.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        files.push_back(std::filesystem::relative(it->path(), root, error).generic_string());
    }
    // Directory iteration has no specified order; sorting keeps reports the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> AuthoredContentCheck::CheckText(Kind kind, std::string_view text,
                                                         std::string_view source) {
    // Runs before the collector exists, so faults found during the first registration are not
    // counted against this text.
    GameContent::Register();
    AuthoringReport::Collector collector;
    // An exception from a loader becomes one more problem of this text, and CheckAll can go on to
    // the next file.
    try {
        Check(kind, text, source);
    } catch (const std::exception& e) {
        AuthoringReport::Problem(fmt::format("{}: the check failed: {}", source, e.what()));
    }
    // What the check made is released here, not left for the next frame.
    platform::Engine::CollectDestroyed();
    return collector.problems();
}

std::vector<AuthoredFileProblem> AuthoredContentCheck::CheckAll() {
    GameContent::Register();
    std::vector<AuthoredFileProblem> problems;
    auto note = [&](const std::string& file, std::string problem) {
        // Logged first, because the next line moves the text out of problem.
        platform::Log::Error(fmt::format("Content check: {}: {}", file, problem));
        problems.push_back({file, std::move(problem)});
    };
    const auto files = AuthoredFiles();
    if (files.empty()) note(GameContent::Folder().generic_string(), "no authored files found");
    for (const auto& file : files) {
        const std::string text = GameContent::ReadText(file);
        // ReadText gives empty text for a zero-length file as well, so that is reported the same
        // way.
        if (text.empty()) {
            note(file, "cannot be read");
            continue;
        }
        for (auto& problem : CheckText(KindOf(file), text, file))
            note(file, std::move(problem));
    }
    return problems;
}

} // namespace rr::content
