/*
 * Assigns variables and turns comparisons into events. EveryFrameAction calls Apply on entry and,
 * with `everyFrame`, on each update, so a comparison then picks and sends an event again every
 * time until the state is left.
 */
#include "platform/fsm/actions/VariableActions.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace rr::platform::fsm {

void SetVariableAction::DeclareParams(FsmParamReader& p) {
    p.Param("variable", variable);
    // Reports a "variable" member that is present but not bound to a variable; an absent one is
    // not reported by this check.
    if (!variable.IsVariable() && !p.Raw("variable").is_null()) p.Error("variable", "must name a variable");
    // The variable must be read first, because its kind and enum type decide how "value" is read.
    // Without a bound variable, no kind is asked for.
    p.Param("value", value, variable.IsVariable() ? std::optional<VarType>(variable.Type()) : std::nullopt,
            variable.Get().EnumType());
    p.Param("everyFrame", everyFrame);
}

void SetVariableAction::Apply() {
    variable.Set(value.Get());
}

void IntCompareAction::DeclareParams(FsmParamReader& p) {
    p.Param("integer1", integer1);
    p.Param("integer2", integer2);
    p.Param("equal", equal);
    p.Param("lessThan", lessThan);
    p.Param("greaterThan", greaterThan);
    p.Param("everyFrame", everyFrame);
}

void IntCompareAction::Apply() {
    auto a = integer1.Value();
    auto b = integer2.Value();
    // Picks exactly one of the three events: 3 against 5 picks `lessThan`.
    SendEvent(a == b ? equal : a < b ? lessThan : greaterThan);
}

void FloatCompareAction::DeclareParams(FsmParamReader& p) {
    p.Param("float1", float1);
    p.Param("float2", float2);
    p.Param("tolerance", tolerance);
    p.Param("equal", equal);
    p.Param("lessThan", lessThan);
    p.Param("greaterThan", greaterThan);
    p.Param("everyFrame", everyFrame);
}

void FloatCompareAction::Apply() {
    auto a = float1.Value();
    auto b = float2.Value();
    // The limit is inclusive, so a tolerance of 0 still accepts identical values. With a tolerance
    // of 0.5, 1.0 and 1.25 count as equal, while 1.0 and 2.0 give `lessThan`.
    if (std::fabs(a - b) <= tolerance.Value())
        SendEvent(equal);
    else
        SendEvent(a < b ? lessThan : greaterThan);
}

void BoolTestAction::DeclareParams(FsmParamReader& p) {
    p.Param("boolVariable", boolVariable);
    p.Param("isTrue", isTrue);
    p.Param("isFalse", isFalse);
    p.Param("everyFrame", everyFrame);
}

void BoolTestAction::Apply() {
    SendEvent(boolVariable.Value() ? isTrue : isFalse);
}

void StringCompareAction::DeclareParams(FsmParamReader& p) {
    p.Param("string1", string1);
    p.Param("string2", string2);
    p.Param("equal", equal);
    p.Param("notEqual", notEqual);
    p.Param("ignoreCase", ignoreCase);
    p.Param("everyFrame", everyFrame);
}

void StringCompareAction::Apply() {
    const auto& a = string1.Value();
    const auto& b = string2.Value();
    // Strings of different length are unequal at once, which also keeps `b[i]` in range in the
    // loop.
    bool same = a.size() == b.size();
    for (std::size_t i = 0; same && i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (ignoreCase) {
            // Folds only the letters A to Z, whatever the locale: 'Q' becomes 'q'. Other bytes,
            // including those of accented letters in UTF-8, must match exactly.
            if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        }
        same = x == y;
    }
    SendEvent(same ? equal : notEqual);
}

} // namespace rr::platform::fsm
