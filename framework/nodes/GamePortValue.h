#pragma once

#include "framework/context/EntityContext.h"
#include "framework/nodes/IPortValue.h"
#include "framework/nodes/TypeDataBrodcaster.h"
#include "platform/rx/ReactiveCommand.h"

#include <memory>
#include <string>

namespace rr::framework {

// The one port value. A publish stores the value in its own context (its subscribers hear at once),
// forwards it to every connected writer in order (depth first), then fires the change signal. A port
// value keeps its context and broadcaster for its whole life; clean-up, release and dispose only
// empty them. Hold it in a std::shared_ptr: writers connect to it weakly.
class GamePortValue final : public IPortValue {
public:
    GamePortValue();
    GamePortValue(const GamePortValue&) = delete;
    GamePortValue& operator=(const GamePortValue&) = delete;

    const platform::rx::IObservable<platform::rx::Unit>& PortValueChanged() const override {
        return *portValueChanged;
    }
    void ConnectToPort(std::string_view portName) override;
    const std::string& ItemName() const override { return name; }

    // Writers this value forwards to; a port value, a context or a broadcaster.
    void Connect(const std::shared_ptr<IContextWriter>& writer) { broadcaster->Connect(writer); }
    void Disconnect(const IContextWriter& writer) { broadcaster->Disconnect(writer); }

    // The clean-up of every connected writer once more; the writers stay connected.
    void RemoveAllConnections();

    void PublishValue(const ContextType& type, const void* value) override;
    std::shared_ptr<IValueContainerStatus> ReceiveSlot(const ContextType& type) override {
        return context->ReceiveSlot(type);
    }
    const void* GetValue(const ContextType& type) override { return context->GetValue(type); }
    // The own values end (subscribers completed), then every connected writer cleans up.
    void CleanUp() override;
    // CleanUp, then RemoveAllConnections.
    void Release() override;
    void Dispose() override { Release(); }

private:
    void Initialize();

    std::string name;
    std::shared_ptr<EntityContext> context;
    std::unique_ptr<TypeDataBrodcaster> broadcaster;
    bool initialized = false;
    std::unique_ptr<platform::rx::ReactiveCommand<platform::rx::Unit>> portValueChanged;
};

} // namespace rr::framework
