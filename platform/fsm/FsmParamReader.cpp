/*
 * Turns authored JSON into an action's parameters: each Param overload looks up one key, converts
 * or binds it, and writes the target. Take records every name it is asked for, and Error clears
 * ok_, so the two build up the state that Finish judges. Finish therefore belongs after the last
 * read; an earlier call would report keys still to be read as unknown. Params that are not a JSON
 * object act as if every key were absent.
 */
#include "platform/fsm/FsmParamReader.h"

#include "platform/core/AuthoringReport.h"
#include "platform/core/Log.h"
#include "platform/fsm/EventTarget.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/fsm/TemplateControl.h"
#include "platform/fsm/VariableSet.h"

#include <fmt/format.h>

namespace rr::platform::fsm {

// The JSON and the variable set are held by reference, so both must outlive the reader; only the
// context text is owned.
FsmParamReader::FsmParamReader(const nlohmann::ordered_json& params, VariableSet& variables,
                               std::string context)
    : params_(params), variables_(variables), context_(std::move(context)) {}

const nlohmann::ordered_json* FsmParamReader::Take(std::string_view name) {
    // Claimed even when the key is absent. If an action reads "speed" and the JSON has "sped",
    // "speed" is claimed and Finish reports "sped".
    claimed_.emplace(name);
    if (!params_.is_object()) return nullptr;
    auto it = params_.find(std::string(name));
    return it == params_.end() ? nullptr : &*it;
}

const nlohmann::ordered_json& FsmParamReader::Raw(std::string_view name) {
    // One shared null gives absent keys something to refer to, so a caller cannot tell an absent
    // key from an explicit null.
    static const nlohmann::ordered_json null;
    const auto* json = Take(name);
    return json ? *json : null;
}

void FsmParamReader::Error(std::string_view name, std::string_view what) {
    AuthoringReport::Problem(fmt::format("{}: parameter \"{}\": {}", context_, name, what));
    ok_ = false;
}

void FsmParamReader::Param(std::string_view name, FsmParam& param) {
    const auto* json = Take(name);
    if (!json) return;
    if (json->is_null()) {
        param.SetNone();
        return;
    }
    // Only an object with exactly one key, "var" or "global", is a reference. With a second key it
    // falls through to the constant path, where FromJson refuses it, since no value type accepts a
    // JSON object.
    if (json->is_object() && json->size() == 1 && (json->contains("var") || json->contains("global"))) {
        bool global = json->contains("global");
        const auto& ref = global ? (*json)["global"] : (*json)["var"];
        if (!ref.is_string()) {
            Error(name, "a variable reference needs a name");
            return;
        }
        auto varName = ref.get<std::string>();
        if (global) {
            param.BindGlobal(varName);
        } else if (!param.BindVariable(variables_, varName)) {
            // Asked only after binding failed, to tell a variable of another type from a name that
            // does not exist.
            auto type = variables_.TypeOf(varName);
            Error(name, type ? fmt::format("variable \"{}\" is {}, not {}", varName, ToString(*type),
                                           ToString(param.Type()))
                             : fmt::format("no variable \"{}\"", varName));
        }
        return;
    }
    // Parsing into a copy of the current value carries its type along, and a refused constant
    // leaves the parameter untouched.
    FsmValue value = param.Get();
    if (!value.FromJson(*json)) {
        Error(name, fmt::format("{} is not a {} value", json->dump(), ToString(param.Type())));
        return;
    }
    param.SetConstant(std::move(value));
}

void FsmParamReader::Param(std::string_view name, AnyParam& param, std::optional<VarType> type,
                           FsmEnumTypePtr enumType) {
    // Looks without claiming, because the type has to be settled before the FsmParam overload at
    // the end claims and reads the key.
    const auto* json = params_.is_object() ? &params_ : nullptr;
    auto it = json ? json->find(std::string(name)) : params_.end();
    if (json && it != json->end() && it->is_object() && it->size() == 1 &&
        (it->contains("var") || it->contains("global"))) {
        bool global = it->contains("global");
        const auto& ref = global ? (*it)["global"] : (*it)["var"];
        const auto* variable =
            ref.is_string()
                ? (global ? GlobalVariables::Variables() : variables_).Find(ref.get<std::string>())
                : nullptr;
        if (variable) {
            // Int and Float count as compatible. With Float requested and an Int variable, the
            // check passes and the parameter becomes Int, following the variable.
            auto numeric = [](VarType t) { return t == VarType::Int || t == VarType::Float; };
            if (type && *type != variable->value.Type() &&
                !(numeric(*type) && numeric(variable->value.Type()))) {
                // This path never reaches Take, so it claims the key itself; otherwise Finish
                // would report it a second time as unknown.
                claimed_.emplace(name);
                Error(name, fmt::format("variable \"{}\" is {}, not {}", ref.get<std::string>(),
                                        ToString(variable->value.Type()), ToString(*type)));
                return;
            }
            param.SetType(variable->value.Type(), variable->value.EnumType());
        } else if (type) {
            param.SetType(*type, enumType);
        }
    } else if (type) {
        param.SetType(*type, enumType);
    }
    // The cast selects the FsmParam overload; without it this overload would call itself without
    // end.
    Param(name, static_cast<FsmParam&>(param));
}

void FsmParamReader::Param(std::string_view name, EventParam& event) {
    const auto* json = Take(name);
    if (!json) return;
    if (json->is_null())
        event.SetName({});
    else if (json->is_string())
        event.SetName(json->get<std::string>());
    else
        Error(name, "an event is given by its name");
}

void FsmParamReader::Param(std::string_view name, TargetObject& target) {
    const auto* json = params_.is_object() ? &params_ : nullptr;
    auto it = json ? json->find(std::string(name)) : params_.end();
    // Returns before Use, so an absent key keeps the target the action was constructed with.
    if (!json || it == json->end()) {
        claimed_.emplace(name);
        return;
    }
    // Only the exact string "owner" is special; anything else is read like an ordinary object
    // parameter, references included.
    if (it->is_string() && it->get<std::string>() == "owner") {
        claimed_.emplace(name);
        target.SetOwner();
        return;
    }
    GameObjectParam object;
    Param(name, object);
    target.Use(std::move(object));
}

void FsmParamReader::Param(std::string_view name, EventTarget& target) {
    target.Read(*this, name);
}

void FsmParamReader::Param(std::string_view name, TemplateControl& control) {
    control.Read(*this, name);
}

void FsmParamReader::Param(std::string_view name, bool& value) {
    const auto* json = Take(name);
    if (!json) return;
    if (json->is_boolean())
        value = json->get<bool>();
    else
        Error(name, "expected true or false");
}

void FsmParamReader::Param(std::string_view name, std::int32_t& value) {
    const auto* json = Take(name);
    if (!json) return;
    // Going through FsmValue gives the same rules as an Int variable: the text "12" is accepted,
    // while 3.0 and 3000000000 are refused.
    FsmValue v(VarType::Int);
    if (v.FromJson(*json))
        value = v.AsInt();
    else
        Error(name, "expected an int");
}

void FsmParamReader::Param(std::string_view name, float& value) {
    const auto* json = Take(name);
    if (!json) return;
    FsmValue v(VarType::Float);
    if (v.FromJson(*json))
        value = v.AsFloat();
    else
        Error(name, "expected a number");
}

void FsmParamReader::Param(std::string_view name, std::string& value) {
    const auto* json = Take(name);
    if (!json) return;
    if (json->is_string())
        value = json->get<std::string>();
    else
        Error(name, "expected a string");
}

void FsmParamReader::ReadEnum(std::string_view name, std::int32_t& value, const FsmEnumType& type) {
    const auto* json = Take(name);
    if (!json) return;
    // A number is taken as it stands, without a lookup in the enumeration; only text has to match
    // a value name. On failure value is unchanged, so the template overload writes back what it
    // started with.
    if (json->is_number_integer()) {
        value = json->get<std::int32_t>();
        return;
    }
    if (json->is_string())
        if (auto v = type.ValueOf(json->get<std::string>())) {
            value = *v;
            return;
        }
    Error(name, fmt::format("{} is not a value of {}", json->dump(), type.Name()));
}

bool FsmParamReader::Finish() {
    if (params_.is_object())
        for (const auto& [key, value] : params_.items())
            if (!claimed_.count(key)) Error(key, "unknown parameter");
    return ok_;
}

} // namespace rr::platform::fsm
