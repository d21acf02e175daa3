#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/actions/EveryFrameAction.h"
#include "platform/fsm/actions/MathActions.h"

#include <memory>

namespace rr::game {

// StoreTo = Divident / Divider, cut toward zero, as a float. A zero divisor is logged and leaves
// StoreTo unchanged (so do the remainder and FsmIntOperator's Divide).
class GetQuotient final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::IntParam Divident;
    platform::fsm::IntParam Divider;
    platform::fsm::FloatParam StoreTo;
};

// StoreTo = the remainder of Divident / Divider, with the sign of Divident.
class GetRemainder final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::IntParam Divident;
    platform::fsm::IntParam Divider;
    platform::fsm::IntParam StoreTo;
};

// ResultValue = the decimal text of SourceValue, each value formatted once for the process.
class IntToStringCached final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::IntParam SourceValue;
    platform::fsm::StringParam ResultValue;
};

// clampValue = `vector` with each axis clamped to its range (x: minimum, y: maximum); a value below
// the minimum gives the minimum even when the minimum is above the maximum.
class Vector3ClampXYZ final : public platform::fsm::EveryFrameAction<Vector3ClampXYZ> {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;

    platform::fsm::Vector3Param vector;
    platform::fsm::Vector2Param xRange;
    platform::fsm::Vector2Param yRange;
    platform::fsm::Vector2Param zRange;
    platform::fsm::Vector3Param clampValue;

private:
    friend EveryFrameAction;
    void Apply();
};

// StoreResult = (the integer `variableName` of the machine `fsmName` on the target object) op Value;
// with ModifyFsmValue the result is also written back into that machine's variable.
class FsmIntOperator final : public platform::fsm::EveryFrameAction<FsmIntOperator> {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;

    platform::fsm::TargetObject gameObject;
    platform::fsm::StringParam fsmName;
    platform::fsm::StringParam variableName;
    platform::fsm::IntParam Value;
    platform::fsm::FsmArithmetic operation = platform::fsm::FsmArithmetic::Add;
    platform::fsm::BoolParam ModifyFsmValue;
    platform::fsm::IntParam StoreResult;

private:
    friend EveryFrameAction;
    void Apply();

    // The machine looked up for the object of the previous run.
    platform::Ref<platform::GameObject> lastObject_;
    std::weak_ptr<platform::fsm::Fsm> machine_;
};

} // namespace rr::game
