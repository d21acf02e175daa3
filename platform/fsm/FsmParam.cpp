#include "platform/fsm/FsmParam.h"

#include "platform/core/GameObject.h"
#include "platform/fsm/GlobalVariables.h"

namespace rr::platform::fsm {

FsmVariable* FsmParam::ResolveGlobal() const {
    auto epoch = GlobalVariables::Epoch();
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

void FsmParam::SetNone() {
    source_ = Source::None;
    variable_ = nullptr;
    variableName_.clear();
    constant_ = FsmValue(constant_.Type());
}

void FsmParam::SetConstant(FsmValue value) {
    auto enumType = constant_.EnumType();
    VarType type = constant_.Type();
    FsmValue typed(type);
    if (type == VarType::Enum) typed = FsmValue::Enum(enumType, 0);
    if (type == VarType::Array) typed = FsmValue::Array(constant_.ElementType(), {}, enumType);
    typed.Assign(value);
    constant_ = std::move(typed);
    source_ = Source::Constant;
    variable_ = nullptr;
    variableName_.clear();
}

bool FsmParam::BindVariable(FsmVariables& variables, std::string_view name) {
    auto* v = variables.Find(name, constant_.Type());
    if (!v) return false;
    if (constant_.Type() == VarType::Array && v->value.ElementType() != constant_.ElementType() &&
        !constant_.Items().empty())
        return false;
    source_ = Source::Variable;
    variable_ = v;
    variableName_ = std::string(name);
    return true;
}

void FsmParam::BindGlobal(std::string_view name) {
    source_ = Source::Global;
    variable_ = nullptr;
    variableName_ = std::string(name);
    global_ = nullptr;
    globalEpoch_ = 0;
}

void FsmInt::SetValue(std::int32_t v) {
    if (auto* t = Target()) t->SetInt(v);
}
void FsmFloat::SetValue(float v) {
    if (auto* t = Target()) t->SetFloat(v);
}
void FsmBool::SetValue(bool v) {
    if (auto* t = Target()) t->SetBool(v);
}
void FsmString::SetValue(std::string_view v) {
    if (auto* t = Target()) t->SetString(v);
}
void FsmEnum::SetValue(std::int32_t v) {
    if (auto* t = Target()) t->SetEnum(v);
}

Ref<GameObject> FsmGameObject::Value() const {
    // Scene-object values only ever hold GameObjects; the static downcast avoids a type check.
    const auto& ref = Get().AsObject().ref;
    return ref ? Ref<GameObject>(static_cast<GameObject*>(ref.get())) : Ref<GameObject>();
}

void FsmGameObject::SetValue(const Ref<GameObject>& v) {
    Set(FsmValue::SceneObject(FsmObjectRef(Ref<Object>(v))));
}

void FsmAny::SetType(VarType type, FsmEnumTypePtr enumType) {
    if (type == VarType::Enum)
        constant_ = FsmValue::Enum(std::move(enumType), 0);
    else
        constant_ = FsmValue(type);
}

} // namespace rr::platform::fsm
