#pragma once

#include "framework/context/ITypeData.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace rr::framework {

// The store behind every typed data context. A slot is made on the first publish, receive or get of
// its type, from the class pool, and lives until the context is released or cleaned up; releasing
// completes every subscriber and empties the table (the released cells are not pooled again).
class TypeData : public ITypeData {
public:
    TypeData() = default;
    TypeData(const TypeData&) = delete;
    TypeData& operator=(const TypeData&) = delete;

    void Release() override;
    void PublishValue(const ContextType& type, const void* value) override;
    std::shared_ptr<IValueContainerStatus> ReceiveSlot(const ContextType& type) override;
    void CleanUp() override { Release(); }
    const void* GetValue(const ContextType& type) override;

private:
    struct Slot {
        const ContextType* type;
        std::shared_ptr<IValueContainerStatus> value;
    };

    // The index of the slot of `type`, made when missing.
    std::size_t GetData(const ContextType& type);

    // In order of creation, which is the order release walks.
    std::vector<Slot> _contextValues;
};

} // namespace rr::framework
