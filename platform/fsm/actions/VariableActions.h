#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParamReader.h"

namespace rr::platform::fsm {

// "SetVariable": variable = value (any kind; ints and floats convert).
class SetVariableAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FsmAny variable;
    FsmAny value;
    bool everyFrame = false;
};

// "IntCompare", "FloatCompare" (within `tolerance`): sends `equal`, `lessThan` or `greaterThan`
// (comparing the first with the second) to its own machine.
class IntCompareAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FsmInt integer1;
    FsmInt integer2;
    FsmEventParam equal;
    FsmEventParam lessThan;
    FsmEventParam greaterThan;
    bool everyFrame = false;

private:
    void Compare();
};

class FloatCompareAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FsmFloat float1;
    FsmFloat float2;
    FsmFloat tolerance{0.0f};
    FsmEventParam equal;
    FsmEventParam lessThan;
    FsmEventParam greaterThan;
    bool everyFrame = false;

private:
    void Compare();
};

// "BoolTest": sends `isTrue` or `isFalse`.
class BoolTestAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FsmBool boolVariable;
    FsmEventParam isTrue;
    FsmEventParam isFalse;
    bool everyFrame = false;

private:
    void Test();
};

// "StringCompare": sends `equal` or `notEqual` (exact, case-sensitive unless `ignoreCase`).
class StringCompareAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FsmString string1;
    FsmString string2;
    FsmEventParam equal;
    FsmEventParam notEqual;
    bool ignoreCase = false;
    bool everyFrame = false;

private:
    void Compare();
};

} // namespace rr::platform::fsm
