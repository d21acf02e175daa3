#pragma once

#include "framework/context/ContextType.h"

namespace rr::framework {

// Something a typed data context can be written into and cleaned. Publish<T> is keyed by the static
// type named at the call; it is a front-end over the untyped PublishValue, which writers forwarding
// to other writers override and call.
class IContextWriter {
public:
    virtual ~IContextWriter() = default;

    template <class T>
    void Publish(const T& value) {
        PublishValue(ContextType::Of<T>(), &value);
    }

    // `value` points to a value of the type `type` stands for.
    virtual void PublishValue(const ContextType& type, const void* value) = 0;
    virtual void CleanUp() = 0;
};

} // namespace rr::framework
