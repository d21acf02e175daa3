#pragma once

#include "platform/fsm/VariableSet.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace rr::platform::fsm {

// The variables shared by every machine and reachable from code. They are declared by authored
// content (a machine's "globals") or by code; writing or reading a name that is not declared with
// that kind is a configuration error: it is logged, a read answers the default and a write changes
// nothing. Cleared by Engine::Reset.
class GlobalVariables {
public:
    static bool HasInt(std::string_view name);
    static bool HasBool(std::string_view name);
    static bool HasString(std::string_view name);
    static bool Has(std::string_view name);

    // Declares a variable when it does not exist yet; an existing one keeps its value. Answers
    // false when the name is held by another kind.
    static bool DeclareInt(std::string_view name, std::int32_t initial = 0);
    static bool DeclareBool(std::string_view name, bool initial = false);
    static bool DeclareString(std::string_view name, std::string_view initial = {});

    static std::int32_t GetInt(std::string_view name);
    static bool GetBool(std::string_view name);
    static std::string GetString(std::string_view name);

    static bool SetInt(std::string_view name, std::int32_t value);
    static bool SetBool(std::string_view name, bool value);
    static bool SetString(std::string_view name, std::string_view value);

    // Declares the globals of an authored list (same entries as machine variables; int, bool and
    // string only). Existing globals keep their values.
    static bool DeclareFromJson(const nlohmann::ordered_json& json, std::string_view context);

    // The set itself, for parameters that bind to a global and for listing.
    static VariableSet& Variables();
    static void Reset();
    // Changes on every Reset, so cached look-ups know to look again.
    static std::uint64_t Epoch();
};

} // namespace rr::platform::fsm
