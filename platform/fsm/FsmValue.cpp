/*
 * Stores one typed value and converts it to and from text, JSON and plain C++ types. The
 * constructor picks the variant alternative in data_ that belongs to type_, and the methods here
 * change the data but not the type, which keeps their std::get calls valid. On a type mismatch the
 * As readers answer a neutral value and the setters do nothing, while Assign, ParseText and
 * FromJson answer false and leave the value as it was. Array elements live apart in items_. ToText
 * pairs with ParseText and ToJson with FromJson, but only the text form can name an object.
 */
#include "platform/fsm/FsmValue.h"

#include "platform/core/GameObject.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace rr::platform::fsm {

namespace {

// The order must follow the VarType enumerators: ToString indexes this table by the enumerator's
// number, and ParseVarType casts the index of a match back to a VarType.
constexpr std::array<std::string_view, 12> kTypeNames = {"int",   "float",   "bool",        "string",
                                                         "enum",  "vector2", "vector3",     "rotation",
                                                         "color", "object",  "sceneObject", "array"};

// Tells how many of the four stored floats a type uses. Zero also serves as the test for "not held
// as floats" in AsFloats and SetFloats.
int ComponentCount(VarType type) {
    switch (type) {
    case VarType::Vector2:
        return 2;
    case VarType::Vector3:
        return 3;
    case VarType::Rotation:
    case VarType::Color:
        return 4;
    default:
        return 0;
    }
}

// Answers a view into the caller's text, so the result is valid only as long as that text is.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Folds only the ASCII letters, independent of locale; other bytes have to match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

// Float stored in JSON through its shortest text, so 0.1f is written as 0.1 and not 0.10000000149.
nlohmann::ordered_json FloatJson(float v) {
    // JSON has no number for infinity or NaN, so these are stored as text, which JsonFloat reads
    // back through ParseFloat.
    if (!std::isfinite(v)) return FloatToText(v);
    return std::stod(FloatToText(v));
}

std::optional<float> JsonFloat(const nlohmann::ordered_json& j) {
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return ParseFloat(j.get<std::string>());
    return std::nullopt;
}

bool IsGameObject(const Object* o) {
    return o->TypeName() == GameObject::kTypeName;
}

// "Root/Child/Object" for a GameObject, "Root/Child/Object#Type" for a component of it.
std::string ObjectText(const FsmObjectRef& ref) {
    const Object* o = ref.ref.get();
    // An empty reference becomes the word "null", which ParseObjectText turns back into an empty
    // reference.
    if (!o) return "null";
    const GameObject& object =
        IsGameObject(o) ? static_cast<const GameObject&>(*o) : static_cast<const Component*>(o)->gameObject();
    std::string path = object.name();
    // Climbs from the object to the root, putting each parent in front: "Object", then
    // "Child/Object", then "Root/Child/Object".
    for (const Transform* t = object.transform().parentPtr(); t; t = t->parentPtr())
        path = t->gameObject().name() + "/" + path;
    if (!IsGameObject(o)) path += "#" + std::string(o->TypeName());
    return path;
}

// Two outcomes must be kept apart: an empty reference means the text said "null" or nothing, while
// nullopt means that the named object or component was not found.
std::optional<FsmObjectRef> ParseObjectText(std::string_view text, bool sceneObject) {
    text = Trim(text);
    if (text == "null" || text.empty()) return FsmObjectRef{};
    // The last '#' splits path from component type: "Root/Door#Light" gives "Root/Door" and
    // "Light". For a scene object the '#' stays part of the path, as it cannot name a component.
    auto hash = text.rfind('#');
    std::string_view typeName;
    if (hash != std::string_view::npos && !sceneObject) {
        typeName = text.substr(hash + 1);
        text = text.substr(0, hash);
    }
    auto object = GameObject::Find(text);
    if (!object) return std::nullopt;
    if (typeName.empty()) return FsmObjectRef(object);
    // Takes the first living component whose type name matches exactly, so with two of the same
    // type the earlier one is found.
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        auto& c = object->componentAt(i);
        if (c.alive() && c.TypeName() == typeName) return FsmObjectRef(Ref<Object>(&c));
    }
    return std::nullopt;
}

} // namespace

std::string_view ToString(VarType type) {
    return kTypeNames[static_cast<std::size_t>(type)];
}

// Ignores case but not surrounding spaces, and accepts "colour" as a second spelling; unknown
// names give nullopt.
std::optional<VarType> ParseVarType(std::string_view text) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (EqualsNoCase(kTypeNames[i], text)) return static_cast<VarType>(i);
    if (EqualsNoCase(text, "colour")) return VarType::Color;
    return std::nullopt;
}

std::string FloatToText(float v) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // with a point as decimal sign in any locale. The buffer has ample room for that.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    // from_chars accepts neither leading spaces nor a plus sign, so both are removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float v = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "1.5" parses, but "1.5x" stops early at the 'x' and is
    // refused, as is empty text.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Refuses leftovers and overflow alike: "12.0" stops at the point, and "2147483648" is one
    // above the largest 32-bit int.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// Every case must store the alternative that the other methods fetch for that type; std::get
// throws if they disagree.
FsmValue::FsmValue(VarType type) : type_(type) {
    switch (type) {
    case VarType::Int:
    case VarType::Enum:
        data_ = std::int32_t{0};
        break;
    case VarType::Float:
        data_ = 0.0f;
        break;
    case VarType::Bool:
        data_ = false;
        break;
    case VarType::String:
        data_ = std::string();
        break;
    case VarType::Vector2:
    case VarType::Vector3:
    case VarType::Color:
        data_ = Floats{0, 0, 0, 0};
        break;
    case VarType::Rotation:
        // The identity rotation, with w = 1; all zeros would not be a rotation.
        data_ = Floats{0, 0, 0, 1};
        break;
    case VarType::Object:
    case VarType::SceneObject:
        data_ = FsmObjectRef{};
        break;
    case VarType::Array:
        // Only a placeholder, since the elements of an array are kept in items_.
        data_ = std::int32_t{0};
        break;
    }
}

FsmValue FsmValue::Int(std::int32_t v) {
    FsmValue value(VarType::Int);
    value.data_ = v;
    return value;
}
FsmValue FsmValue::Float(float v) {
    FsmValue value(VarType::Float);
    value.data_ = v;
    return value;
}
FsmValue FsmValue::Bool(bool v) {
    FsmValue value(VarType::Bool);
    value.data_ = v;
    return value;
}
FsmValue FsmValue::String(std::string v) {
    FsmValue value(VarType::String);
    value.data_ = std::move(v);
    return value;
}
FsmValue FsmValue::Enum(FsmEnumTypePtr type, std::int32_t v) {
    FsmValue value(VarType::Enum);
    value.enumType_ = std::move(type);
    value.data_ = v;
    return value;
}
FsmValue FsmValue::Vector2(float x, float y) {
    FsmValue value(VarType::Vector2);
    // The unused components are set to 0 because equality compares all four floats.
    value.data_ = Floats{x, y, 0, 0};
    return value;
}
FsmValue FsmValue::Vector3(float x, float y, float z) {
    FsmValue value(VarType::Vector3);
    value.data_ = Floats{x, y, z, 0};
    return value;
}
FsmValue FsmValue::Rotation(float x, float y, float z, float w) {
    FsmValue value(VarType::Rotation);
    value.data_ = Floats{x, y, z, w};
    return value;
}
FsmValue FsmValue::Color(float r, float g, float b, float a) {
    FsmValue value(VarType::Color);
    value.data_ = Floats{r, g, b, a};
    return value;
}
FsmValue FsmValue::Object(FsmObjectRef v) {
    FsmValue value(VarType::Object);
    value.data_ = std::move(v);
    return value;
}
FsmValue FsmValue::SceneObject(FsmObjectRef v) {
    FsmValue value(VarType::SceneObject);
    value.data_ = std::move(v);
    return value;
}
// Each item passes through Assign into a fresh element of the declared type, so the array stays
// uniform and keeps its length. With element type Int, the items Float 2.7 and String "x" become 2
// and 0: the first is truncated, the second does not convert and leaves the default.
FsmValue FsmValue::Array(VarType elementType, std::vector<FsmValue> items, FsmEnumTypePtr elementEnum) {
    FsmValue value(VarType::Array);
    value.elementType_ = elementType;
    value.enumType_ = std::move(elementEnum);
    for (auto& item : items) {
        FsmValue element(elementType);
        element.enumType_ = value.enumType_;
        element.Assign(item);
        value.items_.push_back(std::move(element));
    }
    return value;
}

Quaternion FsmValue::AsQuaternion() const {
    if (type_ != VarType::Rotation) return Quaternion::identity();
    const auto& f = std::get<Floats>(data_);
    return {f[0], f[1], f[2], f[3]};
}

std::int32_t FsmValue::AsInt() const {
    if (type_ == VarType::Int || type_ == VarType::Enum) return std::get<std::int32_t>(data_);
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (type_ == VarType::Float) return static_cast<std::int32_t>(std::get<float>(data_));
    return 0;
}

// Int converts, but an Enum answers 0 here, unlike in AsInt.
float FsmValue::AsFloat() const {
    if (type_ == VarType::Float) return std::get<float>(data_);
    if (type_ == VarType::Int) return static_cast<float>(std::get<std::int32_t>(data_));
    return 0.0f;
}

bool FsmValue::AsBool() const {
    return type_ == VarType::Bool && std::get<bool>(data_);
}

const std::string& FsmValue::AsString() const {
    // The result is a reference, so a mismatch needs a string that outlives the call.
    static const std::string empty;
    return type_ == VarType::String ? std::get<std::string>(data_) : empty;
}

std::int32_t FsmValue::AsEnum() const {
    return type_ == VarType::Enum ? std::get<std::int32_t>(data_) : 0;
}

// Always four floats; for a Vector2 or Vector3 the caller should look only at the components the
// type has.
const FsmValue::Floats& FsmValue::AsFloats() const {
    static const Floats zero{0, 0, 0, 0};
    return ComponentCount(type_) > 0 ? std::get<Floats>(data_) : zero;
}

const FsmObjectRef& FsmValue::AsObject() const {
    static const FsmObjectRef none{};
    return type_ == VarType::Object || type_ == VarType::SceneObject ? std::get<FsmObjectRef>(data_) : none;
}

// The numeric setters convert to the type already held and never change it, so SetInt(3) on a
// Float stores 3.0f. For any other type the call has no effect.
void FsmValue::SetInt(std::int32_t v) {
    if (type_ == VarType::Int)
        data_ = v;
    else if (type_ == VarType::Float)
        data_ = static_cast<float>(v);
}

void FsmValue::SetFloat(float v) {
    if (type_ == VarType::Float)
        data_ = v;
    else if (type_ == VarType::Int)
        data_ = static_cast<std::int32_t>(v);
}

void FsmValue::SetBool(bool v) {
    if (type_ == VarType::Bool) data_ = v;
}

void FsmValue::SetString(std::string_view v) {
    if (type_ == VarType::String) std::get<std::string>(data_).assign(v);
}

void FsmValue::SetEnum(std::int32_t v) {
    if (type_ == VarType::Enum) data_ = v;
}

void FsmValue::SetFloats(const Floats& v) {
    // Stores all four floats, including those a vector does not use, and equality will compare
    // them too.
    if (ComponentCount(type_) > 0) data_ = v;
}

void FsmValue::SetObject(FsmObjectRef v) {
    if (type_ == VarType::Object || type_ == VarType::SceneObject) data_ = std::move(v);
}

// Copies the content of another value while keeping this one's type. Int and Float convert into
// each other, the fraction being cut off; any other difference in type answers false and changes
// nothing.
bool FsmValue::Assign(const FsmValue& other) {
    if (type_ == VarType::Int && other.type_ == VarType::Float) {
        data_ = static_cast<std::int32_t>(std::get<float>(other.data_));
        return true;
    }
    if (type_ == VarType::Float && other.type_ == VarType::Int) {
        data_ = static_cast<float>(std::get<std::int32_t>(other.data_));
        return true;
    }
    if (type_ != other.type_) return false;
    if (type_ == VarType::Array) {
        // Arrays do not convert element by element: even an Int array and a Float array are
        // refused.
        if (elementType_ != other.elementType_) return false;
        items_ = other.items_;
        return true;
    }
    if (type_ == VarType::Enum) {
        // An enum keeps its own type; a value of another enumeration is taken by number.
        if (!enumType_) enumType_ = other.enumType_;
        data_ = other.data_;
        return true;
    }
    if (type_ == VarType::String) {
        // Keep the buffer: steady-state string writes do not allocate.
        std::get<std::string>(data_).assign(std::get<std::string>(other.data_));
        return true;
    }
    data_ = other.data_;
    return true;
}

// Writes a form that ParseText of the same type can read. Objects are the loosest case, as they
// are looked up again by path and may no longer be found.
std::string FsmValue::ToText() const {
    switch (type_) {
    case VarType::Int:
        return std::to_string(std::get<std::int32_t>(data_));
    case VarType::Float:
        return FloatToText(std::get<float>(data_));
    case VarType::Bool:
        return std::get<bool>(data_) ? "True" : "False";
    case VarType::String:
        return std::get<std::string>(data_);
    case VarType::Enum: {
        auto v = std::get<std::int32_t>(data_);
        // A number without a name in the enumeration, or a value without an enumeration, is
        // written as digits, which ParseText also accepts.
        if (enumType_) {
            auto name = enumType_->NameOf(v);
            if (!name.empty()) return std::string(name);
        }
        return std::to_string(v);
    }
    case VarType::Vector2:
    case VarType::Vector3:
    case VarType::Rotation:
    case VarType::Color: {
        const auto& f = std::get<Floats>(data_);
        // A Color of 1, 0.5, 0, 1 becomes "RGBA(1, 0.5, 0, 1)"; the other kinds have the same form
        // without the prefix.
        std::string text = type_ == VarType::Color ? "RGBA(" : "(";
        for (int i = 0; i < ComponentCount(type_); ++i) {
            if (i > 0) text += ", ";
            text += FloatToText(f[static_cast<std::size_t>(i)]);
        }
        return text + ")";
    }
    case VarType::Object:
    case VarType::SceneObject:
        return ObjectText(std::get<FsmObjectRef>(data_));
    case VarType::Array: {
        // ToJson would turn each object into null and lose it, so only the other element types use
        // it.
        if (elementType_ != VarType::Object && elementType_ != VarType::SceneObject) return ToJson().dump();
        // Object elements by their text (path) form, so they read back like single objects.
        auto json = nlohmann::ordered_json::array();
        for (const auto& item : items_)
            json.push_back(item.ToText());
        return json.dump();
    }
    }
    return {};
}

// Each case parses completely before storing anything, so a false answer leaves the old value in
// place.
bool FsmValue::ParseText(std::string_view text) {
    switch (type_) {
    case VarType::Int: {
        auto v = ParseInt(text);
        if (!v) return false;
        data_ = *v;
        return true;
    }
    case VarType::Float: {
        auto v = ParseFloat(text);
        if (!v) return false;
        data_ = *v;
        return true;
    }
    case VarType::Bool: {
        auto t = Trim(text);
        if (EqualsNoCase(t, "true"))
            data_ = true;
        else if (EqualsNoCase(t, "false"))
            data_ = false;
        else
            return false;
        return true;
    }
    case VarType::String:
        std::get<std::string>(data_).assign(text);
        return true;
    case VarType::Enum: {
        auto t = Trim(text);
        // Names are tried before digits; without an enumeration only a number can match.
        if (enumType_) {
            if (auto v = enumType_->ValueOf(t)) {
                data_ = *v;
                return true;
            }
        }
        auto v = ParseInt(t);
        if (!v) return false;
        data_ = *v;
        return true;
    }
    case VarType::Vector2:
    case VarType::Vector3:
    case VarType::Rotation:
    case VarType::Color: {
        auto t = Trim(text);
        // The prefix is optional and ignores case, and it is accepted for vectors and rotations as
        // well.
        if (t.size() >= 4 && EqualsNoCase(t.substr(0, 4), "RGBA")) t = Trim(t.substr(4));
        if (t.size() < 2 || t.front() != '(' || t.back() != ')') return false;
        t = t.substr(1, t.size() - 2);
        Floats f = type_ == VarType::Rotation ? Floats{0, 0, 0, 1} : Floats{0, 0, 0, 0};
        int count = ComponentCount(type_);
        for (int i = 0; i < count; ++i) {
            auto comma = t.find(',');
            // A comma must follow every component except the last. For a Vector2, "(1, 2)" passes;
            // "(1)" fails at i = 0 for lack of a comma, and "(1, 2, 3)" fails at i = 1 because one
            // is left over.
            if ((comma == std::string_view::npos) != (i == count - 1)) return false;
            // Without a comma, substr takes the rest of the text; ParseFloat trims the spaces
            // around each number.
            auto v = ParseFloat(t.substr(0, comma));
            if (!v) return false;
            f[static_cast<std::size_t>(i)] = *v;
            if (comma != std::string_view::npos) t = t.substr(comma + 1);
        }
        data_ = f;
        return true;
    }
    case VarType::Object:
    case VarType::SceneObject:
        // Found again by path among the active objects of the loaded scenes.
        if (auto ref = ParseObjectText(text, type_ == VarType::SceneObject)) {
            data_ = *ref;
            return true;
        }
        return false;
    case VarType::Array: {
        // The last argument turns exceptions off, so malformed text gives a discarded value to
        // test for.
        auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
        if (json.is_discarded()) return false;
        // Object elements need the text route, because FromJson accepts nothing but null for them.
        // An empty element was written as the string "null" and reads back as an empty reference.
        if (elementType_ == VarType::Object || elementType_ == VarType::SceneObject) {
            if (!json.is_array()) return false;
            std::vector<FsmValue> items;
            for (const auto& element : json) {
                FsmValue item(elementType_);
                if (!element.is_string() || !item.ParseText(element.get<std::string>())) return false;
                items.push_back(std::move(item));
            }
            items_ = std::move(items);
            return true;
        }
        return FromJson(json);
    }
    }
    return false;
}

// Enums are written by name where one exists, and vectors, rotations and colors as plain arrays of
// their two to four components.
nlohmann::ordered_json FsmValue::ToJson() const {
    switch (type_) {
    case VarType::Int:
        return std::get<std::int32_t>(data_);
    case VarType::Float:
        return FloatJson(std::get<float>(data_));
    case VarType::Bool:
        return std::get<bool>(data_);
    case VarType::String:
        return std::get<std::string>(data_);
    case VarType::Enum: {
        auto v = std::get<std::int32_t>(data_);
        if (enumType_) {
            auto name = enumType_->NameOf(v);
            if (!name.empty()) return std::string(name);
        }
        return v;
    }
    case VarType::Vector2:
    case VarType::Vector3:
    case VarType::Rotation:
    case VarType::Color: {
        auto json = nlohmann::ordered_json::array();
        const auto& f = std::get<Floats>(data_);
        for (int i = 0; i < ComponentCount(type_); ++i)
            json.push_back(FloatJson(f[static_cast<std::size_t>(i)]));
        return json;
    }
    case VarType::Object:
    case VarType::SceneObject:
        // Object references have no JSON form here; an array of objects becomes an array of nulls
        // of the same length.
        return nullptr;
    case VarType::Array: {
        auto json = nlohmann::ordered_json::array();
        for (const auto& item : items_)
            json.push_back(item.ToJson());
        return json;
    }
    }
    return nullptr;
}

// Reads the JSON forms and, for most types, also a string in the form ParseText knows. A refused
// value leaves the current one unchanged.
bool FsmValue::FromJson(const nlohmann::ordered_json& json) {
    switch (type_) {
    case VarType::Int:
        if (json.is_number_integer()) {
            // Read as 64 bits first, so that 3000000000 reaches the range check and is refused
            // instead of being squeezed into 32 bits.
            auto v = json.get<std::int64_t>();
            if (v < INT32_MIN || v > INT32_MAX) return false;
            data_ = static_cast<std::int32_t>(v);
            return true;
        }
        return json.is_string() && ParseText(json.get<std::string>());
    case VarType::Float:
        if (auto v = JsonFloat(json)) {
            data_ = *v;
            return true;
        }
        return false;
    case VarType::Bool:
        if (json.is_boolean()) {
            data_ = json.get<bool>();
            return true;
        }
        return json.is_string() && ParseText(json.get<std::string>());
    case VarType::String:
        if (!json.is_string()) return false;
        data_ = json.get<std::string>();
        return true;
    case VarType::Enum:
        if (json.is_number_integer()) {
            data_ = json.get<std::int32_t>();
            return true;
        }
        return json.is_string() && ParseText(json.get<std::string>());
    case VarType::Vector2:
    case VarType::Vector3:
    case VarType::Rotation:
    case VarType::Color: {
        if (json.is_string()) return ParseText(json.get<std::string>());
        // Three numbers are Euler angles and are converted; four are the quaternion itself in the
        // order x, y, z, w. This shorthand exists only for arrays, as the text form of a rotation
        // needs all four.
        if (type_ == VarType::Rotation && json.is_array() && json.size() == 3) {
            auto x = JsonFloat(json[0]), y = JsonFloat(json[1]), z = JsonFloat(json[2]);
            if (!x || !y || !z) return false;
            auto q = Quaternion::Euler(*x, *y, *z);
            data_ = Floats{q.x, q.y, q.z, q.w};
            return true;
        }
        // The count must match exactly, so a Color given as [1, 0, 0] is refused rather than
        // completed with an alpha.
        if (!json.is_array() || json.size() != static_cast<std::size_t>(ComponentCount(type_))) return false;
        Floats f{0, 0, 0, 0};
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto v = JsonFloat(json[i]);
            if (!v) return false;
            f[i] = *v;
        }
        data_ = f;
        return true;
    }
    case VarType::Object:
    case VarType::SceneObject:
        // Null clears the reference; an object's path is refused here and is read only by
        // ParseText.
        if (!json.is_null()) return false;
        data_ = FsmObjectRef{};
        return true;
    case VarType::Array: {
        if (!json.is_array()) return false;
        std::vector<FsmValue> items;
        items.reserve(json.size());
        for (const auto& element : json) {
            FsmValue item(elementType_);
            // Elements take over the array's enumeration, without which value names could not be
            // resolved.
            item.enumType_ = enumType_;
            if (!item.FromJson(element)) return false;
            items.push_back(std::move(item));
        }
        // Replaced only after every element was read, so one bad element keeps the old contents.
        items_ = std::move(items);
        return true;
    }
    }
    return false;
}

// Strict about type: Int 1 and Float 1 differ, although Assign would convert between them. Enums
// compare by number alone, whichever enumeration they belong to, and floats compare exactly,
// without a tolerance.
bool FsmValue::operator==(const FsmValue& other) const {
    if (type_ != other.type_) return false;
    if (type_ == VarType::Array) return elementType_ == other.elementType_ && items_ == other.items_;
    return data_ == other.data_;
}

} // namespace rr::platform::fsm
