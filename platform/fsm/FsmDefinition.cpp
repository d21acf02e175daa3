/*
 * Turns authored JSON into a shared machine definition and back. Parse hands its text to FromJson,
 * which collects the states first, then turns the transitions' target names into state indexes,
 * and picks the start state last. A faulty part is reported with a context naming the machine and
 * state, and is dropped while reading goes on. Null comes back when the text is not JSON, when
 * there is no "states" array, or when the machine's name is not a string.
 */
#include "platform/fsm/FsmDefinition.h"

#include "platform/core/AuthoringReport.h"
#include "platform/core/Log.h"
#include "platform/io/JsonUtil.h"

#include <algorithm>
#include <fmt/format.h>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

namespace rr::platform::fsm {

namespace {

// Members a part of a machine may have; any other is a misspelling that would silently drop out.
void ReportUnknownMembers(const nlohmann::ordered_json& json, std::initializer_list<std::string_view> known,
                          std::string_view what, std::string_view context) {
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        (void)value;
        // Reports only, by exact match: "Actions" in a state gives a message, and the state then
        // loads without actions.
        if (std::find(known.begin(), known.end(), key) == known.end())
            AuthoringReport::Problem(
                fmt::format("{}: unknown member \"{}\" of {} ignored", context, key, what));
    }
}

// Reads one transition list in authored order and interns its event names. toState stays -1 until
// ResolveTargets runs, because the target may be a state further down the array.
std::vector<FsmTransitionDef> ReadTransitions(const nlohmann::ordered_json& json, std::string_view context) {
    std::vector<FsmTransitionDef> transitions;
    // Callers pass null for a list that is absent, so null means no transitions and is not
    // reported.
    if (json.is_null()) return transitions;
    if (!json.is_array()) {
        AuthoringReport::Problem(fmt::format("{}: transitions must be an array", context));
        return transitions;
    }
    for (const auto& t : json) {
        // The order of the tests matters: || stops at the first failure, so a member is read only
        // once it is known to exist and to be a string. An empty event name is refused here, while
        // an empty "to" passes and is left to ResolveTargets.
        if (!t.is_object() || !t.contains("event") || !t["event"].is_string() || !t.contains("to") ||
            !t["to"].is_string() || t["event"].get<std::string>().empty()) {
            AuthoringReport::Problem(
                fmt::format("{}: transition {} needs \"event\" and \"to\"", context, t.dump()));
            continue;
        }
        ReportUnknownMembers(t, {"event", "to"}, "a transition", context);
        FsmTransitionDef def;
        def.event = t["event"].get<std::string>();
        def.to = t["to"].get<std::string>();
        def.eventId = FsmEvents::Intern(def.event);
        transitions.push_back(std::move(def));
    }
    return transitions;
}

// Fills in toState and removes transitions that lead nowhere, keeping the order of the rest. With
// states Idle and Run, a transition to "Run" gets 1, while one to "Rnu" gets -1 and is erased.
void ResolveTargets(std::vector<FsmTransitionDef>& transitions, const FsmDefinition& def,
                    std::string_view context) {
    for (auto it = transitions.begin(); it != transitions.end();) {
        it->toState = def.FindState(it->to);
        if (it->toState < 0) {
            AuthoringReport::Problem(fmt::format("{}: transition on \"{}\" goes to unknown state \"{}\"",
                                                 context, it->event, it->to));
            // erase answers the element after the removed one, so only the other branch advances;
            // doing both would skip a transition.
            it = transitions.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

// Answers the position in states, which is what toState and startState hold. Reordering or
// removing states after they are resolved would make those indexes point at the wrong state.
int FsmDefinition::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const FsmDefinition> FsmDefinition::Parse(std::string_view text, std::string_view context) {
    std::string error;
    const auto json = JsonUtil::Parse(text, &error);
    if (!json) {
        AuthoringReport::Problem(fmt::format("{}: machine is not valid JSON: {}", context, error));
        return nullptr;
    }
    return FromJson(*json, context);
}

std::shared_ptr<const FsmDefinition> FsmDefinition::FromJson(const nlohmann::ordered_json& json,
                                                             std::string_view context) {
    if (!json.is_object() || !json.contains("states") || !json["states"].is_array()) {
        AuthoringReport::Problem(fmt::format("{}: a machine needs a \"states\" array", context));
        return nullptr;
    }
    auto def = std::make_shared<FsmDefinition>();
    if (const auto name = json.find("name"); name != json.end()) {
        // A missing name is accepted and stays empty, but a name of another type, null included,
        // rejects the whole machine.
        if (!name->is_string()) {
            AuthoringReport::Problem(
                fmt::format("{}: the machine's \"name\" must be a string, not {}", context, name->dump()));
            return nullptr;
        }
        def->name = name->get<std::string>();
    }
    // Built only after the name is read, because the messages below use it to say which machine
    // they are about.
    std::string where = fmt::format("{} (machine \"{}\")", context, def->name);
    ReportUnknownMembers(json, {"name", "startState", "variables", "globals", "globalTransitions", "states"},
                         "a machine", where);
    def->variables.LoadJson(json.value("variables", nlohmann::ordered_json()), where);
    if (json.contains("globals")) def->globals = std::make_shared<const nlohmann::ordered_json>(json["globals"]);

    for (const auto& s : json["states"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            AuthoringReport::Problem(fmt::format("{}: state {} needs a \"name\"", where, s.dump()));
            continue;
        }
        FsmStateDef state;
        state.name = s["name"].get<std::string>();
        // The search covers the states accepted so far, so the first of two equal names wins and
        // the later one is dropped with its actions and transitions.
        if (def->FindState(state.name) >= 0) {
            AuthoringReport::Problem(fmt::format("{}: state \"{}\" is declared twice", where, state.name));
            continue;
        }
        std::string stateWhere = fmt::format("{} state \"{}\"", where, state.name);
        ReportUnknownMembers(s, {"name", "actions", "transitions"}, "a state", stateWhere);
        // If "actions" is not an array, only the actions are lost; the state itself is kept, so
        // transitions to it still resolve.
        if (s.contains("actions")) {
            if (!s["actions"].is_array())
                AuthoringReport::Problem(fmt::format("{}: actions must be an array", stateWhere));
            else
                for (const auto& a : s["actions"]) {
                    if (!a.is_object() || !a.contains("type") || !a["type"].is_string()) {
                        AuthoringReport::Problem(
                            fmt::format("{}: action {} needs a \"type\"", stateWhere, a.dump()));
                        continue;
                    }
                    FsmActionDef action;
                    action.type = a["type"].get<std::string>();
                    // A copy is needed because "type" is taken out of it, leaving just the
                    // action's parameters. Unknown keys are not checked here, since which keys are
                    // valid depends on the action type.
                    auto params = std::make_shared<nlohmann::ordered_json>(a);
                    params->erase("type");
                    action.params = std::move(params);
                    state.actions.push_back(std::move(action));
                }
        }
        state.transitions = ReadTransitions(s.value("transitions", nlohmann::ordered_json()), stateWhere);
        def->states.push_back(std::move(state));
    }
    def->globalTransitions =
        ReadTransitions(json.value("globalTransitions", nlohmann::ordered_json()), where);

    // Must wait until the loop above has collected all states; resolving inside it would drop
    // transitions to states declared further down.
    for (auto& state : def->states)
        ResolveTargets(state.transitions, *def, fmt::format("{} state \"{}\"", where, state.name));
    ResolveTargets(def->globalTransitions, *def, where);

    // Without this member the start stays at index 0. An unknown name or a value that is not a
    // string is reported and also ends at 0: with states Idle and Run, "Run" gives 1 and "Rnu"
    // gives 0.
    if (json.contains("startState")) {
        auto start =
            json["startState"].is_string() ? def->FindState(json["startState"].get<std::string>()) : -1;
        if (start < 0)
            AuthoringReport::Problem(
                fmt::format("{}: unknown start state {}", where, json["startState"].dump()));
        def->startState = start < 0 ? 0 : start;
    }
    // Still a valid result, but startState is then 0 with no state behind it, so users of the
    // index must check for an empty list.
    if (def->states.empty()) Log::Warning(fmt::format("{}: machine has no states", where));
    return def;
}

// Writes states and transition targets by name instead of index, in the layout FromJson reads.
// Parts dropped during loading are not in the definition and so do not reappear.
nlohmann::ordered_json FsmDefinition::ToJson() const {
    auto transitionsJson = [](const std::vector<FsmTransitionDef>& transitions) {
        // Starting from array() makes an empty list come out as [] and not as null.
        auto json = nlohmann::ordered_json::array();
        for (const auto& t : transitions)
            json.push_back({{"event", t.event}, {"to", t.to}});
        return json;
    };
    nlohmann::ordered_json json;
    json["name"] = name;
    // With no states the index points at nothing, so the member is left out.
    if (!states.empty()) json["startState"] = states[static_cast<std::size_t>(startState)].name;
    json["variables"] = variables.ToJson();
    // An explicit null in the source is stored as a JSON null behind a valid pointer, hence both
    // tests.
    if (globals && !globals->is_null()) json["globals"] = *globals;
    json["globalTransitions"] = transitionsJson(globalTransitions);
    auto statesJson = nlohmann::ordered_json::array();
    for (const auto& s : states) {
        nlohmann::ordered_json state;
        state["name"] = s.name;
        auto actions = nlohmann::ordered_json::array();
        for (const auto& a : s.actions) {
            nlohmann::ordered_json action;
            // Goes in first because ordered_json keeps insertion order, so "type" leads the action
            // wherever it was authored.
            action["type"] = a.type;
            if (a.params)
                for (const auto& [key, value] : a.params->items())
                    action[key] = value;
            actions.push_back(std::move(action));
        }
        state["actions"] = std::move(actions);
        state["transitions"] = transitionsJson(s.transitions);
        statesJson.push_back(std::move(state));
    }
    json["states"] = std::move(statesJson);
    return json;
}

} // namespace rr::platform::fsm
