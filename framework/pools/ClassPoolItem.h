#pragma once

#include "framework/pools/AddressSet.h"
#include "framework/pools/BasePoolItem.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace rr::framework {

// The unqualified name of a type, for diagnostics ("ClassPoolItem" for rr::framework::ClassPoolItem).
std::string ShortTypeName(const std::type_info& type);

// The stack of idle instances of one type. One per type for the whole process.
template <class T>
class ClassPoolItem final : public BasePoolItem {
public:
    static ClassPoolItem& Instance() {
        static ClassPoolItem instance;
        return instance;
    }

    int Count() const { return count; }

    // An instance that is already idle here stays in once.
    void Push(std::shared_ptr<T> item) {
        if (!item || !idle_.Insert(item.get())) return;
        items_.push_back(std::move(item));
        ++count;
    }

    std::shared_ptr<T> Pop() {
        if (count == 0) return nullptr;
        auto item = std::move(items_.back());
        items_.pop_back();
        idle_.Erase(item.get());
        --count;
        return item;
    }

    void Release() override {
        count = 0;
        items_.clear();
        idle_.Clear();
    }

    std::shared_ptr<void> PopErased() override { return Pop(); }
    void PushErased(std::shared_ptr<void> item) override {
        Push(std::static_pointer_cast<T>(std::move(item)));
    }
    bool HoldsErased(const void* address) const override { return idle_.Contains(address); }

private:
    ClassPoolItem() { typeName = ShortTypeName(typeid(T)); }

    // Both keep their storage when emptied, so steady reuse never allocates.
    std::vector<std::shared_ptr<T>> items_;
    AddressSet idle_;
};

} // namespace rr::framework
