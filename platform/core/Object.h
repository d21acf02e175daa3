#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

class Object;

namespace detail {

// Every live scene object has a slot; a handle is (slot, generation) and reads empty once the slot's
// generation has moved on. Generation 0 is never issued, so a default handle is always empty.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Constant-initialised and never destroyed, so handles can be read during static initialisation
// and after static destruction has begun.
struct ObjectSlotTable {
    union {
        std::vector<ObjectSlot> slots;
    };
    union {
        std::vector<std::uint32_t> freeSlots;
    };
    constexpr ObjectSlotTable() : slots(), freeSlots() {}
    ~ObjectSlotTable() {}
    ObjectSlotTable(const ObjectSlotTable&) = delete;
    ObjectSlotTable& operator=(const ObjectSlotTable&) = delete;
};
constinit inline ObjectSlotTable gObjectSlots;

inline Object* LookupObject(std::uint32_t slot, std::uint32_t generation) {
    const auto& slots = gObjectSlots.slots;
    if (slot >= slots.size()) return nullptr;
    const ObjectSlot& s = slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

} // namespace detail

// Base of everything a Ref can point at: GameObject and Component. Owned by the engine (objects by
// their scene, components by their object); everyone else holds Ref<T>.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component answers with its object's name.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the process; never reused.
    std::int64_t GetInstanceID() const { return instanceId_; }

    // The registered type name ("GameObject", "Transform", a component's class name).
    virtual std::string_view TypeName() const = 0;

    // False from the moment the object is torn down (its handles read empty then).
    bool alive() const { return detail::LookupObject(slot_, generation_) == this; }

protected:
    Object();

private:
    template <class T>
    friend class Ref;
    friend class ObjectAccess;

    std::string name_;
    std::int64_t instanceId_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace rr::platform
