#pragma once

#include "platform/fsm/FsmEvents.h"
#include "platform/fsm/FsmValue.h"
#include "platform/fsm/FsmVariables.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rr::platform::fsm {

class FsmVariables;

// An action parameter: a constant typed in the action, a variable of the action's machine, a
// global variable, or none. Authored as a JSON literal, {"var": "name"}, {"global": "name"} or null.
// Reading none answers the kind's default; writing to a constant or none does nothing, so outputs
// are simply left unset.
class FsmParam {
public:
    enum class Source { None, Constant, Variable, Global };

    explicit FsmParam(VarType type) : constant_(type) {}
    FsmParam(VarType type, FsmValue constant) : source_(Source::Constant), constant_(std::move(constant)) {
        (void)type;
    }

    VarType Type() const { return constant_.Type(); }
    Source GetSource() const { return source_; }
    bool IsNone() const { return source_ == Source::None; }
    bool IsVariable() const { return source_ == Source::Variable || source_ == Source::Global; }
    // The bound variable's name (empty for a constant or none).
    const std::string& VariableName() const { return variableName_; }

    // The current value (the constant, or the variable's value); the kind's default when none.
    const FsmValue& Get() const;
    // Writes through to the variable; answers false for a constant, none or a lost global.
    bool Set(const FsmValue& value);
    FsmValue* Target();

    void SetNone();
    void SetConstant(FsmValue value);
    // Binds to a machine variable of this parameter's kind (ints and floats do not mix here).
    bool BindVariable(FsmVariables& variables, std::string_view name);
    void BindGlobal(std::string_view name);

protected:
    Source source_ = Source::None;
    FsmValue constant_;
    FsmVariable* variable_ = nullptr;
    std::string variableName_;
    // Globals are looked up again after Engine::Reset cleared them.
    mutable std::uint64_t globalEpoch_ = 0;
    mutable FsmVariable* global_ = nullptr;

    FsmVariable* ResolveGlobal() const;
};

// Typed front-ends used as action fields.
class FsmInt : public FsmParam {
public:
    FsmInt() : FsmParam(VarType::Int) {}
    explicit FsmInt(std::int32_t v) : FsmParam(VarType::Int, FsmValue::Int(v)) {}
    std::int32_t Value() const { return Get().AsInt(); }
    void SetValue(std::int32_t v);
};

class FsmFloat : public FsmParam {
public:
    FsmFloat() : FsmParam(VarType::Float) {}
    explicit FsmFloat(float v) : FsmParam(VarType::Float, FsmValue::Float(v)) {}
    float Value() const { return Get().AsFloat(); }
    void SetValue(float v);
};

class FsmBool : public FsmParam {
public:
    FsmBool() : FsmParam(VarType::Bool) {}
    explicit FsmBool(bool v) : FsmParam(VarType::Bool, FsmValue::Bool(v)) {}
    bool Value() const { return Get().AsBool(); }
    void SetValue(bool v);
};

class FsmString : public FsmParam {
public:
    FsmString() : FsmParam(VarType::String) {}
    explicit FsmString(std::string v) : FsmParam(VarType::String, FsmValue::String(std::move(v))) {}
    const std::string& Value() const { return Get().AsString(); }
    void SetValue(std::string_view v);
};

class FsmEnum : public FsmParam {
public:
    explicit FsmEnum(FsmEnumTypePtr type = {})
        : FsmParam(VarType::Enum, FsmValue::Enum(std::move(type), 0)) {}
    FsmEnum(FsmEnumTypePtr type, std::int32_t v)
        : FsmParam(VarType::Enum, FsmValue::Enum(std::move(type), v)) {}
    std::int32_t Value() const { return Get().AsEnum(); }
    template <class E>
    E As() const {
        return static_cast<E>(Value());
    }
    void SetValue(std::int32_t v);
};

// Vector2, Vector3, Rotation, Color, Object, SceneObject and Array parameters read and write
// through FsmValue (Get / Set).
class FsmTypedParam : public FsmParam {
public:
    explicit FsmTypedParam(VarType type) : FsmParam(type) {}
};

// A parameter of any kind, fixed when it is declared (the kind of another parameter, usually).
class FsmAny : public FsmParam {
public:
    FsmAny() : FsmParam(VarType::Int) {}
    void SetType(VarType type, FsmEnumTypePtr enumType = {});
};

// An event an action sends; authored as the event's name, or null for none.
class FsmEventParam {
public:
    FsmEventParam() = default;
    explicit FsmEventParam(std::string_view name) { SetName(name); }
    bool IsNone() const { return id_ == FsmEvents::kNone; }
    FsmEvents::Id Id() const { return id_; }
    const std::string& Name() const { return FsmEvents::Name(id_); }
    void SetName(std::string_view name) { id_ = name.empty() ? FsmEvents::kNone : FsmEvents::Intern(name); }

private:
    FsmEvents::Id id_ = FsmEvents::kNone;
};

} // namespace rr::platform::fsm
