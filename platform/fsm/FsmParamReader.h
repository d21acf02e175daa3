#pragma once

#include "platform/fsm/FsmParam.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

namespace rr::platform::fsm {

class VariableSet;
class EventTarget;
class TemplateControl;

// Reads an action's parameters from its authored JSON and binds variable references to the
// machine's variables. A key that is absent keeps the value the action was constructed with. Faults
// (a missing variable, a value of the wrong kind, an unknown key) are logged with the action's place
// and leave the parameter as constructed.
class FsmParamReader {
public:
    FsmParamReader(const nlohmann::ordered_json& params, VariableSet& variables, std::string context);

    void Param(std::string_view name, FsmParam& param);
    // A parameter of any kind: a variable reference takes the variable's kind; a constant needs
    // `type` (usually the kind of a variable declared before it).
    void Param(std::string_view name, AnyParam& param, std::optional<VarType> type = std::nullopt,
               FsmEnumTypePtr enumType = {});
    void Param(std::string_view name, EventParam& event);
    void Param(std::string_view name, TargetObject& target);
    void Param(std::string_view name, EventTarget& target);
    void Param(std::string_view name, TemplateControl& control);
    // Plain settings that can only be constants.
    void Param(std::string_view name, bool& value);
    void Param(std::string_view name, std::int32_t& value);
    void Param(std::string_view name, float& value);
    void Param(std::string_view name, std::string& value);
    // A C++ enumeration authored by value name (or number) of `type`.
    template <class E>
    requires std::is_enum_v<E>
    void Param(std::string_view name, E& value, const FsmEnumType& type) {
        auto v = static_cast<std::int32_t>(value);
        ReadEnum(name, v, type);
        value = static_cast<E>(v);
    }

    // The raw JSON of a key (null when absent), for parameter kinds with their own layout.
    const nlohmann::ordered_json& Raw(std::string_view name);
    VariableSet& Variables() { return variables_; }
    const std::string& Context() const { return context_; }
    void Error(std::string_view name, std::string_view what);

    // Logs the keys no parameter claimed (usually a misspelt name). Answers whether all was well.
    bool Finish();

private:
    void ReadEnum(std::string_view name, std::int32_t& value, const FsmEnumType& type);
    const nlohmann::ordered_json* Take(std::string_view name);

    const nlohmann::ordered_json& params_;
    VariableSet& variables_;
    std::string context_;
    std::set<std::string, std::less<>> claimed_;
    bool ok_ = true;
};

} // namespace rr::platform::fsm
