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

    AnyParam variable;
    AnyParam value;
    bool everyFrame = false;
};

// "IntCompare", "FloatCompare" (within `tolerance`): sends `equal`, `lessThan` or `greaterThan`
// (comparing the first with the second) to its own machine.
class IntCompareAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    IntParam integer1;
    IntParam integer2;
    EventParam equal;
    EventParam lessThan;
    EventParam greaterThan;
    bool everyFrame = false;

private:
    void Compare();
};

class FloatCompareAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override;
    void OnEnter() override;
    void OnUpdate() override;

    FloatParam float1;
    FloatParam float2;
    FloatParam tolerance{0.0f};
    EventParam equal;
    EventParam lessThan;
    EventParam greaterThan;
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

    BoolParam boolVariable;
    EventParam isTrue;
    EventParam isFalse;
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

    StringParam string1;
    StringParam string2;
    EventParam equal;
    EventParam notEqual;
    bool ignoreCase = false;
    bool everyFrame = false;

private:
    void Compare();
};

} // namespace rr::platform::fsm
