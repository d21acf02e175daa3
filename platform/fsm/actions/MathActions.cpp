/*
 * Does integer and float arithmetic on machine variables. EveryFrameAction calls each Apply on
 * entry and, with `everyFrame`, on updates too. Both operation actions share the Arithmetic
 * template, the integer one by way of IntArithmetic, and store nothing when the divisor is zero.
 */
#include "platform/fsm/actions/MathActions.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/fsm/Fsm.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

namespace rr::platform::fsm {

namespace {

// Stores a op b in `result`; false (result untouched) for a division by zero.
template <class V>
bool Arithmetic(FsmArithmetic op, V a, V b, V& result) {
    switch (op) {
    case FsmArithmetic::Add:
        result = a + b;
        break;
    case FsmArithmetic::Subtract:
        result = a - b;
        break;
    case FsmArithmetic::Multiply:
        result = a * b;
        break;
    case FsmArithmetic::Divide:
        if (b == V(0)) return false;
        result = a / b;
        break;
    case FsmArithmetic::Min:
        result = std::min(a, b);
        break;
    case FsmArithmetic::Max:
        result = std::max(a, b);
        break;
    }
    return true;
}

} // namespace

// The numbers must match the FsmArithmetic enumerators, because authored names are mapped through
// them. As a local static, the table is built on first use and does not depend on the
// initialization order of other files.
const FsmEnumType& FsmArithmeticType() {
    static const FsmEnumType type(
        "FsmArithmetic",
        {{"Add", 0}, {"Subtract", 1}, {"Multiply", 2}, {"Divide", 3}, {"Min", 4}, {"Max", 5}});
    return type;
}

std::optional<std::int32_t> IntArithmetic(FsmArithmetic op, std::int32_t a, std::int32_t b) {
    // 64 bits hold the exact result for any pair of 32-bit operands. 2147483647 + 1 gives
    // 2147483648 here and then wraps to -2147483648; -2147483648 / -1 ends at the same value.
    std::int64_t r = 0;
    if (!Arithmetic<std::int64_t>(op, a, b, r)) return std::nullopt;
    // Wrap like 32-bit arithmetic instead of overflowing (which would be undefined).
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(r));
}

void IntAddAction::DeclareParams(FsmParamReader& p) {
    p.Param("intVariable", intVariable);
    p.Param("add", add);
    p.Param("everyFrame", everyFrame);
}

void IntAddAction::Apply() {
    intVariable.SetValue(intVariable.Value() + add.Value());
}

void FloatAddAction::DeclareParams(FsmParamReader& p) {
    p.Param("floatVariable", floatVariable);
    p.Param("add", add);
    p.Param("everyFrame", everyFrame);
    p.Param("perSecond", perSecond);
}

// With `perSecond`, `add` is a rate: 2 at a delta time of 0.5 adds 1 in that frame. Together with
// `everyFrame`, this makes the total follow elapsed time, not the number of frames.
void FloatAddAction::Apply() {
    floatVariable.SetValue(floatVariable.Value() +
                           (perSecond ? add.Value() * Time::deltaTime() : add.Value()));
}

void IntOperationAction::DeclareParams(FsmParamReader& p) {
    p.Param("integer1", integer1);
    p.Param("integer2", integer2);
    p.Param("operation", operation, FsmArithmeticType());
    p.Param("storeResult", storeResult);
    p.Param("everyFrame", everyFrame);
}

void IntOperationAction::Apply() {
    // Both operands are read before anything is stored, so `storeResult` may be the same variable
    // as an operand. Multiplying a variable by 2 into itself turns 3 into 6.
    const auto r = IntArithmetic(operation, integer1.Value(), integer2.Value());
    if (!r) {
        Log::Error(fmt::format("machine \"{}\": IntOperation divides by zero", Fsm().Name()));
        return;
    }
    storeResult.SetValue(*r);
}

void FloatOperationAction::DeclareParams(FsmParamReader& p) {
    p.Param("float1", float1);
    p.Param("float2", float2);
    p.Param("operation", operation, FsmArithmeticType());
    p.Param("storeResult", storeResult);
    p.Param("everyFrame", everyFrame);
}

void FloatOperationAction::Apply() {
    float r = 0.0f;
    // Negative zero compares equal to zero, so it is refused as a divisor too. `r` is only stored
    // after a successful operation.
    if (!Arithmetic<float>(operation, float1.Value(), float2.Value(), r)) {
        Log::Error(fmt::format("machine \"{}\": FloatOperation divides by zero", Fsm().Name()));
        return;
    }
    storeResult.SetValue(r);
}

} // namespace rr::platform::fsm
