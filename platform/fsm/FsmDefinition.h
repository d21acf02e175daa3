#pragma once

#include "platform/fsm/FsmEvents.h"
#include "platform/fsm/VariableSet.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform::fsm {

// The authored form of a machine: shared, read-only, and turned into a running Fsm per instance.
// JSON layout in docs/decisions/fsm.md.
struct FsmTransitionDef {
    std::string event;
    std::string to;
    FsmEvents::Id eventId = FsmEvents::kNone;
    int toState = -1;
};

struct FsmActionDef {
    std::string type;
    std::shared_ptr<const nlohmann::ordered_json> params; // the action's own keys, read through DeclareParams
};

struct FsmStateDef {
    std::string name;
    std::vector<FsmActionDef> actions;
    std::vector<FsmTransitionDef> transitions;
};

class FsmDefinition {
public:
    std::string name;
    int startState = 0;
    VariableSet variables;
    std::shared_ptr<const nlohmann::ordered_json> globals; // declared into GlobalVariables when a machine is built; may be empty
    std::vector<FsmStateDef> states;
    std::vector<FsmTransitionDef> globalTransitions;

    // Reads a machine. Structural faults (unknown target state, missing names) are logged and the
    // offending part is dropped; answers empty only when the text is not a machine at all.
    static std::shared_ptr<const FsmDefinition> FromJson(const nlohmann::ordered_json& json,
                                                         std::string_view context);
    static std::shared_ptr<const FsmDefinition> Parse(std::string_view text, std::string_view context);
    nlohmann::ordered_json ToJson() const;

    int FindState(std::string_view stateName) const;
};

using FsmDefinitionPtr = std::shared_ptr<const FsmDefinition>;

} // namespace rr::platform::fsm
