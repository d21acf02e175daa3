#pragma once

#include "framework/context/IContext.h"
#include "framework/context/IContextWriter.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"

#include <string>
#include <string_view>

namespace rr::framework {

// The runtime value behind one port of an executable node: a typed data context of its own that also
// forwards every publish to the writers connected to it, and signals each arrival.
class IPortValue : public IContext {
public:
    // Fires once at the end of every publish, whatever its type.
    virtual const platform::rx::IObservable<platform::rx::Unit>& PortValueChanged() const = 0;
    // Names the value after its port.
    virtual void ConnectToPort(std::string_view portName) = 0;
    virtual const std::string& ItemName() const = 0;
};

} // namespace rr::framework
