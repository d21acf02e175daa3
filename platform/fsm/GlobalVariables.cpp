/*
 * Keeps one process-wide set of variables behind static functions. Getters and setters look a name
 * up together with its kind and log an error when nothing matches, while the Has functions ask
 * silently. Declaring goes through one helper that reports a clash of kinds, for code and authored
 * JSON alike. Reset empties the set and advances a counter that callers can compare to notice that
 * earlier look-ups are stale.
 */
#include "platform/fsm/GlobalVariables.h"

#include "platform/core/AuthoringReport.h"
#include "platform/core/Log.h"
#include "platform/fsm/FsmResetHook.h"

#include <fmt/format.h>

namespace rr::platform::fsm {

namespace {

Variable* FindLogged(std::string_view name, VarType type) {
    auto* v = GlobalVariables::Variables().Find(name, type);
    if (!v) Log::Error(fmt::format("GlobalVariables: no {} variable \"{}\"", ToString(type), name));
    return v;
}

bool Declare(std::string_view name, FsmValue value) {
    // Read before the move below, because the error message still needs the kind once the value
    // has been given away.
    auto type = value.Type();
    if (GlobalVariables::Variables().Declare(name, std::move(value))) return true;
    Log::Error(fmt::format("GlobalVariables: \"{}\" is already declared with another type than {}", name,
                           ToString(type)));
    return false;
}

} // namespace

VariableSet& GlobalVariables::Variables() {
    static VariableSet variables;
    EnsureFsmResetHook();
    return variables;
}

namespace {
std::uint64_t& EpochCounter() {
    // Starts at 1, so a cache that begins with 0 finds a mismatch on its first comparison and
    // looks the name up.
    static std::uint64_t epoch = 1;
    return epoch;
}
} // namespace

void GlobalVariables::Reset() {
    Variables().Clear();
    ++EpochCounter();
}

std::uint64_t GlobalVariables::Epoch() {
    return EpochCounter();
}

bool GlobalVariables::HasInt(std::string_view name) {
    return Variables().Has(name, VarType::Int);
}
bool GlobalVariables::HasBool(std::string_view name) {
    return Variables().Has(name, VarType::Bool);
}
bool GlobalVariables::HasString(std::string_view name) {
    return Variables().Has(name, VarType::String);
}
bool GlobalVariables::Has(std::string_view name) {
    return Variables().Has(name);
}

bool GlobalVariables::DeclareInt(std::string_view name, std::int32_t initial) {
    return Declare(name, FsmValue::Int(initial));
}
bool GlobalVariables::DeclareBool(std::string_view name, bool initial) {
    return Declare(name, FsmValue::Bool(initial));
}
bool GlobalVariables::DeclareString(std::string_view name, std::string_view initial) {
    return Declare(name, FsmValue::String(std::string(initial)));
}

std::int32_t GlobalVariables::GetInt(std::string_view name) {
    auto* v = FindLogged(name, VarType::Int);
    return v ? v->value.AsInt() : 0;
}

bool GlobalVariables::GetBool(std::string_view name) {
    auto* v = FindLogged(name, VarType::Bool);
    return v && v->value.AsBool();
}

std::string GlobalVariables::GetString(std::string_view name) {
    auto* v = FindLogged(name, VarType::String);
    return v ? v->value.AsString() : std::string();
}

// The result tells whether the variable was found, not whether its value changed: setting 5 over 5
// still answers true.
bool GlobalVariables::SetInt(std::string_view name, std::int32_t value) {
    auto* v = FindLogged(name, VarType::Int);
    if (v) v->value.SetInt(value);
    return v != nullptr;
}

bool GlobalVariables::SetBool(std::string_view name, bool value) {
    auto* v = FindLogged(name, VarType::Bool);
    if (v) v->value.SetBool(value);
    return v != nullptr;
}

bool GlobalVariables::SetString(std::string_view name, std::string_view value) {
    auto* v = FindLogged(name, VarType::String);
    if (v) v->value.SetString(value);
    return v != nullptr;
}

bool GlobalVariables::DeclareFromJson(const nlohmann::ordered_json& json, std::string_view context) {
    // Parsed into a scratch set first, so that entries of other kinds are turned away before they
    // reach the shared set. Good entries are still declared when others fail, so false does not
    // mean that nothing was declared.
    VariableSet parsed;
    bool ok = parsed.LoadJson(json, context);
    for (std::size_t i = 0; i < parsed.Count(); ++i) {
        auto& v = parsed.At(i);
        auto type = v.value.Type();
        if (type != VarType::Int && type != VarType::Bool && type != VarType::String) {
            AuthoringReport::Problem(
                fmt::format("{}: global \"{}\" must be int, bool or string", context, v.name));
            ok = false;
            continue;
        }
        // Declare stands before ok so that && cannot skip it: after one bad entry the remaining
        // globals are still declared.
        ok = Declare(v.name, std::move(v.value)) && ok;
    }
    return ok;
}

} // namespace rr::platform::fsm
