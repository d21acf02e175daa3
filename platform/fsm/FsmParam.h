#pragma once

#include "platform/fsm/FsmEvents.h"
#include "platform/fsm/FsmValue.h"
#include "platform/fsm/VariableSet.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rr::platform {
class GameObject;
}

namespace rr::platform::fsm {

class VariableSet;

// An action parameter: a constant typed in the action, a variable of the action's machine, a
// global variable, or none. Authored as a JSON literal, {"var": "name"}, {"global": "name"} or null.
// Reading none answers the kind's default; writing to a constant or none does nothing, so outputs
// are simply left unset.
class FsmParam {
public:
    enum class Source { None, Constant, Variable, Global };

    // None, of the kind.
    explicit FsmParam(VarType type) : constant_(type) {}
    // A constant.
    explicit FsmParam(FsmValue constant) : source_(Source::Constant), constant_(std::move(constant)) {}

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
    bool BindVariable(VariableSet& variables, std::string_view name);
    void BindGlobal(std::string_view name);

protected:
    Source source_ = Source::None;
    FsmValue constant_;
    Variable* variable_ = nullptr;
    std::string variableName_;
    // Globals are looked up again after Engine::Reset cleared them.
    mutable std::uint64_t globalEpoch_ = 0;
    mutable Variable* global_ = nullptr;

    Variable* ResolveGlobal() const;
};

// Typed front-ends used as action fields.
class IntParam : public FsmParam {
public:
    IntParam() : FsmParam(VarType::Int) {}
    explicit IntParam(std::int32_t v) : FsmParam(FsmValue::Int(v)) {}
    std::int32_t Value() const { return Get().AsInt(); }
    void SetValue(std::int32_t v);
};

class FloatParam : public FsmParam {
public:
    FloatParam() : FsmParam(VarType::Float) {}
    explicit FloatParam(float v) : FsmParam(FsmValue::Float(v)) {}
    float Value() const { return Get().AsFloat(); }
    void SetValue(float v);
};

class BoolParam : public FsmParam {
public:
    BoolParam() : FsmParam(VarType::Bool) {}
    explicit BoolParam(bool v) : FsmParam(FsmValue::Bool(v)) {}
    bool Value() const { return Get().AsBool(); }
    void SetValue(bool v);
};

class StringParam : public FsmParam {
public:
    StringParam() : FsmParam(VarType::String) {}
    explicit StringParam(std::string v) : FsmParam(FsmValue::String(std::move(v))) {}
    const std::string& Value() const { return Get().AsString(); }
    void SetValue(std::string_view v);
};

class EnumParam : public FsmParam {
public:
    // None, of that enumeration.
    explicit EnumParam(FsmEnumTypePtr type = {}) : FsmParam(FsmValue::Enum(std::move(type), 0)) {
        source_ = Source::None;
    }
    EnumParam(FsmEnumTypePtr type, std::int32_t v) : FsmParam(FsmValue::Enum(std::move(type), v)) {}
    std::int32_t Value() const { return Get().AsEnum(); }
    template <class E>
    E As() const {
        return static_cast<E>(Value());
    }
    void SetValue(std::int32_t v);
};

class Vector2Param : public FsmParam {
public:
    Vector2Param() : FsmParam(VarType::Vector2) {}
    explicit Vector2Param(const platform::Vector2& v) : FsmParam(FsmValue::Of(v)) {}
    platform::Vector2 Value() const { return Get().AsVector2(); }
    void SetValue(const platform::Vector2& v) { Set(FsmValue::Of(v)); }
};

class Vector3Param : public FsmParam {
public:
    Vector3Param() : FsmParam(VarType::Vector3) {}
    explicit Vector3Param(const platform::Vector3& v) : FsmParam(FsmValue::Of(v)) {}
    platform::Vector3 Value() const { return Get().AsVector3(); }
    void SetValue(const platform::Vector3& v) { Set(FsmValue::Of(v)); }
};

class RotationParam : public FsmParam {
public:
    RotationParam() : FsmParam(VarType::Rotation) {}
    explicit RotationParam(const Quaternion& q) : FsmParam(FsmValue::Of(q)) {}
    Quaternion Value() const { return Get().AsQuaternion(); }
    void SetValue(const Quaternion& q) { Set(FsmValue::Of(q)); }
};

class ColorParam : public FsmParam {
public:
    ColorParam() : FsmParam(VarType::Color) {}
    explicit ColorParam(const platform::Color& c) : FsmParam(FsmValue::Of(c)) {}
    platform::Color Value() const { return Get().AsColor(); }
    void SetValue(const platform::Color& c) { Set(FsmValue::Of(c)); }
};

// An object value: a component (a quest model, a controller) or any scene object.
class ObjectParam : public FsmParam {
public:
    ObjectParam() : FsmParam(VarType::Object) {}
    const Ref<platform::Object>& Value() const { return Get().AsObject().ref; }
    template <class T>
    Ref<T> As() const {
        return Get().AsObject().As<T>();
    }
    void SetValue(const FsmObjectRef& v) { Set(FsmValue::Object(v)); }
};

// A scene-object value (a GameObject).
class GameObjectParam : public FsmParam {
public:
    GameObjectParam() : FsmParam(VarType::SceneObject) {}
    Ref<GameObject> Value() const;
    void SetValue(const Ref<GameObject>& v);
};

// An array value; the element kind comes from the bound variable.
class ArrayParam : public FsmParam {
public:
    ArrayParam() : FsmParam(VarType::Array) {}
    const std::vector<FsmValue>& Items() const { return Get().Items(); }
    VarType ElementType() const { return Get().ElementType(); }
};

// A parameter of any kind, fixed when it is declared (the kind of another parameter, usually).
class AnyParam : public FsmParam {
public:
    AnyParam() : FsmParam(VarType::Int) {}
    void SetType(VarType type, FsmEnumTypePtr enumType = {});
};

// "The target object" of an action: the machine's own object unless the action names another one
// (a scene-object parameter). Authored as "owner" (or absent) or as a scene-object parameter.
class TargetObject {
public:
    bool IsOwner() const { return owner_; }
    void SetOwner() { owner_ = true; }
    GameObjectParam& Object() { return object_; }
    void Use(GameObjectParam object) {
        object_ = std::move(object);
        owner_ = false;
    }
    // The object for `owner` (the machine's own object); empty when the chosen one is gone.
    Ref<GameObject> Resolve(const Ref<GameObject>& owner) const { return owner_ ? owner : object_.Value(); }

private:
    bool owner_ = true;
    GameObjectParam object_;
};

// An event an action sends; authored as the event's name, or null for none.
class EventParam {
public:
    EventParam() = default;
    explicit EventParam(std::string_view name) { SetName(name); }
    bool IsNone() const { return id_ == FsmEvents::kNone; }
    FsmEvents::Id Id() const { return id_; }
    const std::string& Name() const { return FsmEvents::Name(id_); }
    void SetName(std::string_view name) { id_ = name.empty() ? FsmEvents::kNone : FsmEvents::Intern(name); }

private:
    FsmEvents::Id id_ = FsmEvents::kNone;
};

} // namespace rr::platform::fsm
