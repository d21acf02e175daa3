#pragma once

#include "platform/fsm/FsmEvents.h"
#include "platform/fsm/FsmValue.h"
#include "platform/fsm/FsmVariables.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rr::platform {
class GameObject;
}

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

class FsmVector2 : public FsmParam {
public:
    FsmVector2() : FsmParam(VarType::Vector2) {}
    explicit FsmVector2(const platform::Vector2& v) : FsmParam(VarType::Vector2, FsmValue::Of(v)) {}
    platform::Vector2 Value() const { return Get().AsVector2(); }
    void SetValue(const platform::Vector2& v) { Set(FsmValue::Of(v)); }
};

class FsmVector3 : public FsmParam {
public:
    FsmVector3() : FsmParam(VarType::Vector3) {}
    explicit FsmVector3(const platform::Vector3& v) : FsmParam(VarType::Vector3, FsmValue::Of(v)) {}
    platform::Vector3 Value() const { return Get().AsVector3(); }
    void SetValue(const platform::Vector3& v) { Set(FsmValue::Of(v)); }
};

class FsmRotation : public FsmParam {
public:
    FsmRotation() : FsmParam(VarType::Rotation) {}
    explicit FsmRotation(const Quaternion& q) : FsmParam(VarType::Rotation, FsmValue::Of(q)) {}
    Quaternion Value() const { return Get().AsQuaternion(); }
    void SetValue(const Quaternion& q) { Set(FsmValue::Of(q)); }
};

class FsmColor : public FsmParam {
public:
    FsmColor() : FsmParam(VarType::Color) {}
    explicit FsmColor(const platform::Color& c) : FsmParam(VarType::Color, FsmValue::Of(c)) {}
    platform::Color Value() const { return Get().AsColor(); }
    void SetValue(const platform::Color& c) { Set(FsmValue::Of(c)); }
};

// An object value: a component (a quest model, a controller) or any scene object.
class FsmObject : public FsmParam {
public:
    FsmObject() : FsmParam(VarType::Object) {}
    const Ref<platform::Object>& Value() const { return Get().AsObject().ref; }
    template <class T>
    Ref<T> As() const {
        return Get().AsObject().As<T>();
    }
    void SetValue(const FsmObjectRef& v) { Set(FsmValue::Object(v)); }
};

// A scene-object value (a GameObject).
class FsmGameObject : public FsmParam {
public:
    FsmGameObject() : FsmParam(VarType::SceneObject) {}
    Ref<GameObject> Value() const;
    void SetValue(const Ref<GameObject>& v);
};

// An array value; the element kind comes from the bound variable.
class FsmArray : public FsmParam {
public:
    FsmArray() : FsmParam(VarType::Array) {}
    const std::vector<FsmValue>& Items() const { return Get().Items(); }
    VarType ElementType() const { return Get().ElementType(); }
};

// A parameter of any kind, fixed when it is declared (the kind of another parameter, usually).
class FsmAny : public FsmParam {
public:
    FsmAny() : FsmParam(VarType::Int) {}
    void SetType(VarType type, FsmEnumTypePtr enumType = {});
};

// "The target object" of an action: the machine's own object unless the action names another one
// (a scene-object parameter). Authored as "owner" (or absent) or as a scene-object parameter.
class FsmTargetObject {
public:
    bool IsOwner() const { return owner_; }
    void SetOwner() { owner_ = true; }
    FsmGameObject& Object() { return object_; }
    void Use(FsmGameObject object) {
        object_ = std::move(object);
        owner_ = false;
    }
    // The object for `owner` (the machine's own object); empty when the chosen one is gone.
    Ref<GameObject> Resolve(const Ref<GameObject>& owner) const { return owner_ ? owner : object_.Value(); }

private:
    bool owner_ = true;
    FsmGameObject object_;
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
