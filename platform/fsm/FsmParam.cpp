/*
 * Finds the value behind an action parameter on each read or write: its own constant, a machine
 * variable held by pointer, or a global looked up on demand. Get serves the reads and Target the
 * writes; Target answers null when there is nothing to write to, which turns the setters into
 * no-ops. constant_ also carries the parameter's kind, even while a variable is bound.
 */
#include "platform/fsm/FsmParam.h"

#include "platform/core/GameObject.h"
#include "platform/fsm/GlobalVariables.h"

namespace rr::platform::fsm {

Variable* FsmParam::ResolveGlobal() const {
    auto epoch = GlobalVariables::Epoch();
    // The cached pointer counts only for the epoch it was found in; once the globals have been
    // cleared it could dangle.
    if (globalEpoch_ != epoch || !global_) {
        global_ = GlobalVariables::Variables().Find(variableName_, constant_.Type());
        // A global declared later is found on a later read; a found one is kept until Reset.
        globalEpoch_ = global_ ? epoch : 0;
    }
    return global_;
}

const FsmValue& FsmParam::Get() const {
    switch (source_) {
    case Source::Variable:
        return variable_->value;
    case Source::Global:
        // A global that is not found falls through to constant_, just as none does.
        if (auto* g = ResolveGlobal()) return g->value;
        break;
    default:
        break;
    }
    return constant_;
}

FsmValue* FsmParam::Target() {
    if (source_ == Source::Variable) return &variable_->value;
    if (source_ == Source::Global) {
        auto* g = ResolveGlobal();
        return g ? &g->value : nullptr;
    }
    return nullptr;
}

bool FsmParam::Set(const FsmValue& value) {
    auto* target = Target();
    return target && target->Assign(value);
}

namespace {
// The kind's default, keeping an enum's type and an array's element kind.
FsmValue BlankOf(const FsmValue& prototype) {
    if (prototype.Type() == VarType::Enum) return FsmValue::Enum(prototype.EnumType(), 0);
    if (prototype.Type() == VarType::Array)
        return FsmValue::Array(prototype.ElementType(), {}, prototype.EnumType());
    return FsmValue(prototype.Type());
}
} // namespace

void FsmParam::SetNone() {
    source_ = Source::None;
    variable_ = nullptr;
    variableName_.clear();
    constant_ = BlankOf(constant_);
}

void FsmParam::SetConstant(FsmValue value) {
    // Starts from a blank of this parameter's kind and takes the value through Assign, instead of
    // adopting the given value's kind outright.
    FsmValue typed = BlankOf(constant_);
    typed.Assign(value);
    constant_ = std::move(typed);
    source_ = Source::Constant;
    variable_ = nullptr;
    variableName_.clear();
}

bool FsmParam::BindVariable(VariableSet& variables, std::string_view name) {
    // An array parameter takes an array variable of any element kind; the action reads its kind.
    auto* v = variables.Find(name, constant_.Type());
    // A miss leaves the earlier source in force. A hit keeps a raw pointer, so the set must
    // outlive the binding and keep the variable in place.
    if (!v) return false;
    source_ = Source::Variable;
    variable_ = v;
    variableName_ = std::string(name);
    return true;
}

// Does no lookup, so a global can be bound before it is declared. Clearing the cache makes the
// next read search for the new name instead of reusing the old pointer.
void FsmParam::BindGlobal(std::string_view name) {
    source_ = Source::Global;
    variable_ = nullptr;
    variableName_ = std::string(name);
    global_ = nullptr;
    globalEpoch_ = 0;
}

void IntParam::SetValue(std::int32_t v) {
    if (auto* t = Target()) t->SetInt(v);
}
void FloatParam::SetValue(float v) {
    if (auto* t = Target()) t->SetFloat(v);
}
void BoolParam::SetValue(bool v) {
    if (auto* t = Target()) t->SetBool(v);
}
void StringParam::SetValue(std::string_view v) {
    if (auto* t = Target()) t->SetString(v);
}
void EnumParam::SetValue(std::int32_t v) {
    if (auto* t = Target()) t->SetEnum(v);
}

Ref<GameObject> GameObjectParam::Value() const {
    // Scene-object values only ever hold GameObjects; the static downcast avoids a type check.
    const auto& ref = Get().AsObject().ref;
    return ref ? Ref<GameObject>(static_cast<GameObject*>(ref.get())) : Ref<GameObject>();
}

void GameObjectParam::SetValue(const Ref<GameObject>& v) {
    Set(FsmValue::SceneObject(FsmObjectRef(Ref<Object>(v))));
}

// Call it before binding, because both BindVariable and the global lookup search by the kind held
// in constant_.
void AnyParam::SetType(VarType type, FsmEnumTypePtr enumType) {
    if (type == VarType::Enum)
        constant_ = FsmValue::Enum(std::move(enumType), 0);
    else
        constant_ = FsmValue(type);
}

} // namespace rr::platform::fsm
