#pragma once

#include "platform/fsm/FsmValue.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rr::platform::fsm {

// A named variable. Its address is stable for the life of its container, so action parameters
// bind to it once instead of looking the name up every frame.
struct Variable {
    std::string name;
    FsmValue value;
};

// The variables of one machine (or the global set), in declaration order, read and written by name.
// Typed reads of a missing name or of another kind answer the kind's default; typed writes answer
// false and change nothing.
class VariableSet {
public:
    VariableSet() = default;
    VariableSet(const VariableSet& other);
    VariableSet& operator=(const VariableSet& other);
    VariableSet(VariableSet&&) noexcept = default;
    VariableSet& operator=(VariableSet&&) noexcept = default;

    // Adds a variable, or answers the existing one of that name when it has the same kind (its
    // value is kept). A name held by another kind answers nullptr.
    Variable* Declare(std::string_view name, FsmValue initial);
    Variable* Find(std::string_view name);
    const Variable* Find(std::string_view name) const;
    Variable* Find(std::string_view name, VarType type);
    const Variable* Find(std::string_view name, VarType type) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Has(std::string_view name, VarType type) const { return Find(name, type) != nullptr; }
    // The kind of a variable, or nothing when there is none of that name.
    std::optional<VarType> TypeOf(std::string_view name) const;

    std::int32_t GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    std::string GetString(std::string_view name) const;
    std::int32_t GetEnum(std::string_view name) const;
    const FsmValue* Get(std::string_view name) const;

    bool SetInt(std::string_view name, std::int32_t v);
    bool SetFloat(std::string_view name, float v);
    bool SetBool(std::string_view name, bool v);
    bool SetString(std::string_view name, std::string_view v);
    bool SetEnum(std::string_view name, std::int32_t v);
    // Assigns a value of the variable's kind (ints and floats convert).
    bool Set(std::string_view name, const FsmValue& v);
    // Parses a text form with the kind of the variable's current value.
    bool SetFromText(std::string_view name, std::string_view text);

    std::size_t Count() const { return vars_.size(); }
    const Variable& At(std::size_t i) const { return *vars_[i]; }
    Variable& At(std::size_t i) { return *vars_[i]; }
    // Every variable with its value as text, in declaration order.
    std::vector<std::pair<std::string, std::string>> ListAsText() const;

    void Clear() { vars_.clear(); }

    // [{"name": .., "type": .., "value": ..}, ...]; enum variables add "enumType", arrays
    // "elementType". Bad entries are logged and skipped.
    bool LoadJson(const nlohmann::ordered_json& json, std::string_view context);
    nlohmann::ordered_json ToJson() const;

private:
    std::vector<std::unique_ptr<Variable>> vars_;
};

} // namespace rr::platform::fsm
