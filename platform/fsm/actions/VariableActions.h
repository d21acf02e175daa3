#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParamReader.h"
#include "platform/fsm/actions/EveryFrameAction.h"

namespace rr::platform::fsm {

// "SetVariable": variable = value (any kind; ints and floats convert).
class SetVariableAction : public EveryFrameAction<SetVariableAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    AnyParam variable;
    AnyParam value;

private:
    friend EveryFrameAction;
    void Apply();
};

// "IntCompare", "FloatCompare" (within `tolerance`): sends `equal`, `lessThan` or `greaterThan`
// (comparing the first with the second) to its own machine.
class IntCompareAction : public EveryFrameAction<IntCompareAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    IntParam integer1;
    IntParam integer2;
    EventParam equal;
    EventParam lessThan;
    EventParam greaterThan;

private:
    friend EveryFrameAction;
    void Apply();
};

class FloatCompareAction : public EveryFrameAction<FloatCompareAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    FloatParam float1;
    FloatParam float2;
    FloatParam tolerance{0.0f};
    EventParam equal;
    EventParam lessThan;
    EventParam greaterThan;

private:
    friend EveryFrameAction;
    void Apply();
};

// "BoolTest": sends `isTrue` or `isFalse`.
class BoolTestAction : public EveryFrameAction<BoolTestAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    BoolParam boolVariable;
    EventParam isTrue;
    EventParam isFalse;

private:
    friend EveryFrameAction;
    void Apply();
};

// "StringCompare": sends `equal` or `notEqual` (exact, case-sensitive unless `ignoreCase`).
class StringCompareAction : public EveryFrameAction<StringCompareAction> {
public:
    void DeclareParams(FsmParamReader& p) override;

    StringParam string1;
    StringParam string2;
    EventParam equal;
    EventParam notEqual;
    bool ignoreCase = false;

private:
    friend EveryFrameAction;
    void Apply();
};

} // namespace rr::platform::fsm
