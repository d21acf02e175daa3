/*
 * Turns one declaration of a type's fields into calls on a visitor, whatever that visitor does
 * with them. The call operator picks the virtual method at compile time from the field's C++ type.
 * Plain values are passed by reference, while enums, references, assets, structs and lists are
 * wrapped in a small type-erased adapter, so visitors need no templates. Struct and list adapters
 * call back into the same visitor, which is how nested fields are reached.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rr::platform {

class Asset;
class GameObject;
class FieldVisitor;

namespace detail {
// The first live component of `object` accepted by `accepts` (used to aim a Ref<Component> field at
// an object named in authored data).
Object* FindComponentOn(GameObject& object, bool (*accepts)(const Object*));
} // namespace detail

// Type-erased views of the field kinds that are not plain values. Visitors work through these; the
// templates below make them from the field's real type.
class EnumAccess {
public:
    virtual std::int64_t Get() const = 0;
    virtual void Set(std::int64_t value) = 0;

protected:
    // Protected and non-virtual: the adapters live on the stack of the call operator and are never
    // deleted through this base. A visitor must not keep a reference to one after its method
    // returns.
    ~EnumAccess() = default;
};

class RefAccess {
public:
    virtual Object* Get() const = 0;
    // False (and nothing set) when `target` is not of the field's type; nullptr clears the field.
    virtual bool Set(Object* target) = 0;
    // What the field takes from a whole object: the object itself, or the first fitting component.
    virtual Object* Resolve(GameObject& object) const = 0;

protected:
    ~RefAccess() = default;
};

class AssetAccess {
public:
    virtual std::shared_ptr<Asset> Get() const = 0;
    // Follows the rule of RefAccess::Set: false and no change for an asset of another type, while
    // null clears the field.
    virtual bool Set(std::shared_ptr<Asset> asset) = 0;

protected:
    ~AssetAccess() = default;
};

class StructAccess {
public:
    virtual void Visit(FieldVisitor& visitor) = 0;

protected:
    ~StructAccess() = default;
};

class ListAccess {
public:
    virtual std::size_t Size() const = 0;
    // Sets the exact element count; loaders call it before visiting elements, since VisitElement
    // does not grow the list.
    virtual void Resize(std::size_t size) = 0;
    // Visits element `index` as one unnamed field.
    virtual void VisitElement(std::size_t index, FieldVisitor& visitor) = 0;

protected:
    ~ListAccess() = default;
};

// True for a type with a DeclareFields callable on a visitor. The base class is not required, so
// plain structs qualify without a vtable.
template <class T>
concept DeclaresFields = requires(T& t, FieldVisitor& v) {
    t.DeclareFields(v);
};

// The single declaration of a type's serialised fields: copying with handle remapping, loading from
// JSON and dumping as text all walk it. A component writes
//     void DeclareFields(FieldVisitor& f) override { Base::DeclareFields(f); f("speed", speed); ... }
// Field kinds: bool, int32, int64, float, double, std::string, enums, Vector2/3/4, Quaternion,
// Color, Bounds, AnimationCurve, Ref<T>,
// std::shared_ptr<T> of an Asset, plain structs with their own DeclareFields, and std::vector of any
// of these.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // Defined at the end of the header, because its body needs the adapters, which in turn need
    // this class complete.
    template <class T>
    void operator()(std::string_view name, T& value);

    virtual void Bool(std::string_view name, bool& value) = 0;
    virtual void Int32(std::string_view name, std::int32_t& value) = 0;
    virtual void Int64(std::string_view name, std::int64_t& value) = 0;
    virtual void Float(std::string_view name, float& value) = 0;
    virtual void Double(std::string_view name, double& value) = 0;
    virtual void String(std::string_view name, std::string& value) = 0;
    virtual void Vec2(std::string_view name, Vector2& value) = 0;
    virtual void Vec3(std::string_view name, Vector3& value) = 0;
    virtual void Vec4(std::string_view name, Vector4& value) = 0;
    virtual void Quat(std::string_view name, Quaternion& value) = 0;
    virtual void ColorValue(std::string_view name, Color& value) = 0;
    virtual void BoundsValue(std::string_view name, Bounds& value) = 0;
    virtual void Curve(std::string_view name, AnimationCurve& value) = 0;
    virtual void Enum(std::string_view name, EnumAccess& value) = 0;
    virtual void Reference(std::string_view name, RefAccess& value) = 0;
    virtual void AssetRef(std::string_view name, AssetAccess& value) = 0;
    virtual void Struct(std::string_view name, StructAccess& value) = 0;
    virtual void List(std::string_view name, ListAccess& value) = 0;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
// The specialisation exposes the pointed-to type, which the call operator needs to name the
// matching adapter.
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class E>
class EnumAccessOf final : public EnumAccess {
public:
    explicit EnumAccessOf(E& v) : v_(v) {}
    std::int64_t Get() const override { return static_cast<std::int64_t>(v_); }
    // The number is not compared with the enumerators, so the caller must pass one that E can
    // represent.
    void Set(std::int64_t value) override { v_ = static_cast<E>(value); }

private:
    E& v_;
};

template <class T>
class RefAccessOf final : public RefAccess {
public:
    explicit RefAccessOf(Ref<T>& r) : r_(r) {}
    Object* Get() const override {
        T* p = r_.get();
        if constexpr (std::is_base_of_v<Object, T>) {
            return p;
        } else {
            // T may be an interface that does not derive from Object. The dynamic_cast then
            // crosses to the Object part of the same instance, which requires T to be polymorphic;
            // a null pointer stays null.
            return dynamic_cast<Object*>(p);
        }
    }
    bool Set(Object* target) override {
        if (!target) {
            r_.Reset();
            return true;
        }
        // The cast tests the dynamic type, so a Ref to a base or an interface accepts any object
        // that implements it. On failure the old reference stays in place.
        T* p = dynamic_cast<T*>(target);
        if (!p) return false;
        r_ = Ref<T>(p);
        return true;
    }
    Object* Resolve(GameObject& object) const override {
        if constexpr (std::is_same_v<T, GameObject>) {
            return AsObject(object);
        } else {
            // The lambda captures nothing and so converts to a plain function pointer. That lets
            // FindComponentOn be an ordinary function, defined where GameObject is complete.
            return FindComponentOn(object,
                                   [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; });
        }
    }

private:
    // GameObject is only declared in this header, so a direct static_cast to its base would not
    // compile here. Being a template puts the cast off until instantiation, where the type must be
    // complete.
    template <class G>
    static Object* AsObject(G& object) {
        return static_cast<Object*>(&object);
    }
    Ref<T>& r_;
};

template <class T>
class AssetAccessOf final : public AssetAccess {
public:
    explicit AssetAccessOf(std::shared_ptr<T>& p) : p_(p) {}
    std::shared_ptr<Asset> Get() const override { return p_; }
    bool Set(std::shared_ptr<Asset> asset) override {
        if (!asset) {
            p_.reset();
            return true;
        }
        // The typed pointer shares ownership with the one passed in; a failed cast leaves the
        // field's current asset alone.
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) return false;
        p_ = std::move(typed);
        return true;
    }

private:
    std::shared_ptr<T>& p_;
};

template <class T>
class StructAccessOf final : public StructAccess {
public:
    explicit StructAccessOf(T& v) : v_(v) {}
    void Visit(FieldVisitor& visitor) override { v_.DeclareFields(visitor); }

private:
    T& v_;
};

template <class T, class A>
class ListAccessOf final : public ListAccess {
public:
    explicit ListAccessOf(std::vector<T, A>& v) : v_(v) {}
    std::size_t Size() const override { return v_.size(); }
    void Resize(std::size_t size) override { v_.resize(size); }
    // Goes back through the call operator with an empty name, so an element may itself be a
    // struct, a reference or another vector.
    void VisitElement(std::size_t index, FieldVisitor& visitor) override { visitor({}, v_[index]); }

private:
    std::vector<T, A>& v_;
};

} // namespace detail

// Types are matched exactly, with no conversions: a 16-bit integer, for example, reaches the final
// static_assert. The built-in kinds are tested before DeclaresFields, so a math type goes out as
// one value even if it also has a DeclareFields. A std::vector<Ref<T>> becomes one List call, and
// each element then comes back here as a Reference.
template <class T>
void FieldVisitor::operator()(std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Bool(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        detail::EnumAccessOf<T> access(value);
        Enum(name, access);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        Int32(name, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        Int64(name, value);
    } else if constexpr (std::is_same_v<T, float>) {
        Float(name, value);
    } else if constexpr (std::is_same_v<T, double>) {
        Double(name, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        String(name, value);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        Vec2(name, value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        Vec3(name, value);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        Vec4(name, value);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        Quat(name, value);
    } else if constexpr (std::is_same_v<T, Color>) {
        ColorValue(name, value);
    } else if constexpr (std::is_same_v<T, Bounds>) {
        BoundsValue(name, value);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        Curve(name, value);
    } else if constexpr (detail::IsRef<T>::value) {
        detail::RefAccessOf<typename detail::IsRef<T>::Target> access(value);
        Reference(name, access);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        static_assert(std::is_base_of_v<Asset, typename detail::IsSharedPtr<T>::Target>,
                      "a shared_ptr field must point at an Asset");
        detail::AssetAccessOf<typename detail::IsSharedPtr<T>::Target> access(value);
        AssetRef(name, access);
    } else if constexpr (detail::IsVector<T>::value) {
        // Indexing std::vector<bool> yields a proxy object rather than a bool&, so its elements
        // could not be passed to the call operator.
        static_assert(!std::is_same_v<typename detail::IsVector<T>::Element, bool>,
                      "std::vector<bool> is not a field kind; use std::vector<std::int32_t>");
        detail::ListAccessOf<typename detail::IsVector<T>::Element, typename T::allocator_type> access(value);
        List(name, access);
    } else if constexpr (DeclaresFields<T>) {
        detail::StructAccessOf<T> access(value);
        Struct(name, access);
    } else {
        // The condition depends on T, so it is evaluated only when this branch is instantiated. A
        // plain false could reject the template for all types on some compilers.
        static_assert(sizeof(T) == 0, "not a field kind: see FieldVisitor");
    }
}

} // namespace rr::platform
