/*
 * Holds named, typed variables in declaration order and carries them to and from JSON. The typed
 * getters and setters go through the typed Find, so a missing name and a wrong kind end the same
 * way. Declare checks for an existing name before it appends, which keeps names unique, and
 * LoadJson hands it each value only once that value is complete. Each variable has its own heap
 * allocation, so pointers given out by Declare and Find survive growth of the list, but not
 * clearing, assigning to or destroying the set.
 */
#include "platform/fsm/VariableSet.h"

#include "platform/core/AuthoringReport.h"
#include "platform/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr::platform::fsm {

// The list starts out empty, so the assignment operator can do the whole deep copy.
VariableSet::VariableSet(const VariableSet& other) {
    *this = other;
}

// Clones each variable, so a later write to one set does not show in the other. The variables held
// before are destroyed, so a pointer bound to one of them must be looked up again afterwards.
VariableSet& VariableSet::operator=(const VariableSet& other) {
    // Without this check, self-assignment would clear the very list it is about to copy from.
    if (this == &other) return *this;
    vars_.clear();
    vars_.reserve(other.vars_.size());
    for (const auto& v : other.vars_)
        vars_.push_back(std::make_unique<Variable>(*v));
    return *this;
}

// When the name is already held, `initial` is dropped. With "kills" stored as Int 3, declaring it
// as Int 5 answers the variable still holding 3, and declaring it as Float answers nullptr. The
// kinds must match exactly here; an int does not pass for a float.
Variable* VariableSet::Declare(std::string_view name, FsmValue initial) {
    if (auto* existing = Find(name)) return existing->value.Type() == initial.Type() ? existing : nullptr;
    vars_.push_back(std::make_unique<Variable>(Variable{std::string(name), std::move(initial)}));
    return vars_.back().get();
}

// A linear scan with an exact, case-sensitive match, so the cost grows with the number of
// variables. Code that runs every frame does better to keep the pointer.
Variable* VariableSet::Find(std::string_view name) {
    for (auto& v : vars_)
        if (v->name == name) return v.get();
    return nullptr;
}

const Variable* VariableSet::Find(std::string_view name) const {
    for (const auto& v : vars_)
        if (v->name == name) return v.get();
    return nullptr;
}

// Nothing converts on this path: an Int variable holding 7 is not found as Float, so GetFloat on
// it answers 0 and SetFloat answers false.
Variable* VariableSet::Find(std::string_view name, VarType type) {
    auto* v = Find(name);
    return v && v->value.Type() == type ? v : nullptr;
}

const Variable* VariableSet::Find(std::string_view name, VarType type) const {
    const auto* v = Find(name);
    return v && v->value.Type() == type ? v : nullptr;
}

std::optional<VarType> VariableSet::TypeOf(std::string_view name) const {
    const auto* v = Find(name);
    return v ? std::optional<VarType>(v->value.Type()) : std::nullopt;
}

// A result of 0 can mean a stored zero, a missing name or another kind. Callers that must tell
// these apart can ask Has or TypeOf first; the other typed getters work the same way.
std::int32_t VariableSet::GetInt(std::string_view name) const {
    const auto* v = Find(name, VarType::Int);
    return v ? v->value.AsInt() : 0;
}

float VariableSet::GetFloat(std::string_view name) const {
    const auto* v = Find(name, VarType::Float);
    return v ? v->value.AsFloat() : 0.0f;
}

bool VariableSet::GetBool(std::string_view name) const {
    const auto* v = Find(name, VarType::Bool);
    return v && v->value.AsBool();
}

std::string VariableSet::GetString(std::string_view name) const {
    const auto* v = Find(name, VarType::String);
    return v ? v->value.AsString() : std::string();
}

std::int32_t VariableSet::GetEnum(std::string_view name) const {
    const auto* v = Find(name, VarType::Enum);
    return v ? v->value.AsEnum() : 0;
}

// Points at the live value inside the variable, not at a copy, so later writes show through it.
const FsmValue* VariableSet::Get(std::string_view name) const {
    const auto* v = Find(name);
    return v ? &v->value : nullptr;
}

// Writes into the existing variable in place, so whatever is bound to its address sees the new
// value.
bool VariableSet::SetInt(std::string_view name, std::int32_t value) {
    auto* v = Find(name, VarType::Int);
    if (!v) return false;
    v->value.SetInt(value);
    return true;
}

bool VariableSet::SetFloat(std::string_view name, float value) {
    auto* v = Find(name, VarType::Float);
    if (!v) return false;
    v->value.SetFloat(value);
    return true;
}

bool VariableSet::SetBool(std::string_view name, bool value) {
    auto* v = Find(name, VarType::Bool);
    if (!v) return false;
    v->value.SetBool(value);
    return true;
}

bool VariableSet::SetString(std::string_view name, std::string_view value) {
    auto* v = Find(name, VarType::String);
    if (!v) return false;
    v->value.SetString(value);
    return true;
}

bool VariableSet::SetEnum(std::string_view name, std::int32_t value) {
    auto* v = Find(name, VarType::Enum);
    if (!v) return false;
    v->value.SetEnum(value);
    return true;
}

// Looks up by name alone and leaves the kind check to Assign, so false means either an unknown
// name or a value that Assign refused.
bool VariableSet::Set(std::string_view name, const FsmValue& value) {
    auto* v = Find(name);
    return v && v->value.Assign(value);
}

bool VariableSet::SetFromText(std::string_view name, std::string_view text) {
    auto* v = Find(name);
    return v && v->value.ParseText(text);
}

std::vector<std::pair<std::string, std::string>> VariableSet::ListAsText() const {
    std::vector<std::pair<std::string, std::string>> list;
    list.reserve(vars_.size());
    for (const auto& v : vars_)
        list.emplace_back(v->name, v->value.ToText());
    return list;
}

namespace {

// A text member; empty when missing or of another kind, which the caller then reports as unknown.
std::string StringField(const nlohmann::ordered_json& entry, const char* name) {
    // Uses find because operator[] on a const JSON object requires the key to exist.
    const auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// Adds to what the set already holds instead of replacing it. False means that at least one entry
// was rejected; the good entries before and after it are still declared. An unknown member or enum
// type is reported but does not by itself make the result false.
bool VariableSet::LoadJson(const nlohmann::ordered_json& json, std::string_view context) {
    // No list at all is valid and declares nothing.
    if (json.is_null()) return true;
    if (!json.is_array()) {
        AuthoringReport::Problem(fmt::format("{}: \"variables\" must be an array", context));
        return false;
    }
    bool ok = true;
    for (const auto& entry : json) {
        // Only reports and marks the load as failed. It cannot leave the loop for its caller, so
        // each use that must skip the entry needs its own `continue`.
        auto fail = [&](std::string_view why) {
            AuthoringReport::Problem(fmt::format("{}: variable {}: {}", context, entry.dump(), why));
            ok = false;
        };
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            fail("needs a \"name\"");
            continue;
        }
        auto name = entry["name"].get<std::string>();
        for (const auto& [key, member] : entry.items()) {
            (void)member;
            if (key != "name" && key != "type" && key != "value" && key != "enumType" && key != "elementType")
                AuthoringReport::Problem(
                    fmt::format("{}: variable \"{}\": unknown member \"{}\" ignored", context, name, key));
        }
        auto typeText = StringField(entry, "type");
        auto type = ParseVarType(typeText);
        if (!type) {
            fail("unknown type");
            continue;
        }
        // Used both by an enum variable and by an array, which receives it along with its element
        // kind.
        FsmEnumTypePtr enumType;
        if (entry.contains("enumType")) {
            auto enumName = StringField(entry, "enumType");
            enumType = FsmEnumType::Find(enumName);
            if (!enumType)
                AuthoringReport::Problem(
                    fmt::format("{}: variable \"{}\": unknown enum type \"{}\"", context, name, enumName));
        }
        // The value gets its kind, enum type and element kind before FromJson is called on it.
        // Enum and array values replace this plain one because they carry that extra type
        // information.
        FsmValue value(*type);
        if (*type == VarType::Enum) value = FsmValue::Enum(enumType, 0);
        if (*type == VarType::Array) {
            auto elementType = ParseVarType(StringField(entry, "elementType"));
            if (!elementType || *elementType == VarType::Array) {
                fail("an array needs an \"elementType\" that is not an array");
                continue;
            }
            value = FsmValue::Array(*elementType, {}, enumType);
        }
        // An entry without "value" is still valid and keeps the default built above.
        if (entry.contains("value") && !value.FromJson(entry["value"])) {
            fail("bad value for its type");
            continue;
        }
        // A repeated name of the same kind is no failure: the first value stays. Two Int entries
        // "kills" with 1 and then 2 leave 1.
        if (!Declare(name, std::move(value))) fail("name already used by another type");
    }
    return ok;
}

// Writes the members that LoadJson reads, in declaration order, so loading the result into an
// empty set gives the variables the same order again.
nlohmann::ordered_json VariableSet::ToJson() const {
    auto json = nlohmann::ordered_json::array();
    for (const auto& v : vars_) {
        nlohmann::ordered_json entry;
        entry["name"] = v->name;
        entry["type"] = std::string(ToString(v->value.Type()));
        if (v->value.EnumType()) entry["enumType"] = v->value.EnumType()->Name();
        if (v->value.Type() == VarType::Array)
            entry["elementType"] = std::string(ToString(v->value.ElementType()));
        entry["value"] = v->value.ToJson();
        json.push_back(std::move(entry));
    }
    return json;
}

} // namespace rr::platform::fsm
