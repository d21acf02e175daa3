#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParamReader.h"
#include "platform/fsm/actions/EveryFrameAction.h"

#include <cstdint>
#include <optional>

namespace rr::platform::fsm {

// Operations of "IntOperation" and "FloatOperation".
enum class FsmArithmetic { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Min = 4, Max = 5 };
const FsmEnumType& FsmArithmeticType();
// a op b as 32-bit arithmetic (results wrap; division truncates toward zero); nothing for a zero
// divisor.
std::optional<std::int32_t> IntArithmetic(FsmArithmetic op, std::int32_t a, std::int32_t b);

// "IntAdd": intVariable += add.
class IntAddAction : public EveryFrameAction<IntAddAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    IntParam intVariable;
    IntParam add;

private:
    friend EveryFrameAction;
    void Apply();
};

// "FloatAdd": floatVariable += add (times the frame's delta time with `perSecond`).
class FloatAddAction : public EveryFrameAction<FloatAddAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    FloatParam floatVariable;
    FloatParam add;
    bool perSecond = false;

private:
    friend EveryFrameAction;
    void Apply();
};

// "IntOperation": storeResult = integer1 op integer2; division truncates toward zero. A zero
// divisor is logged and leaves the result unchanged.
class IntOperationAction : public EveryFrameAction<IntOperationAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    IntParam integer1;
    IntParam integer2;
    FsmArithmetic operation = FsmArithmetic::Add;
    IntParam storeResult;

private:
    friend EveryFrameAction;
    void Apply();
};

// "FloatOperation": storeResult = float1 op float2; a zero divisor is logged and skipped.
class FloatOperationAction : public EveryFrameAction<FloatOperationAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    FloatParam float1;
    FloatParam float2;
    FsmArithmetic operation = FsmArithmetic::Add;
    FloatParam storeResult;

private:
    friend EveryFrameAction;
    void Apply();
};

} // namespace rr::platform::fsm
