#pragma once

#include "framework/nodes/GameNode.h"
#include "framework/nodes/IPortValue.h"

#include <cstdint>
#include <memory>

namespace rr::game {

// Caps the frame rate at AppFrameRate each time anything is published on its "input" port during a
// run; executing it sets nothing by itself.
class FrameRateNode : public framework::GameNode {
    RR_COMPONENT(FrameRateNode)

public:
    static constexpr const char* portName = "input";

    std::int32_t AppFrameRate = 60;

    const std::shared_ptr<framework::IPortValue>& InputPort() const { return inputPort; }

    void DeclareFields(platform::FieldVisitor& f) override {
        GameNode::DeclareFields(f);
        f("AppFrameRate", AppFrameRate);
    }

protected:
    void OnNodeInitialize() override;
    void OnExecute() override;

private:
    std::shared_ptr<framework::IPortValue> inputPort;
};

// Does only what every executable node does.
class WaitAllNode : public framework::GameNode {
    RR_COMPONENT(WaitAllNode)
};

} // namespace rr::game
