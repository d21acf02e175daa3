#pragma once

#include "framework/context/ContextType.h"

namespace rr::framework {

// Reads the current value of a type: the default of T when nothing has been published.
class IReadOnlyData {
public:
    virtual ~IReadOnlyData() = default;

    template <class T>
    T Get() {
        return *static_cast<const T*>(GetValue(ContextType::Of<T>()));
    }

    // Points to the current value of the type `type` stands for, valid until the next write.
    virtual const void* GetValue(const ContextType& type) = 0;
};

} // namespace rr::framework
