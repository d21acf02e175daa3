/*
 * Integer, text and vector actions for state machines. The two division actions share their
 * parameter declaration and zero check, and finish before computing, so a refused division still
 * ends the action. The clamp and the integer operator instead supply Apply to their
 * EveryFrameAction base, which has friend access to it.
 */
#include "game/actions/ValueActions.h"

#include "framework/utils/IntToStringConverter.h"
#include "platform/core/Log.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmParamReader.h"

#include <cstdint>
#include <fmt/format.h>

namespace rr::game {

namespace {

using platform::fsm::FsmParamReader;

// Takes the base parameter type for storeTo because the quotient is stored as a float and the
// remainder as an integer.
void DeclareDivision(FsmParamReader& p, platform::fsm::IntParam& divident, platform::fsm::IntParam& divider,
                     platform::fsm::FsmParam& storeTo) {
    p.Param("Divident", divident);
    p.Param("Divider", divider);
    p.Param("StoreTo", storeTo);
}

// False, with an error line, for a zero divisor.
bool CanDivide(const platform::fsm::FsmAction& action, std::int32_t divider) {
    if (divider != 0) return true;
    platform::Log::Error(fmt::format("{}: division by zero, result left unchanged", action.TypeName()));
    return false;
}

// With the range (0, 10), 12 gives 10 and -3 gives 0. NaN fails both comparisons and comes back
// unchanged.
float Clamp(float value, const platform::Vector2& range) {
    if (value < range.x) return range.x;
    if (value > range.y) return range.y;
    return value;
}

} // namespace

void GetQuotient::DeclareParams(FsmParamReader& p) {
    DeclareDivision(p, Divident, Divider, StoreTo);
}

// Dividing 7 by -2 stores -3.0. The division is done on integers and only its result becomes a
// float, so quotients beyond 2^24 may be rounded: 16777217 / 1 stores 16777216.
void GetQuotient::OnEnter() {
    Finish();
    if (!CanDivide(*this, Divider.Value())) return;
    // In 64 bits: the lowest int divided by -1 has no 32-bit quotient.
    StoreTo.SetValue(static_cast<float>(static_cast<std::int64_t>(Divident.Value()) / Divider.Value()));
}

void GetRemainder::DeclareParams(FsmParamReader& p) {
    DeclareDivision(p, Divident, Divider, StoreTo);
}

void GetRemainder::OnEnter() {
    Finish();
    if (!CanDivide(*this, Divider.Value())) return;
    // Widened for the same reason as the quotient: the lowest int % -1 is undefined in 32 bits but
    // gives 0 in 64. For example, -7 % 3 stores -1.
    StoreTo.SetValue(
        static_cast<std::int32_t>(static_cast<std::int64_t>(Divident.Value()) % Divider.Value()));
}

void IntToStringCached::DeclareParams(FsmParamReader& p) {
    p.Param("SourceValue", SourceValue);
    p.Param("ResultValue", ResultValue);
}

void IntToStringCached::OnEnter() {
    Finish();
    ResultValue.SetValue(framework::IntToStringConverter::ToStringFromCache(SourceValue.Value()));
}

void Vector3ClampXYZ::DeclareParams(FsmParamReader& p) {
    p.Param("vector", vector);
    p.Param("xRange", xRange);
    p.Param("yRange", yRange);
    p.Param("zRange", zRange);
    p.Param("clampValue", clampValue);
    p.Param("everyFrame", everyFrame);
}

void Vector3ClampXYZ::Apply() {
    const auto v = vector.Value();
    clampValue.SetValue({Clamp(v.x, xRange.Value()), Clamp(v.y, yRange.Value()), Clamp(v.z, zRange.Value())});
}

void FsmIntOperator::DeclareParams(FsmParamReader& p) {
    p.Param("gameObject", gameObject);
    p.Param("fsmName", fsmName);
    p.Param("variableName", variableName);
    p.Param("Value", Value);
    p.Param("operation", operation, platform::fsm::FsmArithmeticType());
    p.Param("ModifyFsmValue", ModifyFsmValue);
    p.Param("everyFrame", everyFrame);
    p.Param("StoreResult", StoreResult);
}

void FsmIntOperator::Apply() {
    const auto object = gameObject.Resolve(Owner());
    if (!object) return;
    // The weak pointer does not keep the machine alive; once the machine is gone, lock gives null
    // and the lookup below runs again.
    auto machine = machine_.lock();
    // The lookup, and with it the read of fsmName, happens only for a new object or a lost
    // machine. A failed lookup leaves machine_ empty, so the next run tries again.
    if (object != lastObject_ || !machine) {
        lastObject_ = object;
        machine = platform::fsm::Fsm::FindMachine(object, fsmName.Value());
        machine_ = machine;
        if (!machine) return;
    }
    // Looked up by name on each run, so a changed variableName takes effect at once. A missing
    // integer variable leaves StoreResult as it was.
    auto* variable = machine->Variables().Find(variableName.Value(), platform::fsm::VarType::Int);
    if (!variable) return;
    const auto result = platform::fsm::IntArithmetic(operation, variable->value.AsInt(), Value.Value());
    if (!result) {
        // Called with a constant zero just for its error line; the return value is not needed.
        CanDivide(*this, 0);
        return;
    }
    // Without ModifyFsmValue the other machine's variable is only read, so repeated runs start
    // from the same operand instead of accumulating.
    if (ModifyFsmValue.Value()) {
        variable->value.SetInt(*result);
        StoreResult.SetValue(variable->value.AsInt());
    } else {
        StoreResult.SetValue(*result);
    }
}

} // namespace rr::game
