#pragma once

#include "platform/fsm/FsmEnumType.h"
#include "platform/fsm/FsmObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rr::platform::fsm {

// The kinds a machine variable can hold.
enum class VarType {
    Int,
    Float,
    Bool,
    String,
    Enum,
    Vector2,
    Vector3,
    Rotation,
    Color,
    Object,
    SceneObject,
    Array,
};

std::string_view ToString(VarType type);
std::optional<VarType> ParseVarType(std::string_view text);

// One typed value: what a variable holds and what an action parameter reads. Vectors, rotations
// (quaternion x, y, z, w) and colours (r, g, b, a) keep their components as floats. An array holds
// elements of one kind. Copies are deep, so a copied machine owns its values.
class FsmValue {
public:
    using Floats = std::array<float, 4>;

    FsmValue() : FsmValue(VarType::Int) {}
    explicit FsmValue(VarType type);

    static FsmValue Int(std::int32_t v);
    static FsmValue Float(float v);
    static FsmValue Bool(bool v);
    static FsmValue String(std::string v);
    static FsmValue Enum(FsmEnumTypePtr type, std::int32_t v);
    static FsmValue Vector2(float x, float y);
    static FsmValue Vector3(float x, float y, float z);
    static FsmValue Rotation(float x, float y, float z, float w);
    static FsmValue Color(float r, float g, float b, float a);
    static FsmValue Of(const platform::Vector2& v) { return Vector2(v.x, v.y); }
    static FsmValue Of(const platform::Vector3& v) { return Vector3(v.x, v.y, v.z); }
    static FsmValue Of(const Quaternion& q) { return Rotation(q.x, q.y, q.z, q.w); }
    static FsmValue Of(const platform::Color& c) { return Color(c.r, c.g, c.b, c.a); }
    static FsmValue Object(FsmObjectRef v);
    static FsmValue SceneObject(FsmObjectRef v);
    // `elementEnum` names the enumeration of an array of enums.
    static FsmValue Array(VarType elementType, std::vector<FsmValue> items = {},
                          FsmEnumTypePtr elementEnum = {});

    VarType Type() const { return type_; }
    // The enumeration type of an Enum value or of an array's enum elements (may be empty: then
    // only numbers are known).
    const FsmEnumTypePtr& EnumType() const { return enumType_; }
    VarType ElementType() const { return elementType_; }

    // Readers answer the kind's default when the value is of another kind.
    std::int32_t AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    const std::string& AsString() const;
    std::int32_t AsEnum() const;
    const Floats& AsFloats() const;
    const FsmObjectRef& AsObject() const;
    platform::Vector2 AsVector2() const { return {AsFloats()[0], AsFloats()[1]}; }
    platform::Vector3 AsVector3() const { return {AsFloats()[0], AsFloats()[1], AsFloats()[2]}; }
    // The identity for a value of another kind.
    Quaternion AsQuaternion() const;
    platform::Color AsColor() const { return {AsFloats()[0], AsFloats()[1], AsFloats()[2], AsFloats()[3]}; }
    const std::vector<FsmValue>& Items() const { return items_; }
    std::vector<FsmValue>& Items() { return items_; }

    // Writers keep the value's kind; they do nothing when the kind differs.
    void SetInt(std::int32_t v);
    void SetFloat(float v);
    void SetBool(bool v);
    void SetString(std::string_view v);
    void SetEnum(std::int32_t v);
    void SetFloats(const Floats& v);
    void SetObject(FsmObjectRef v);

    // Assigns `other` when it has the same kind (and, for arrays, the same element kind); an int
    // and a float convert into each other. Answers false and changes nothing otherwise.
    bool Assign(const FsmValue& other);

    // Text form: ints in decimal, floats as the shortest text that reads back to the same float,
    // bools True/False, strings unchanged, enums by value name, vectors "(x, y, z)", colours
    // "RGBA(r, g, b, a)", objects by their path from the scene root ("Level/Boss", a component as
    // "Level/Boss#BossController"; none as "null"), arrays as a JSON array.
    std::string ToText() const;
    // Parses a text form into a value of this value's kind; false (value unchanged) on bad text. An
    // object path is looked up among the active objects of the loaded scenes.
    bool ParseText(std::string_view text);

    // Authoring form: numbers, bools, strings, enum names, component arrays (a rotation also takes
    // three Euler angles in degrees); objects as null.
    nlohmann::ordered_json ToJson() const;
    bool FromJson(const nlohmann::ordered_json& json);

    bool operator==(const FsmValue& other) const;

private:
    VarType type_;
    VarType elementType_ = VarType::Int;
    FsmEnumTypePtr enumType_;
    std::variant<std::int32_t, float, bool, std::string, Floats, FsmObjectRef> data_;
    std::vector<FsmValue> items_;
};

// Shortest text that reads back to the same 32-bit float ("0.1", "3", "1e+20").
std::string FloatToText(float v);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::int32_t> ParseInt(std::string_view text);

} // namespace rr::platform::fsm
