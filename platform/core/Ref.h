#pragma once

#include "platform/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace rr::platform {

// Thrown when code dereferences an empty handle; the engine's exception guard logs it.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak handle to a scene object (a GameObject or a Component, or an interface that a component
// implements). Eight bytes, trivially copyable; reads empty once the object is destroyed. Never keep
// the pointer from get() across frames: keep the Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object (the engine and the object itself make handles this way).
    Ref(T* object) {
        if (const Object* base = object ? AsObject(object) : nullptr) {
            slot_ = base->slot_;
            generation_ = base->generation_;
        }
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : slot_(other.slot_), generation_(other.generation_) {}

    T* get() const {
        Object* o = detail::LookupObject(slot_, generation_);
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // Checked cast: empty when the object is gone or is not a U.
    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (auto* o = detail::LookupObject(slot_, generation_); o && dynamic_cast<U*>(o)) {
            r.slot_ = slot_;
            r.generation_ = generation_;
        }
        return r;
    }

    void Reset() { slot_ = generation_ = 0; }

    // Handles compare by identity (so they can key maps); a handle to a destroyed object equals
    // nullptr.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return slot_ == o.slot_ && generation_ == o.generation_;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    // Identity key for hashing (stable for the object's whole life).
    std::uint64_t key() const { return (static_cast<std::uint64_t>(generation_) << 32) | slot_; }

private:
    template <class U>
    friend class Ref;

    static const Object* AsObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return p;
        } else {
            return dynamic_cast<const Object*>(p);
        }
    }
    T& Checked() const {
        T* p = get();
        if (!p)
            throw MissingReferenceError("the object behind this handle has been destroyed or was never set");
        return *p;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace rr::platform

template <class T>
struct std::hash<rr::platform::Ref<T>> {
    std::size_t operator()(const rr::platform::Ref<T>& r) const noexcept {
        return std::hash<std::uint64_t>{}(r.key());
    }
};
