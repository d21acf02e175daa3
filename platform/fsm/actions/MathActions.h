#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParamReader.h"

namespace rr::platform::fsm {

// Operations of "IntOperation" and "FloatOperation".
enum class FsmArithmetic { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Min = 4, Max = 5 };
const FsmEnumType& FsmArithmeticType();

// "IntAdd": intVariable += add.
class IntAddAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    IntParam intVariable;
    IntParam add;
    bool everyFrame = false;
};

// "FloatAdd": floatVariable += add (times the frame's delta time with `perSecond`).
class FloatAddAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FloatParam floatVariable;
    FloatParam add;
    bool everyFrame = false;
    bool perSecond = false;

private:
    void Apply();
};

// "IntOperation": storeResult = integer1 op integer2; division truncates toward zero. A zero
// divisor is logged and leaves the result unchanged.
class IntOperationAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    IntParam integer1;
    IntParam integer2;
    FsmArithmetic operation = FsmArithmetic::Add;
    IntParam storeResult;
    bool everyFrame = false;

private:
    void Apply();
};

// "FloatOperation": storeResult = float1 op float2; a zero divisor is logged and skipped.
class FloatOperationAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FloatParam float1;
    FloatParam float2;
    FsmArithmetic operation = FsmArithmetic::Add;
    FloatParam storeResult;
    bool everyFrame = false;

private:
    void Apply();
};

} // namespace rr::platform::fsm
